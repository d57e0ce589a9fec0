// RayCaster.cpp -- slab test for boxes, quadratic for spheres, per part of a compound body; grown for sphere casts.
#include "engine/physics/RayCaster.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Distance along the unit ray to where it enters the shape grown by `grow`, and the outward normal there (shape
// frame).
bool intersect(const btCollisionShape& shape, const btVector3& o, const btVector3& d, float maxT, float grow, float& t,
               btVector3& normal) {
    // With a unit direction the sphere equation becomes t*t + 2*b*t + c = 0, so the nearer root is
    // -b - sqrt(b*b - c). From (-5, 0, 0) along +x at a radius of 1, b is -5, c is 24 and disc is
    // 1: t is 4 and the normal (-1, 0, 0).
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float r = static_cast<const btSphereShape&>(shape).getRadius() + grow;
        const float b = o.dot(d), c = o.dot(o) - r * r;
        // A plain ray that starts inside misses the shape; a swept sphere already touching it is
        // stopped at once, with a normal straight back along its path.
        if (c <= 0) {  // starts inside
            if (grow <= 0) return false;
            t = 0;
            normal = -d;
            return true;
        }
        const float disc = b * b - c;
        if (disc < 0) return false;
        t = -b - std::sqrt(disc);
        if (t < 0 || t > maxT) return false;
        normal = (o + d * t).normalized();
        return true;
    }
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    // Bullet's box keeps its half extents shrunk by the collision margin, so the margin is added
    // back to get the full size.
    const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin() + btVector3(grow, grow, grow);
    if (grow > 0 && std::fabs(o.x()) <= h.x() && std::fabs(o.y()) <= h.y() && std::fabs(o.z()) <= h.z()) {
        t = 0;
        normal = -d;
        return true;
    }
    // Each axis gives an interval in which the ray is between the box's two faces. tNear is the
    // latest entry and tFar the earliest exit; once they cross, the ray has missed. The axis of
    // the latest entry names the face that was hit.
    float tNear = -BT_LARGE_FLOAT, tFar = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these faces the division would blow up, so the origin just has to lie
        // between them.
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    // A negative tNear also covers a box that lies wholly behind the start.
    if (axis < 0 || tNear < 0 || tNear > maxT) return false;  // inside, or beyond the end
    t = tNear;
    normal = btVector3(0, 0, 0);
    normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return true;
}

struct Walk : btBroadphaseRayCallback {
    const RayCaster& caster;
    btVector3 from, dir;
    float best;
    Collider* hitCollider = nullptr;
    btVector3 hitNormal;

    // The broadphase reads the inverse direction, the signs and m_lambda_max from its callback, so
    // they must be filled in before rayTest. The direction has unit length, so the limit is in
    // metres.
    Walk(const RayCaster& c, const btVector3& f, const btVector3& d, float len) : caster(c), from(f), dir(d), best(len) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = d[i] == 0 ? BT_LARGE_FLOAT : 1.0f / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = len;
    }

    void test(const btCollisionShape& shape, const btTransform& world, Collider* c) {
        if (!c || !(caster.layerMask & Layers::Mask(c->node()->layer()))) return;
        if (!caster.hitTriggers && c->isTrigger()) return;
        // The transform only rotates and moves, so the direction keeps its unit length and t is
        // the same distance in both frames; only the normal has to be turned back.
        const btTransform inv = world.inverse();
        float t;
        btVector3 n;
        // best goes in as the limit, so a hit farther than the one already found counts as a miss
        // and the nearest is left at the end.
        if (!intersect(shape, inv * from, inv.getBasis() * dir, best, caster.radius, t, n)) return;
        best = t;
        m_lambda_max = t;
        hitCollider = c;
        hitNormal = world.getBasis() * n;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Compares whole Bullet objects, so every part of an ignored compound body is passed over.
        if (obj == caster.ignore) return true;
        const btCollisionShape* shape = obj->getCollisionShape();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                test(*compound->getChildShape(i), obj->getWorldTransform() * compound->getChildTransform(i),
                     PhysicsWorld::ColliderOf(obj, i));
        } else {
            test(*shape, obj->getWorldTransform(), PhysicsWorld::ColliderOf(obj, -1));
        }
        return true;
    }
};
}  // namespace

bool RayCaster::Cast(btBroadphaseInterface& broadphase, const Vec3& from, const Vec3& to, RaycastHit& hit) const {
    const Vec3 seg = to - from;
    const float len = seg.Length();
    // A segment without length has no direction to divide out, so it hits nothing, even with a
    // radius.
    if (len <= 0) return false;
    Walk walk(*this, ToBt(from), ToBt(seg / len), len);
    const btVector3 r(radius, radius, radius);
    // The broadphase boxes are widened by the radius too; otherwise shapes the sphere only brushes
    // would never reach process.
    broadphase.rayTest(walk.from, ToBt(to), walk, -r, r);
    if (!walk.hitCollider) return false;
    hit.distance = walk.best;
    hit.point = from + seg / len * walk.best;
    hit.normal = FromBt(walk.hitNormal);
    hit.collider = walk.hitCollider;
    hit.rigidbody = walk.hitCollider->attachedRigidbody();
    return true;
}

}  // namespace engine
