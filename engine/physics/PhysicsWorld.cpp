// PhysicsWorld.cpp -- Bullet world setup, placement of colliders and bodies, the fixed step and ray tests.
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Owns the Bullet world and keeps it in line with the node tree. Enabling or changing a collider
// or body mostly queues work in pending_ and dirty_; Flush, run at the start of a step and of a
// ray test, places the colliders and rebuilds the bodies. A step copies moved nodes into Bullet,
// simulates, copies the results back and lets ContactReport call the hooks. Stored pose versions
// tell a move made by the game from one written here. Between steps a body's node may show an
// interpolated pose, which RestorePoses replaces with the simulated one.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Keeps the order of the remaining elements and ignores a value that is not in the list.
template <class T>
void eraseValue(std::vector<T*>& v, T* x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

// A mirrored node has a negative scale, but shapes need positive sizes: (-2, 1, 1) becomes (2, 1,
// 1).
Vec3 absScale(const Node& n) {
    Vec3 s = n.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// The nearest live body at or above the collider's node.
Rigidbody* ownerOf(const Collider& c) {
    for (const Node* n = c.node(); n; n = n->parent())
        if (n->hasLiveBody())
            if (auto* rb = n->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

// Which pairs Bullet looks at: none within one body; a trigger needs a body on one side; two solids need a
// dynamic body on one side (static and kinematic shapes never touch each other).
struct PairFilter : btOverlapFilterCallback {
    // Index -1 yields the collider of a standalone object and null for a body's compound, whose
    // body then comes from BodyOf. A trigger riding on a body is a standalone object yet reports
    // that body, so the first test also keeps it from touching its own body's solid parts.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        Collider* c0 = PhysicsWorld::ColliderOf(o0, -1);
        Collider* c1 = PhysicsWorld::ColliderOf(o1, -1);
        Rigidbody* b0 = c0 ? c0->attachedRigidbody() : PhysicsWorld::BodyOf(o0);
        Rigidbody* b1 = c1 ? c1->attachedRigidbody() : PhysicsWorld::BodyOf(o1);
        if (b0 && b0 == b1) return false;
        if ((c0 && c0->isTrigger()) || (c1 && c1->isTrigger())) return b0 || b1;
        return (b0 && !b0->isKinematic()) || (b1 && !b1->isKinematic());
    }
};

// Three of Bullet's per-step loops visit every body, or every collision object, asleep or not; the city holds
// some 1,200 static shapes and 240 street items, nearly all at rest. These visit only what can change.
class World : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    // A sleeping body has no velocity (Bullet zeroes it when the body goes to sleep) and is not integrated,
    // so its predicted pose would be its pose.
    void predictUnconstraintMotion(btScalar dt) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
            body->applyDamping(dt);
            body->predictIntegratedTransform(dt, body->getInterpolationWorldTransform());
        }
    }
    // Kinematic bodies are all among the non-static ones; the static shapes need not be looked at.
    void saveKinematicState(btScalar dt) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(dt);
        }
    }
    // Bounds of the bodies awake. A static shape that moved and a trigger riding on a body get theirs where
    // they are placed (syncIn); a resting body keeps its own.
    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
    }
};

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    World world{&dispatcher, &broadphase, &solver, &config};
};

PhysicsWorld::PhysicsWorld() : contacts_(std::make_unique<ContactReport>()) { create(); }

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components that outlive main's scope may still unregister at exit.
    static PhysicsWorld* w = new PhysicsWorld();
    return *w;
}

