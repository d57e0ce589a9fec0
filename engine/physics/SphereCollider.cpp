// SphereCollider.cpp -- sphere shape from the radius and the node's largest scale axis.
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/assets/Prefab.h"

namespace engine {

RD_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void SphereCollider::Deserialize(const FieldReader& f) {
    Collider::Deserialize(f);
    f.Get("radius", radius_);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const {
    float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(radius_ * s, 0.001f));
}

}  // namespace engine
