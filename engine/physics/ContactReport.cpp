// ContactReport.cpp -- gathering contacts per collider pair and calling enter/stay/exit hooks.
#include "engine/physics/ContactReport.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
enum TriggerKind { kEnter, kStay, kExit };

bool keyLess(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

// Runs f on every live component of the collider's node and of its body's node.
template <class F>
void forReceivers(Collider& self, F&& f) {
    auto onNode = [&](Node* n) {
        for (size_t i = 0; i < n->componentCount(); ++i) {
            Component* c = n->component(i);
            if (c->isActiveAndEnabled()) SafeCall([&] { f(*c); });
        }
    };
    Node* n = self.node();
    onNode(n);
    if (Rigidbody* b = self.attachedRigidbody(); b && b->node() != n) onNode(b->node());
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
            if (pt.getDistance() > 0 && pt.getAppliedImpulse() <= 0) continue;  // near, not touching
            Collider* c0 = PhysicsWorld::ColliderOf(o0, pt.m_index0);
            Collider* c1 = PhysicsWorld::ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            Raw r;
            r.point.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            r.point.normal = FromBt(pt.m_normalWorldOnB);  // Bullet's normal points from 1 towards 0
            r.point.separation = pt.getDistance();
            r.impulse = r.point.normal * pt.getAppliedImpulse();
            if (c1 < c0) {
                std::swap(c0, c1);
                r.point.normal = -r.point.normal;
                r.impulse = -r.impulse;
            }
            r.a = c0;
            r.b = c1;
            r.point.thisCollider = c0;
            r.point.otherCollider = c1;
            raw_.push_back(r);
        }
    }
    std::sort(raw_.begin(), raw_.end(), [](const Raw& x, const Raw& y) { return keyLess(x.a, x.b, y.a, y.b); });

    previous_.swap(current_);
    current_.clear();
    points_.clear();
    for (size_t i = 0; i < raw_.size();) {
        Pair p;
        p.a = raw_[i].a;
        p.b = raw_[i].b;
        p.refA = p.a;
        p.refB = p.b;
        p.trigger = p.a->isTrigger() || p.b->isTrigger();
        p.first = points_.size();
        for (; i < raw_.size() && raw_[i].a == p.a && raw_[i].b == p.b; ++i) {
            points_.push_back(raw_[i].point);
            p.impulse += raw_[i].impulse;
        }
        p.count = points_.size() - p.first;
        const Pair* before = find(previous_, p.a, p.b);
        p.entered = !(before && before->alive() && before->trigger == p.trigger);
        current_.push_back(p);
    }
}

const ContactReport::Pair* ContactReport::find(const std::vector<Pair>& pairs, const Collider* a, const Collider* b) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), nullptr, [&](const Pair& p, std::nullptr_t) {
        return keyLess(p.a, p.b, a, b);
    });
    return it != pairs.end() && it->a == a && it->b == b ? &*it : nullptr;
}

void ContactReport::Dispatch() {
    for (const Pair& p : previous_)
        if (p.trigger && p.alive() && !find(current_, p.a, p.b)) deliverTrigger(p, kExit);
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
    forReceivers(*p.a, [&](Component& c) { call(c, *p.b); });
    if (p.alive()) forReceivers(*p.b, [&](Component& c) { call(c, *p.a); });
}

void ContactReport::deliverCollision(const Pair& p) {
    Collision seenByA;
    seenByA.collider = p.b;
    seenByA.node = p.b->node();
    seenByA.rigidbody = p.b->attachedRigidbody();
    seenByA.impulse = p.impulse;
    seenByA.contacts = std::span<const ContactPoint>(points_.data() + p.first, p.count);
    forReceivers(*p.a, [&](Component& c) {
        if (p.entered)
            c.OnCollisionEnter(seenByA);
        else
            c.OnCollisionStay(seenByA);
    });
    if (!p.alive()) return;

    flipped_.clear();
    for (size_t i = 0; i < p.count; ++i) {
        ContactPoint cp = points_[p.first + i];
        cp.normal = -cp.normal;
        std::swap(cp.thisCollider, cp.otherCollider);
        flipped_.push_back(cp);
    }
    Collision seenByB;
    seenByB.collider = p.a;
    seenByB.node = p.a->node();
    seenByB.rigidbody = p.a->attachedRigidbody();
    seenByB.impulse = -p.impulse;
    seenByB.contacts = std::span<const ContactPoint>(flipped_.data(), flipped_.size());
    forReceivers(*p.b, [&](Component& c) {
        if (p.entered)
            c.OnCollisionEnter(seenByB);
        else
            c.OnCollisionStay(seenByB);
    });
}

}  // namespace engine