void PhysicsWorld::create() {
    bt_ = std::make_unique<Bullet>();
    world_ = &bt_->world;
    // The callback takes the place of Bullet's own group and mask test for pairs.
    world_->getPairCache()->setOverlapFilterCallback(&bt_->filter);
    world_->setGravity(btVector3(0, -9.81f, 0));
    // Static shapes get their bounds updated when they move, not every step.
    world_->setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Reset() {
    for (Collider* c : statics_) {
        c->object_.reset();
        c->shape_.reset();
        c->node()->RemovePoseWatcher();
    }
    for (Rigidbody* b : bodies_) {
        b->inWorld_ = false;
        for (Collider* t : b->triggers_) {
            t->object_.reset();
            t->shape_.reset();
        }
    }
    statics_.clear();
    bodies_.clear();
    pending_.clear();
    dirty_.clear();
    contacts_->Clear();
    Vec3 g = FromBt(world_->getGravity());
    world_ = nullptr;
    bt_.reset();
    create();
    world_->setGravity(ToBt(g));
}

// The user index tells which type the untyped user pointer holds. For a body, childIndex is the
// position in its compound, which matches solidColliders() because rebuild adds the children in
// that order. A negative or too large index gives null.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* obj, int childIndex) {
    if (obj->getUserIndex() == kColliderObject) return static_cast<Collider*>(obj->getUserPointer());
    if (obj->getUserIndex() != kBodyObject || childIndex < 0) return nullptr;
    auto& solid = static_cast<Rigidbody*>(obj->getUserPointer())->solidColliders();
    return childIndex < static_cast<int>(solid.size()) ? solid[childIndex] : nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* obj) {
    return obj->getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(obj->getUserPointer()) : nullptr;
}

// --- bookkeeping --------------------------------------------------------------------------------------

void PhysicsWorld::ColliderEnabled(Collider* c) {
    detach(c);
    c->pending_ = true;
    pending_.push_back(c);
}

void PhysicsWorld::ColliderDisabled(Collider* c) { detach(c); }

void PhysicsWorld::BodyEnabled(Rigidbody* b) {
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
    // Colliders below that were static (or belonged to a body further up) now belong to this one.
    std::vector<Collider*> below;
    b->node()->GetComponentsInChildren<Collider>(below);
    // Skips colliders that already belong to this body and those with a nearer live body of their
    // own.
    for (Collider* c : below)
        if (c->isActiveAndEnabled() && c->attachedRigidbody() != b && ownerOf(*c) == b) ColliderEnabled(c);
    BodyChanged(b);
}

void PhysicsWorld::BodyDisabled(Rigidbody* b) {
    if (b->inWorld_) world_->removeRigidBody(b->body_.get());
    b->inWorld_ = false;
    b->dirty_ = false;
    eraseValue(bodies_, b);
    // Its colliders look for a new owner (or become static) if they stay live.
    auto release = [&](Collider* c) {
        // Does nothing for solid parts, which have no object of their own; a trigger loses its
        // object here and gets a new one when placed.
        removeStandalone(c);
        c->body_ = nullptr;
        c->pending_ = true;
        pending_.push_back(c);
    };
    for (Collider* c : b->solid_) release(c);
    for (Collider* c : b->triggers_) release(c);
    b->solid_.clear();
    b->triggers_.clear();
}

// The flag keeps a marked body from being queued again, so several changes in a row lead to one
// rebuild.
void PhysicsWorld::BodyChanged(Rigidbody* b) {
    if (b->dirty_) return;
    b->dirty_ = true;
    dirty_.push_back(b);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody* b) {
    if (!b->inWorld_) return;
    // At once, so that an impulse right after a switch to dynamic moves the body.
    if (b->dirty_) {
        // A rebuild applies the mass properties too and re-adds the body, so it covers the type
        // change. It clears the flag, and Flush then passes over the entry still in dirty_.
        rebuild(b);
        return;
    }
    // Re-adding makes Bullet find the pairs again under the new type.
    world_->removeRigidBody(b->body_.get());
    b->applyMassProps();
    world_->addRigidBody(b->body_.get());
}

void PhysicsWorld::detach(Collider* c) {
    c->pending_ = false;
    if (Rigidbody* b = c->body_) {
        if (c->isTrigger()) {
            eraseValue(b->triggers_, c);
            removeStandalone(c);
        } else {
            eraseValue(b->solid_, c);
            BodyChanged(b);
        }
        c->body_ = nullptr;
    } else if (c->object_) {
        removeStandalone(c);
        eraseValue(statics_, c);
        c->node()->RemovePoseWatcher();
    }
}

