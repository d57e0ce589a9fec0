// ContactReport.h -- turns Bullet's contact manifolds into trigger and collision hooks after each step.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

// Contacts are gathered per collider pair during the step and compared with the pairs of the step before:
// a new pair enters, a continuing one stays, a trigger pair gone exits. Hooks run after the gathering, on the
// components of each collider's node and of its body's node, so a hook may change the world freely.
class ContactReport {
public:
    void Collect(btDispatcher& dispatcher);
    void Dispatch();
    void Clear();

private:
    struct Raw {
        Collider* a;
        Collider* b;
        ContactPoint point;  // as seen from a
        Vec3 impulse;        // received by a
    };
    struct Pair {
        Collider* a;  // a < b: the key
        Collider* b;
        Ref<Collider> refA, refB;
        bool trigger = false;
        bool entered = false;
        size_t first = 0, count = 0;  // range in points_
        Vec3 impulse;                 // received by a
        bool alive() const { return refA && refB; }
    };
    static const Pair* find(const std::vector<Pair>& pairs, const Collider* a, const Collider* b);
    void deliverTrigger(const Pair& p, int kind);
    void deliverCollision(const Pair& p);

    std::vector<Raw> raw_;
    std::vector<Pair> current_, previous_;
    std::vector<ContactPoint> points_, flipped_;
};

}  // namespace engine
