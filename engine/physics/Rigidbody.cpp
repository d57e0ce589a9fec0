// Rigidbody.cpp -- body fields, forces and velocities over Bullet's rigid body.
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Holds a body's settings and passes them on to a Bullet rigid body that lives as long as the
// component. Settings and velocities can be given before the body is in the world, but forces and
// torques are dropped until then. Mass, kinematic state and gravity reach Bullet together through
// applyMassProps, while damping goes there directly. Changes that need the shape rebuilt or the
// body placed again are handed to PhysicsWorld, which shares inWorld_ and dirty_ with this class.
RD_REGISTER_COMPONENT(Rigidbody);

Rigidbody::Rigidbody() {
    // The body starts with no motion state and no shape; the user pointer set below leads from
    // Bullet's object back to this component.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, nullptr);
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(2);
    body_->setSleepingThresholds(0.1f, 0.1f);
    applyDamping();
}

// Defined here because the header only forward-declares the Bullet types, and the unique_ptrs need
// them complete to delete them.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    node()->AddLiveBody();
    PhysicsWorld::Get().BodyEnabled(this);
}

void Rigidbody::OnDisable() {
    node()->RemoveLiveBody();
    PhysicsWorld::Get().BodyDisabled(this);
}

void Rigidbody::Deserialize(const FieldReader& f) {
    f.Get("mass", mass_);
    f.Get("isKinematic", isKinematic_);
    f.Get("useGravity", useGravity_);
    f.Get("drag", drag_);
    f.Get("angularDrag", angularDrag_);
    f.Get("interpolate", interpolate_);
    // A centre given in the asset switches off the automatic one, as SetCenterOfMass does.
    if (f.Has("centerOfMass")) {
        f.Get("centerOfMass", center_);
        autoCenter_ = false;
    }
    applyDamping();
}

