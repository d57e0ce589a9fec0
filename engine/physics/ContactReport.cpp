// ContactReport.cpp -- gathering contacts per collider pair and calling enter/stay/exit hooks.
#include "engine/physics/ContactReport.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Turns the contact points Bullet holds after a step into trigger and collision hooks. Collect
// flattens them into raw_, sorts them by side keys and folds each run of equal keys into one Pair,
// whose range indexes points_. The pairs of the step before move to previous_, and comparing the
// two lists tells enter, stay and exit apart. Dispatch then delivers from these lists, so it has
// to run after each Collect, or the exits of that step are lost. Hooks may destroy colliders, so a
// pair's refs are tested before each side is called.
enum TriggerKind { kEnter, kStay, kExit };

// std::less gives a total order even for pointers to unrelated objects, which a plain < does not
// promise. The sort and the binary search in find must both use this order.
bool keyLess(const void* a1, const void* b1, const void* a2, const void* b2) {
    return a1 != a2 ? std::less<const void*>()(a1, a2) : std::less<const void*>()(b1, b2);
}

template <class F>
void onNode(Node* n, F&& f) {
    // Walks by index and reads the count again on each pass, so a hook that adds a component
    // leaves no stale iterator here.
    for (size_t i = 0; i < n->componentCount(); ++i) {
        Component* c = n->component(i);
        if (c->isActiveAndEnabled()) SafeCall([&] { f(*c); });
    }
}

// Runs f on the components of the collider's node and of its body's node.
template <class F>
void forReceivers(Collider& self, F&& f) {
    Node* n = self.node();
    onNode(n, f);
    // A collider on the body's own node would otherwise get the hook twice.
    if (Rigidbody* b = self.attachedRigidbody(); b && b->node() != n) onNode(b->node(), f);
}

// Runs f on the components of a side's main node (its body's, or the static collider's), then on those of each
// other part's node among the contacts, once each.
template <class F>
void forSide(Collider& first, std::span<const ContactPoint> points, F&& f) {
    Rigidbody* body = first.attachedRigidbody();
    Node* main = body ? body->node() : first.node();
    onNode(main, f);
    for (size_t i = 0; i < points.size(); ++i) {
        Node* part = points[i].thisCollider->node();
        if (part == main) continue;
        bool seen = false;
        // Looks back through the earlier points: with contacts on parts P, Q, P, the third finds P
        // at the first and is skipped.
        for (size_t k = 0; k < i && !seen; ++k) seen = points[k].thisCollider->node() == part;
        if (!seen) onNode(part, f);
    }
}

// Gives all solid parts of one body the same key, which is what merges their contacts into one
// pair.
const void* sideOf(Collider* c) {
    if (Rigidbody* b = c->attachedRigidbody()) return b;
    return c;
}
}  // namespace

void ContactReport::Clear() {
    raw_.clear();
    current_.clear();
    previous_.clear();
    points_.clear();
}

void ContactReport::Collect(btDispatcher& dispatcher) {
    raw_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        if (!o0->isActive() && !o1->isActive()) continue;  // a resting pile reports nothing
        for (int i = 0; i < man->getNumContacts(); ++i) {
            const btManifoldPoint& pt = man->getContactPoint(i);
            // A point with a gap still counts if the solver pushed on it: at distance 0.01 it is
            // dropped with impulse 0 but kept with impulse 2.
            if (pt.getDistance() > 0 && pt.getAppliedImpulse() <= 0) continue;  // near, not touching
            // The index names the child shape that was hit when the object is a body's compound; a
            // standalone collider is found without it.
            Collider* c0 = PhysicsWorld::ColliderOf(o0, pt.m_index0);
            Collider* c1 = PhysicsWorld::ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            Raw r;
            r.point.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            r.point.normal = FromBt(pt.m_normalWorldOnB);  // Bullet's normal points from 1 towards 0
            r.point.separation = pt.getDistance();
            r.impulse = r.point.normal * pt.getAppliedImpulse();
            const bool trigger = c0->isTrigger() || c1->isTrigger();
            const void* k0 = trigger ? c0 : sideOf(c0);
            const void* k1 = trigger ? c1 : sideOf(c1);
            // Bullet may list the two objects either way round, so the smaller key goes first and
            // a pair keeps its key from step to step. Normal and impulse turn with the swap to
            // stay as seen from a: (0, 1, 0) becomes (0, -1, 0).
            if (std::less<const void*>()(k1, k0)) {
                std::swap(c0, c1);
                std::swap(k0, k1);
                r.point.normal = -r.point.normal;
                r.impulse = -r.impulse;
            }
            r.ka = k0;
            r.kb = k1;
            r.a = c0;
            r.b = c1;
            r.point.thisCollider = c0;
            r.point.otherCollider = c1;
            r.order = raw_.size();
            raw_.push_back(r);
        }
    }
    // Sorted in place (a stable sort would take a buffer from the heap every step); the order breaks ties.
    std::sort(raw_.begin(), raw_.end(), [](const Raw& x, const Raw& y) {
        return x.ka != y.ka || x.kb != y.kb ? keyLess(x.ka, x.kb, y.ka, y.kb) : x.order < y.order;
    });

    // The old pairs stay sorted, so find works on them, but their ranges mean nothing once points_
    // is cleared; only their refs, keys and flags may be used.
    previous_.swap(current_);
    current_.clear();
    points_.clear();
    for (size_t i = 0; i < raw_.size();) {
        Pair p;
        p.ka = raw_[i].ka;
        p.kb = raw_[i].kb;
        p.refA = raw_[i].a;
        p.refB = raw_[i].b;
        p.trigger = raw_[i].a->isTrigger() || raw_[i].b->isTrigger();
        p.first = points_.size();
        // If points_ holds 4 entries and the run has 3 contacts, first is 4, count becomes 3 and
        // the impulse is the sum of the three.
        for (; i < raw_.size() && raw_[i].ka == p.ka && raw_[i].kb == p.kb; ++i) {
            points_.push_back(raw_[i].point);
            p.impulse += raw_[i].impulse;
        }
        p.count = points_.size() - p.first;
        const Pair* before = find(previous_, p.ka, p.kb);
        // Keys are bare addresses that a new object can reuse, so an earlier pair with a dead ref
        // does not count as the same one. A pair that changed between trigger and solid enters
        // anew as well.
        p.entered = !(before && before->alive() && before->trigger == p.trigger);
        current_.push_back(p);
    }
}

