// Physics.cpp -- ray casts and gravity on the physics world.
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Checks the arguments of a cast, turns origin, direction and distance into a segment and hands it
// to PhysicsWorld, which fills in the hit. Refused arguments and a miss both come back as an empty
// optional.
Node* RaycastHit::node() const {
    if (rigidbody) return rigidbody->node();
    return collider ? collider->node() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           uint32_t layerMask, bool hitTriggers) {
    Vec3 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (dir.SqrLength() == 0 || !(maxDistance > 0)) return std::nullopt;
    // Bullet's ray is a segment; an endless ray reaches well past any city.
    float len = std::isfinite(maxDistance) ? maxDistance : 1e5f;
    RaycastHit hit;
    // With dir at unit length, direction (0, 0, 2) and distance 50 end the segment 50 from the
    // origin, not 100.
    if (!PhysicsWorld::Get().RayTest(origin, origin + dir * len, layerMask, hitTriggers, nullptr, hit))
        return std::nullopt;
    return hit;
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                              uint32_t layerMask) {
    Vec3 dir = direction.Normalized();
    // Unlike Raycast, an endless sweep is refused rather than shortened.
    if (dir.SqrLength() == 0 || !(maxDistance > 0) || !std::isfinite(maxDistance)) return std::nullopt;
    RaycastHit hit;
    if (!PhysicsWorld::Get().SphereTest(origin, origin + dir * maxDistance, radius, layerMask, hit)) return std::nullopt;
    return hit;
}

Vec3 Physics::gravity() { return FromBt(PhysicsWorld::Get().world().getGravity()); }

}  // namespace engine
