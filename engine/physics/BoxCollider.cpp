// BoxCollider.cpp -- box shape from the size and the node's scale.
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/assets/Prefab.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

RD_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::SetSize(const Vec3& s) {
    size_ = s;
    ShapeChanged();
}

void BoxCollider::Deserialize(const FieldReader& f) {
    Collider::Deserialize(f);
    f.Get("size", size_);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
    Vec3 half = Vec3::Scale(size_, scale) * 0.5f;
    // Bullet keeps its margin inside the box; a paper-thin box still needs room for it.
    constexpr float kMin = 0.005f;
    half = {std::max(half.x, kMin), std::max(half.y, kMin), std::max(half.z, kMin)};
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    shape->setMargin(std::min({0.04f, half.x * 0.5f, half.y * 0.5f, half.z * 0.5f}));
    return shape;
}

}  // namespace engine