const ContactReport::Pair* ContactReport::find(const std::vector<Pair>& pairs, const void* ka, const void* kb) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), nullptr, [&](const Pair& p, std::nullptr_t) {
        return keyLess(p.ka, p.kb, ka, kb);
    });
    return it != pairs.end() && it->ka == ka && it->kb == kb ? &*it : nullptr;
}

void ContactReport::Dispatch() {
    // Exits go out before any enter or stay of this step. Solid pairs that ended report nothing.
    for (const Pair& p : previous_)
        if (p.trigger && p.alive() && !find(current_, p.ka, p.kb)) deliverTrigger(p, kExit);
    for (const Pair& p : current_) {
        if (!p.alive()) continue;
        if (p.trigger)
            deliverTrigger(p, p.entered ? kEnter : kStay);
        else
            deliverCollision(p);
    }
}

void ContactReport::deliverTrigger(const Pair& p, int kind) {
    auto call = [kind](Component& c, Collider& other) {
        if (kind == kEnter)
            c.OnTriggerEnter(other);
        else if (kind == kStay)
            c.OnTriggerStay(other);
        else
            c.OnTriggerExit(other);
    };
    Collider& a = *p.refA;
    Collider& b = *p.refB;
    forReceivers(a, [&](Component& c) { call(c, b); });
    // The hooks on the first side may have destroyed either collider.
    if (p.alive()) forReceivers(b, [&](Component& c) { call(c, a); });
}

void ContactReport::deliverCollision(const Pair& p) {
    Collider& a = *p.refA;
    Collider& b = *p.refB;
    // The hooks see points_ directly through this span, so it must not change until both sides
    // have been served.
    const std::span<const ContactPoint> seenFromA(points_.data() + p.first, p.count);
    Collision seenByA;
    seenByA.collider = &b;
    seenByA.node = b.node();
    seenByA.rigidbody = b.attachedRigidbody();
    seenByA.impulse = p.impulse;
    seenByA.contacts = seenFromA;
    forSide(a, seenFromA, [&](Component& c) {
        if (p.entered)
            c.OnCollisionEnter(seenByA);
        else
            c.OnCollisionStay(seenByA);
    });
    if (!p.alive()) return;

    // The other side needs its own view: normals reversed and colliders swapped, since forSide
    // finds the part nodes through thisCollider. The buffer is a member so that its memory is
    // reused.
    flipped_.clear();
    for (const ContactPoint& cp : seenFromA) {
        ContactPoint f = cp;
        f.normal = -f.normal;
        std::swap(f.thisCollider, f.otherCollider);
        flipped_.push_back(f);
    }
    Collision seenByB;
    seenByB.collider = &a;
    seenByB.node = a.node();
    seenByB.rigidbody = a.attachedRigidbody();
    seenByB.impulse = -p.impulse;
    seenByB.contacts = std::span<const ContactPoint>(flipped_.data(), flipped_.size());
    forSide(b, seenByB.contacts, [&](Component& c) {
        if (p.entered)
            c.OnCollisionEnter(seenByB);
        else
            c.OnCollisionStay(seenByB);
    });
}

}  // namespace engine
