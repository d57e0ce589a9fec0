// PhysicsWorld.h -- the Bullet world behind the physics components: bookkeeping, the fixed step, ray tests.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class ContactReport;
class Rigidbody;

// Components tell the world when they go live or away. Removal is immediate (Bullet never holds a pointer to
// something gone); additions and shape rebuilds wait until the next step or query, so a tree being activated
// is sorted out once, whatever the order of its components.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void ColliderEnabled(Collider* c);
    void ColliderDisabled(Collider* c);
    void BodyEnabled(Rigidbody* b);
    void BodyDisabled(Rigidbody* b);
    void BodyChanged(Rigidbody* b);  // compound or mass properties to rebuild
    void BodyTypeChanged(Rigidbody* b);  // kinematic/dynamic switch: pairs are found again
    // The body asleep where its node stands; one not yet in the world, or kinematic and kept awake, is left as it is.
    void BodySleeps(Rigidbody* b);

    // Places what waits to be placed and rebuilds changed bodies.
    void Flush();
    // One fixed step: sync poses in, simulate, sync poses out, report triggers and collisions.
    void Step(float dt);
    // Interpolated bodies: their nodes back to the physics pose (before the fixed steps), and between their
    // last two poses by alpha (after Update, for cameras and drawing).
    void RestorePoses();
    void Interpolate(float alpha);
    // Nearest hit on the segment, skipping `ignore` (a body's own object) and, unless asked, triggers.
    bool RayTest(const Vec3& from, const Vec3& to, uint32_t layerMask, bool hitTriggers,
                 const btCollisionObject* ignore, RaycastHit& hit);
    // The same for a sphere of the radius swept along the segment (hit.point is the sphere's centre on contact).
    bool SphereTest(const Vec3& from, const Vec3& to, float radius, uint32_t layerMask, RaycastHit& hit);
    // Drops everything (the engine's reset).
    void Reset();

    btDiscreteDynamicsWorld& world() { return *world_; }
    size_t staticCount() const { return statics_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

    // What a Bullet object stands for.
    static Collider* ColliderOf(const btCollisionObject* obj, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* obj);

private:
    PhysicsWorld();
    struct Bullet;
    void create();
    void place(Collider* c);
    void detach(Collider* c);
    void removeStandalone(Collider* c);
    void makeStandalone(Collider* c);
    void rebuild(Rigidbody* b);
    void moveToNode(Rigidbody& b);  // the body to its node's pose, as a teleport
    void syncIn();
    void syncOut();

    std::unique_ptr<Bullet> bt_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    std::unique_ptr<ContactReport> contacts_;
    std::vector<Collider*> statics_;  // standalone static colliders and static triggers
    std::vector<Rigidbody*> bodies_;
    std::vector<Ref<Collider>> pending_;
    std::vector<Ref<Rigidbody>> dirty_;
};

}  // namespace engine
