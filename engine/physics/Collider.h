// Collider.h -- base of the collision shapes: a solid part of a body (or of the static world), or a trigger volume.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// Asset fields shared by every collider:
//   "center": [x, y, z]  shape centre in the node's local space (default origin)
//   "isTrigger": bool    a trigger reports OnTriggerEnter/Stay/Exit instead of colliding (default false)
// A collider on a node at or below a live Rigidbody's node is part of that body: solid ones join its compound
// shape, triggers follow it. Its pose relative to the body is taken when it joins (enable it again after moving
// it within the body, or after giving it another parent). Without a body it is static and follows its node
// when the node is moved.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& c);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The live body this collider belongs to, or null when it is static.
    Rigidbody* attachedRigidbody() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const FieldReader& f) override;

    // Engine internal: a new Bullet shape of this collider's size at the given world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const = 0;

protected:
    // Size fields changed: the shape is rebuilt before the next step.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    Vec3 center_{};
    bool isTrigger_ = false;
    Rigidbody* body_ = nullptr;
    // A standalone object: a static collider or any trigger (a trigger on a body follows the body).
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    Vec3 bodyOffset_{};        // shape centre in the body's frame (triggers on a body)
    Quat bodyRotation_{};
    uint64_t poseVersion_ = 0;  // node pose last written into the standalone object
    bool pending_ = false;      // waiting to be placed in the world
};

}  // namespace engine
