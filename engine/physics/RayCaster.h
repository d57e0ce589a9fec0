// RayCaster.h -- exact ray tests against boxes and spheres, over Bullet's broadphase.
#pragma once
#include <cstdint>

#include "engine/physics/Collision.h"

class btBroadphaseInterface;
class btCollisionObject;

namespace engine {

// Bullet's own ray test goes through a convex cast whose error grows with the shape's size (a 2 km ground box
// answers tenths of a metre off), so rays are intersected with our box and sphere shapes exactly. A ray that
// starts inside a shape does not hit it. With a radius the ray is a swept sphere: shapes grow by the radius
// (boxes as boxes, a little generous at their edges), and one the sphere already touches at the start is hit
// at distance 0.
class RayCaster {
public:
    uint32_t layerMask = 0xffffffffu;
    bool hitTriggers = true;
    const btCollisionObject* ignore = nullptr;
    float radius = 0;

    bool Cast(btBroadphaseInterface& broadphase, const Vec3& from, const Vec3& to, RaycastHit& hit) const;
};

}  // namespace engine
