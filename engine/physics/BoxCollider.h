// BoxCollider.h -- a box-shaped collider.
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Asset fields: "center", "isTrigger" (see Collider) and "size": [x, y, z] full edge lengths in the node's
// local space (default [1, 1, 1]); the node's scale applies.
class BoxCollider : public Collider {
public:
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& s);
    void Deserialize(const FieldReader& f) override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace engine