void Rigidbody::markDirty() {
    if (isActiveAndEnabled()) PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::applyMassProps() {
    btRigidBody& b = *body_;
    // Only the kinematic bit is cleared, so the contact spring flag set by SetContactSpring
    // survives.
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic_) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet takes mass 0 as immovable. mass_ keeps the real value for a later switch back to
        // dynamic.
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.forceActivationState(sleepsWhileKinematic_ ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    } else {
        b.setCollisionFlags(flags);
        // Without child shapes each axis gets a tenth of the mass, 1 for a 10 kg body. An inertia
        // of 0 would become an inverse of 0 and the body could not turn.
        btVector3 inertia(1, 1, 1);
        if (compound_ && compound_->getNumChildShapes() > 0)
            compound_->calculateLocalInertia(mass_, inertia);
        else
            inertia *= mass_ * 0.1f;
        b.setMassProps(mass_, inertia);
        // The state is forced because Bullet's ordinary setter does not leave
        // DISABLE_DEACTIVATION, which a kinematic body may hold. A sleeping dynamic body is
        // therefore woken by any call that gets here.
        b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
    // setMassProps changes only the local inertia; the world tensor, which AddTorque reads, has to
    // be refreshed from it.
    b.updateInertiaTensor();
    // The flag keeps the world from putting its own gravity back when the body is added to it.
    if (useGravity_) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(PhysicsWorld::Get().world().getGravity());
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::applyDamping() {
    // drag is a loss rate per second (v' = -drag * v); Bullet wants the share lost per second.
    auto share = [](float rate) {
        float dt = Time::fixedDeltaTime();
        // Bullet multiplies the velocity by (1 - share)^dt each step, which comes out as 1 / (1 +
        // rate * dt). At a rate of 1 and a step of 0.02 s the share is about 0.63 and each step
        // leaves 1/1.02 of the speed. However large the rate, the velocity never changes sign.
        return std::clamp(1.0f - std::pow(1.0f / (1.0f + rate * dt), 1.0f / dt), 0.0f, 1.0f);
    };
    body_->setDamping(share(drag_), share(angularDrag_));
}

void Rigidbody::SetMass(float kg) {
    // Kept above 0, since a mass of 0 would make a dynamic body immovable.
    mass_ = std::max(kg, 1e-4f);
    // A body waiting for its rebuild gets its mass properties there.
    if (inWorld_ && !dirty_) applyMassProps();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (inWorld_) PhysicsWorld::Get().BodyTypeChanged(this);
}

void Rigidbody::SetSleepsWhileKinematic(bool on) {
    sleepsWhileKinematic_ = on;
    if (inWorld_ && isKinematic_) body_->forceActivationState(on ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (inWorld_) applyMassProps();
}

void Rigidbody::SetDrag(float d) {
    drag_ = std::max(d, 0.0f);
    applyDamping();
}

void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    applyDamping();
}

Vec3 Rigidbody::centerOfMass() const { return center_; }

void Rigidbody::SetCenterOfMass(const Vec3& local) {
    center_ = local;
    autoCenter_ = false;
    // Bullet puts a body's origin at its centre of mass, so a new centre means the child shapes
    // must be laid out again.
    markDirty();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    // Once in the world, Bullet's pose counts; before that the centre is worked out from the node.
    if (inWorld_) return FromBt(body_->getCenterOfMassPosition());
    return node()->position() + node()->rotation() * center_;
}

void Rigidbody::SetContactSpring(float stiffness, float damping) {
    if (stiffness > 0) {
        body_->setContactStiffnessAndDamping(stiffness, std::max(damping, 0.0f));
        return;
    }
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_HAS_CONTACT_STIFFNESS_DAMPING);
}

Vec3 Rigidbody::velocity() const { return FromBt(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vec3& v) {
    if (isKinematic_) return;
    body_->setLinearVelocity(ToBt(v));
    // A sleeping body is not moved by the simulation, so a new velocity has to wake it.
    body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return FromBt(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (isKinematic_) return;
    body_->setAngularVelocity(ToBt(w));
    body_->activate(true);
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& p) const {
    // Bullet wants the offset from the centre of mass in world axes and adds the spin's share to
    // the linear velocity. Turning at (0, 2, 0), a point 1 m along +x gains (0, 0, -2).
    return FromBt(body_->getVelocityInLocalPoint(ToBt(p) - body_->getCenterOfMassPosition()));
}

void Rigidbody::AddForce(const Vec3& f, ForceMode mode) {
    // Acting at the centre of mass gives no lever arm, so the body is pushed without being turned.
    AddForceAtPosition(f, worldCenterOfMass(), mode);
}

void Rigidbody::AddRelativeForce(const Vec3& f, ForceMode mode) { AddForce(node()->rotation() * f, mode); }

void Rigidbody::AddForceAtPosition(const Vec3& f, const Vec3& p, ForceMode mode) {
    if (isKinematic_ || !inWorld_) return;
    btRigidBody& b = *body_;
    btVector3 rel = ToBt(p) - b.getCenterOfMassPosition();
    btVector3 v = ToBt(f);
    switch (mode) {
        case ForceMode::Force: b.applyForce(v, rel); break;
        // Multiplying by the mass cancels Bullet's division by it: 2 m/s² on 1500 kg is applied as
        // 3000 N.
        case ForceMode::Acceleration: b.applyForce(v * mass_, rel); break;
        case ForceMode::Impulse: b.applyImpulse(v, rel); break;
        case ForceMode::VelocityChange: b.applyImpulse(v * mass_, rel); break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(const Vec3& t, ForceMode mode) {
    if (isKinematic_ || !inWorld_) return;
    btRigidBody& b = *body_;
    btVector3 v = ToBt(t);
    // Accelerations and velocity changes scale by the inertia, as forces scale by the mass.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        v = b.getInvInertiaTensorWorld().inverse() * v;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b.applyTorque(v);
    else
        b.applyTorqueImpulse(v);
    b.activate(true);
}

void Rigidbody::Stop() {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
}

// Forced, because a plain activate passes over kinematic bodies.
void Rigidbody::WakeUp() { body_->activate(true); }

void Rigidbody::Sleep() {
    // Velocities and gathered forces go first, so the body does not resume its old motion when
    // something wakes it.
    Stop();
    PhysicsWorld::Get().BodySleeps(this);
}

// A body outside the world never counts as asleep, whatever state Bullet holds for it.
bool Rigidbody::IsSleeping() const { return inWorld_ && !body_->isActive(); }

}  // namespace engine
