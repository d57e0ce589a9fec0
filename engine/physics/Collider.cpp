// Collider.cpp -- collider fields and their registration with the physics world.
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/assets/Prefab.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Get().ColliderEnabled(this); }
void Collider::OnDisable() { PhysicsWorld::Get().ColliderDisabled(this); }

void Collider::ShapeChanged() {
    if (isActiveAndEnabled()) PhysicsWorld::Get().ColliderEnabled(this);
}

void Collider::SetCenter(const Vec3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    // Leave the world under the old kind first: a trigger and a solid part are kept in different places.
    if (isActiveAndEnabled()) PhysicsWorld::Get().ColliderDisabled(this);
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::Deserialize(const FieldReader& f) {
    f.Get("center", center_);
    f.Get("isTrigger", isTrigger_);
}

}  // namespace engine
