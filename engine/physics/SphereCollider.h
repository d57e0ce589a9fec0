// SphereCollider.h -- a sphere-shaped collider.
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Asset fields: "center", "isTrigger" (see Collider) and "radius": metres in the node's local space (default
// 0.5); the largest axis of the node's scale applies.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    void Deserialize(const FieldReader& f) override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
