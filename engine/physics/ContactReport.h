// ContactReport.h -- turns Bullet's contact manifolds into trigger and collision hooks after each step.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

// Contacts are gathered during the step and compared with those of the step before: a new pair enters, a
// continuing one stays, a trigger pair gone exits. Triggers pair up collider by collider, so a body's trigger
// part is reported as itself. Solid contacts pair up body by body (a static collider is its own side), so one
// hit by a body of several parts is one collision with the whole impulse. Hooks run after the gathering, on
// the components of the body's node and of each part's node involved, so a hook may change the world freely.
class ContactReport {
public:
    void Collect(btDispatcher& dispatcher);
    void Dispatch();
    void Clear();

private:
    struct Raw {
        const void* ka;  // side keys: the collider for triggers, else the body (or the static collider)
        const void* kb;
        Collider* a;
        Collider* b;
        ContactPoint point;  // as seen from a
        Vec3 impulse;        // received by a
        size_t order;        // found as the order-th contact of the step: a pair keeps its points in that order
    };
    struct Pair {
        const void* ka;  // ka < kb: the key
        const void* kb;
        Ref<Collider> refA, refB;  // the colliders of the first contact
        bool trigger = false;
        bool entered = false;
        size_t first = 0, count = 0;  // range in points_
        Vec3 impulse;                 // received by side a
        bool alive() const { return refA && refB; }
    };
    static const Pair* find(const std::vector<Pair>& pairs, const void* ka, const void* kb);
    void deliverTrigger(const Pair& p, int kind);
    void deliverCollision(const Pair& p);

    std::vector<Raw> raw_;
    std::vector<Pair> current_, previous_;
    std::vector<ContactPoint> points_, flipped_;
};

}  // namespace engine
