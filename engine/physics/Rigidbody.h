// Rigidbody.h -- a simulated body: its node follows the physics when dynamic, the physics follows it when kinematic.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace engine {

class Collider;

// Asset fields:
//   "mass": kg (default 1)
//   "isKinematic": bool, moved only by its node, pushes dynamic bodies but is not pushed (default false)
//   "useGravity": bool (default true)
//   "drag": 1/s, linear velocity loss per second (default 0)
//   "angularDrag": 1/s, angular velocity loss per second (default 0.05)
//   "centerOfMass": [x, y, z] in the node's local space; when absent, the centre of the colliders' bounds
//   "interpolate": bool, draw the node between its last two physics poses (default false; vehicles set it).
//       Inside the fixed step and Update the node holds the physics pose; cameras (LateUpdate) and rendering
//       see the smoothed one.
// The body's shape is the compound of the solid colliders on its node and below. Setting the node's pose moves
// the body there (a teleport that keeps the velocity).
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float kg);
    bool isKinematic() const { return isKinematic_; }
    // Switches at once between kinematic and dynamic (a held street item breaking loose).
    void SetIsKinematic(bool kinematic);
    // A kinematic body that stands where its node puts it (a held street item) may sleep: then a step costs it
    // nothing and a dynamic body still hits it, but a static trigger no longer sees it.
    bool sleepsWhileKinematic() const { return sleepsWhileKinematic_; }
    void SetSleepsWhileKinematic(bool on);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    Vec3 centerOfMass() const;  // local space
    void SetCenterOfMass(const Vec3& local);
    Vec3 worldCenterOfMass() const;
    // Contacts of this body give like a spring and a damper (N/m, N*s/m) in place of stopping it within a
    // step; a stiffness of 0 makes them rigid again. Each contact point of a touch is one such spring.
    void SetContactSpring(float stiffness, float damping);
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool on) { interpolate_ = on; }

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // rad/s, world axes
    void SetAngularVelocity(const Vec3& w);
    Vec3 GetPointVelocity(const Vec3& worldPoint) const;

    // Forces and accelerations act over the next step; impulses and velocity changes act at once.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Zeroes the velocities and the forces gathered for the next step.
    void Stop();
    void WakeUp();
    // Stops the body and puts it to sleep where its node stands (an item put back in its place): a step costs
    // it nothing until something hits it. A body not yet in the world wakes in it at the next step.
    void Sleep();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const FieldReader& f) override;

    // Engine internal.
    btRigidBody* bullet() const { return body_.get(); }
    const std::vector<Collider*>& solidColliders() const { return solid_; }

private:
    friend class PhysicsWorld;
    void applyMassProps();
    void applyDamping();
    void markDirty();

    float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f;
    bool isKinematic_ = false, useGravity_ = true, interpolate_ = false, sleepsWhileKinematic_ = false;
    bool autoCenter_ = true;
    Vec3 center_{};  // centre of mass, local space
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes_;
    std::vector<Collider*> solid_;     // compound child i belongs to solid_[i]
    std::vector<Collider*> triggers_;  // trigger colliders that follow this body
    bool inWorld_ = false;
    bool dirty_ = false;        // compound or mass properties to rebuild before the next step
    uint64_t poseVersion_ = 0;  // node pose last written by the physics
    // The last two physics poses of the node, for interpolation.
    bool hasPose_ = false;
    Vec3 prevPos_, curPos_;
    Quat prevRot_, curRot_;
};

}  // namespace engine
