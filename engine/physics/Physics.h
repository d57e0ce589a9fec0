// Physics.h -- queries on the physics world: ray and sphere casts and gravity (-9.81 m/s^2 along y).
#pragma once
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Layers.h"
#include "engine/physics/Collision.h"

namespace engine {

namespace Physics {
// The nearest collider on the ray whose node's layer is in layerMask; triggers count unless hitTriggers is off.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  uint32_t layerMask = Layers::AllMask, bool hitTriggers = true);
// The nearest solid collider that a sphere of the radius meets when moved from origin along the direction (a
// sphere touching one at the start meets it at distance 0); triggers never count.
std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     uint32_t layerMask = Layers::AllMask);
Vec3 gravity();
}  // namespace Physics

}  // namespace engine
