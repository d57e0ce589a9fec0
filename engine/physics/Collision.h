// Collision.h -- what the physics reports: contact points, collisions, ray-cast hits and force modes.
#pragma once
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Node;
class Rigidbody;

// How AddForce treats its vector: a force (N) or acceleration (m/s^2) over the step, or an impulse (N*s) or
// velocity change (m/s) applied at once.
enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };

struct ContactPoint {
    Vec3 point;               // world position of the contact
    Vec3 normal;              // unit normal, pointing from the other collider towards this one
    float separation = 0;     // negative while the two shapes overlap (m)
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// One collision between two sides as seen by one of them (the side whose hooks receive it). A side is a body
// with all its solid parts, or a static collider; the contacts say which parts touched.
struct Collision {
    Collider* collider = nullptr;     // the other side's collider (of the first contact)
    Node* node = nullptr;             // the node carrying that collider
    Rigidbody* rigidbody = nullptr;   // the other side's body; null for a static collider
    // Total impulse this side received during the step (N*s): the sum of the contacts' normal impulses.
    // Its direction points away from the other collider; its length is the strength of the hit.
    Vec3 impulse;
    Vec3 relativeVelocity;            // other side's velocity minus this side's at the first contact (m/s)
    std::span<const ContactPoint> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The middle of the contact points: where the hit lands, rather than one corner of the touching faces.
    Vec3 contactCentre() const {
        Vec3 sum;
        for (const ContactPoint& c : contacts) sum += c.point;
        return contacts.empty() ? sum : sum / static_cast<float>(contacts.size());
    }
};

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    Node* node() const;              // the body's node when there is a body, else the collider's
};

}  // namespace engine