void PhysicsWorld::removeStandalone(Collider* c) {
    if (!c->object_) return;
    // The world holds a plain pointer to the object, so it has to let go before the object is
    // freed.
    world_->removeCollisionObject(c->object_.get());
    c->object_.reset();
    c->shape_.reset();
}

void PhysicsWorld::Flush() {
    // Colliders go first, because placing a solid one marks its body for the rebuild in the second
    // loop. Entries whose target is gone, disabled or already handled are skipped.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Collider* c = pending_[i].get();
        if (c && c->pending_ && c->isActiveAndEnabled()) place(c);
    }
    pending_.clear();
    for (size_t i = 0; i < dirty_.size(); ++i) {
        Rigidbody* b = dirty_[i].get();
        if (b && b->dirty_ && b->isActiveAndEnabled()) rebuild(b);
    }
    dirty_.clear();
}

void PhysicsWorld::place(Collider* c) {
    c->pending_ = false;
    Rigidbody* owner = ownerOf(*c);
    c->body_ = owner;
    if (owner && !c->isTrigger()) {
        owner->solid_.push_back(c);
        BodyChanged(owner);
        return;
    }
    // body_ is set by now, and makeStandalone reads it to choose between following a body and
    // standing still.
    makeStandalone(c);
    if (owner)
        owner->triggers_.push_back(c);
    else
        statics_.push_back(c);
}

void PhysicsWorld::makeStandalone(Collider* c) {
    Node& n = *c->node();
    c->shape_ = c->CreateShape(absScale(n));
    c->object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c->object_;
    o.setCollisionShape(c->shape_.get());
    o.setUserPointer(c);
    o.setUserIndex(kColliderObject);
    int flags = c->isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (Rigidbody* b = c->body_) {
        // A trigger riding on a body: placed from the body's pose before each step.
        Node& bn = *b->node();
        Quat inv = bn.rotation().Inverse();
        c->bodyOffset_ = inv * (n.TransformPoint(c->center()) - bn.position());
        c->bodyRotation_ = inv * n.rotation();
        o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        o.forceActivationState(DISABLE_DEACTIVATION);
        o.setWorldTransform(ToBt(bn.TransformPoint(Vec3{}) + bn.rotation() * c->bodyOffset_,
                                 bn.rotation() * c->bodyRotation_));
    } else {
        o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        o.forceActivationState(ISLAND_SLEEPING);
        o.setWorldTransform(ToBt(n.TransformPoint(c->center()), n.rotation()));
        c->poseVersion_ = n.poseVersion();
        n.AddPoseWatcher();
    }
    world_->addCollisionObject(&o);
}

// Takes the body out of the world, builds its compound afresh from solid_, and puts it back at the
// node's pose. Bullet places a body by its centre of mass while the node has its own origin, so
// center_ links the two.
void PhysicsWorld::rebuild(Rigidbody* b) {
    if (b->inWorld_) world_->removeRigidBody(b->body_.get());
    b->inWorld_ = false;
    b->dirty_ = false;
    Node& bn = *b->node();
    const Vec3 pos = bn.position();
    const Quat rot = bn.rotation(), inv = rot.Inverse();

    b->childShapes_.clear();
    // Poses are first taken relative to the node, since the centre is known only after all bounds
    // are merged.
    std::vector<btTransform> poses;
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (Collider* c : b->solid_) {
        Node& n = *c->node();
        b->childShapes_.push_back(c->CreateShape(absScale(n)));
        poses.push_back(ToBt(inv * (n.TransformPoint(c->center()) - pos), inv * n.rotation()));
        btVector3 mn, mx;
        b->childShapes_.back()->getAabb(poses.back(), mn, mx);
        lo.setMin(mn);
        hi.setMax(mx);
    }
    // Without a fixed centre, the middle of the merged bounds is used: bounds from (-1, 0, -2) to
    // (1, 1, 2) give (0, 0.5, 0). A body without solid parts uses the node's origin.
    if (b->autoCenter_) b->center_ = b->solid_.empty() ? Vec3{} : FromBt((lo + hi) * 0.5f);
    b->compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(b->solid_.size()));
    // The order must stay that of solid_, because ColliderOf turns a child index back into a
    // collider. The compound does not own its children; childShapes_ keeps them alive.
    for (size_t i = 0; i < poses.size(); ++i) {
        poses[i].setOrigin(poses[i].getOrigin() - ToBt(b->center_));
        b->compound_->addChildShape(poses[i], b->childShapes_[i].get());
    }
    btRigidBody& body = *b->body_;
    body.setCollisionShape(b->compound_.get());
    b->applyMassProps();
    btTransform t = ToBt(pos + rot * b->center_, rot);
    body.setWorldTransform(t);
    // Setting both transforms keeps Bullet from deriving a velocity for a kinematic body from the
    // change of pose.
    body.setInterpolationWorldTransform(t);
    world_->addRigidBody(&body);
    b->inWorld_ = true;
    b->poseVersion_ = bn.poseVersion();
}

void PhysicsWorld::BodySleeps(Rigidbody* b) {
    if (!b->inWorld_ || b->dirty_) return;
    if (b->isKinematic() && !b->sleepsWhileKinematic()) return;
    // Placed now, so that the next step sees no move to wake it for.
    if (b->node()->poseVersion() != b->poseVersion_) moveToNode(*b);
    b->body_->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::moveToNode(Rigidbody& b) {
    Node& n = *b.node();
    btRigidBody& body = *b.body_;
    btTransform t = ToBt(n.position() + n.rotation() * b.center_, n.rotation());
    body.setWorldTransform(t);
    // A kinematic body keeps its previous pose for Bullet to derive its velocity; a teleport does not.
    if (!b.isKinematic()) body.setInterpolationWorldTransform(t);
    world_->updateSingleAabb(&body);
    b.poseVersion_ = n.poseVersion();
    b.hasPose_ = false;  // no smoothing across a teleport
}

// --- the step -----------------------------------------------------------------------------------------

void PhysicsWorld::syncIn() {
    for (Rigidbody* b : bodies_) {
        if (!b->inWorld_) continue;
        Node& n = *b->node();
        btRigidBody& body = *b->body_;
        const bool sleeper = b->isKinematic() && b->sleepsWhileKinematic();
        // A hit wakes a kinematic body and nothing in Bullet puts it back to sleep: that is done here.
        if (sleeper && body.isActive()) body.forceActivationState(ISLAND_SLEEPING);
        if (n.poseVersion() != b->poseVersion_) {
            moveToNode(*b);
            // A sleeping kinematic body is put in its new place asleep: moved this way it has no velocity.
            if (!sleeper) body.activate(true);
        }
        if (b->triggers_.empty()) continue;
        const btTransform& t = body.getWorldTransform();
        btTransform nodeT(t.getRotation(), t.getOrigin() - quatRotate(t.getRotation(), ToBt(b->center_)));
        for (Collider* c : b->triggers_) {
            c->object_->setWorldTransform(nodeT * ToBt(c->bodyOffset_, c->bodyRotation_));
            world_->updateSingleAabb(c->object_.get());
        }
    }
    if (!Node::TakeWatchedPoseChange()) return;
    for (Collider* c : statics_) {
        Node& n = *c->node();
        const uint64_t v = n.poseVersion();
        if (v == c->poseVersion_) continue;
        c->object_->setWorldTransform(ToBt(n.TransformPoint(c->center()), n.rotation()));
        world_->updateSingleAabb(c->object_.get());
        c->poseVersion_ = v;
    }
}

void PhysicsWorld::syncOut() {
    for (Rigidbody* b : bodies_) {
        // Kinematic bodies are driven by their nodes, so nothing is copied back for them.
        if (!b->inWorld_ || b->isKinematic()) continue;
        if (!b->body_->isActive()) {
            b->prevPos_ = b->curPos_;  // at rest: nothing to smooth
            b->prevRot_ = b->curRot_;
            continue;
        }
        const btTransform& t = b->body_->getWorldTransform();
        const Quat rot = FromBt(t.getRotation());
        const Vec3 pos = FromBt(t.getOrigin()) - rot * b->center_;
        // On the first pose after a teleport, previous and current are made equal, so
        // interpolation does not sweep across the jump.
        b->prevPos_ = b->hasPose_ ? b->curPos_ : pos;
        b->prevRot_ = b->hasPose_ ? b->curRot_ : rot;
        b->curPos_ = pos;
        b->curRot_ = rot;
        b->hasPose_ = true;
        Node& n = *b->node();
        n.SetPositionAndRotation(pos, rot);
        // Writing the node changes its version; storing the new one keeps syncIn from taking it
        // for a teleport.
        b->poseVersion_ = n.poseVersion();
    }
}

// Puts the last simulated pose back on nodes that Interpolate moved, so a blended pose is not
// mistaken for the real one.
void PhysicsWorld::RestorePoses() {
    for (Rigidbody* b : bodies_) {
        if (!b->interpolate_ || !b->hasPose_ || !b->inWorld_ || b->isKinematic()) continue;
        Node& n = *b->node();
        if (n.poseVersion() != b->poseVersion_) continue;  // moved by the game: that pose wins
        n.SetPositionAndRotation(b->curPos_, b->curRot_);
        b->poseVersion_ = n.poseVersion();
    }
}

void PhysicsWorld::Interpolate(float alpha) {
    for (Rigidbody* b : bodies_) {
        if (!b->interpolate_ || !b->hasPose_ || !b->inWorld_ || b->isKinematic()) continue;
        Node& n = *b->node();
        // A different version means the game has moved the node since, and its pose is left alone.
        if (n.poseVersion() != b->poseVersion_) continue;
        // With x going from 1 to 2 and alpha 0.25, the node shows 1.25. curPos_ and curRot_ stay
        // untouched, so RestorePoses can return to them.
        n.SetPositionAndRotation(Vec3::Lerp(b->prevPos_, b->curPos_, alpha), Quat::Slerp(b->prevRot_, b->curRot_, alpha));
        b->poseVersion_ = n.poseVersion();
    }
}

void PhysicsWorld::Step(float dt) {
    Flush();
    syncIn();
    // With 0 substeps Bullet advances once by exactly dt and does no interpolation of its own.
    world_->stepSimulation(dt, 0, dt);
    syncOut();
    // Runs after syncOut, so hooks see nodes at their new poses, and gathering ends before any
    // hook can change the world.
    contacts_->Collect(bt_->dispatcher);
    contacts_->Dispatch();
}

bool PhysicsWorld::RayTest(const Vec3& from, const Vec3& to, uint32_t layerMask, bool hitTriggers,
                           const btCollisionObject* ignore, RaycastHit& hit) {
    // Colliders enabled or changed since the last step have to be placed first, or the ray would
    // miss them.
    Flush();
    RayCaster caster;
    caster.layerMask = layerMask;
    caster.hitTriggers = hitTriggers;
    caster.ignore = ignore;
    return caster.Cast(bt_->broadphase, from, to, hit);
}

bool PhysicsWorld::SphereTest(const Vec3& from, const Vec3& to, float radius, uint32_t layerMask, RaycastHit& hit) {
    Flush();
    RayCaster caster;
    caster.layerMask = layerMask;
    caster.hitTriggers = false;
    caster.radius = std::max(radius, 0.0f);
    return caster.Cast(bt_->broadphase, from, to, hit);
}

namespace {
// The lambda runs during static initialisation, which hooks the physics into the application's
// phases without a call from elsewhere. Interpolate and RestorePoses belong together: the poses
// the first writes are undone by the second.
const bool g_registered = [] {
    Application::AddSystem(Phase::PhysicsStep, 0, "physics", [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); });
    Application::AddSystem(Phase::Input, 1000, "physics: poses", [] { PhysicsWorld::Get().RestorePoses(); });
    Application::AddSystem(Phase::Animate, -100, "physics: interpolation",
                           [] { PhysicsWorld::Get().Interpolate(Time::fixedStepAlpha()); });
    Application::AddResetHook([] { PhysicsWorld::Get().Reset(); });
    return true;
}();
}  // namespace

}  // namespace engine
