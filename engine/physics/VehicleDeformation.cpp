// VehicleDeformation.cpp -- vertex dents with a smooth fall-off, limited per vertex, and exact repair.
#include "engine/physics/VehicleDeformation.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Turns collision impulses into lasting dents in mesh vertices, and undoes them. A strong enough
// hit becomes a point, a direction and a depth; the point moves to the nearest vertex if none is
// close, then the vertices around it are pushed. Each target keeps its undented positions, which
// both bound the total displacement and serve as the source for repair. Awake fills the target
// list only if Deserialize left it empty.
RD_REGISTER_COMPONENT(VehicleDeformation);

void VehicleDeformation::Deserialize(const FieldReader& f) {
    std::vector<Node*> nodes;
    f.GetNodes("meshes", nodes);
    for (Node* n : nodes) {
        auto* r = n->GetComponent<MeshRenderer>();
        if (!r) throw Error("VehicleDeformation: no MeshRenderer at " + n->Path());
        targets_.push_back({r, {}});
    }
    f.Get("radius", radius_);
    f.Get("maxDent", maxDent_);
    f.Get("impulseForMaxDent", impulseForMaxDent_);
    f.Get("minImpulse", minImpulse_);
    f.Get("maxDeformation", maxDeformation_);
    // Both values are divisors later, in the fall-off and in the depth scaling, so they are kept
    // above zero.
    radius_ = std::max(radius_, 0.01f);
    impulseForMaxDent_ = std::max(impulseForMaxDent_, 1.0f);
}

void VehicleDeformation::Awake() {
    if (!targets_.empty()) return;
    std::vector<MeshRenderer*> all;
    node()->GetComponentsInChildren<MeshRenderer>(all, true);
    for (MeshRenderer* r : all) targets_.push_back({r, {}});
}

void VehicleDeformation::OnCollisionEnter(const Collision& c) {
    const float j = c.impulse.Length();
    if (j < minImpulse_ || c.contacts.empty()) return;
    // Depth grows linearly with the impulse and then stays at the maximum: with the defaults,
    // 10000 N*s gives 0.12 * 0.5 = 0.06 m.
    Dent(c.contactCentre(), c.impulse / j, maxDent_ * std::min(j / impulseForMaxDent_, 1.0f));
}

Vec3 VehicleDeformation::NearestSkin(const Vec3& worldPoint) const {
    Vec3 nearest = worldPoint;
    float best = 1e30f;
    for (const Target& t : targets_) {
        const MeshRenderer* r = t.renderer.get();
        if (!r || !r->sharedMesh()) continue;
        const Mat4& toWorld = r->node()->localToWorld();
        for (const Vec3& v : r->sharedMesh()->positions) {
            const Vec3 w = toWorld.MultiplyPoint(v);
            const float d = Vec3::Distance(w, worldPoint);
            // One vertex in reach is enough for Dent to have something to move, so the contact
            // point is kept and the search ends.
            if (d < radius_) return worldPoint;
            if (d < best) {
                best = d;
                nearest = w;
            }
        }
    }
    return nearest;
}

void VehicleDeformation::Dent(const Vec3& hitPoint, const Vec3& worldDirection, float depth) {
    ++impacts_;
    const Vec3 worldPoint = NearestSkin(hitPoint);
    for (Target& t : targets_) {
        MeshRenderer* r = t.renderer.get();
        if (!r || !r->sharedMesh()) continue;
        Node& n = *r->node();
        const Mat4& toWorld = n.localToWorld();
        const Mat4 toLocal = toWorld.Inverse();
        const Vec3 push = toLocal.MultiplyVector(worldDirection * depth);
        // Limits are in world metres; the mesh may be scaled.
        const float localPerWorld = depth > 0 ? push.Length() / depth : 1.0f;
        // On a mesh scaled up by 2, a 0.1 m push is 0.05 local units, so a 0.3 m limit becomes
        // 0.15.
        const float limit = maxDeformation_ * localPerWorld;
        Mesh* mesh = nullptr;
        for (size_t i = 0, count = r->sharedMesh()->positions.size(); i < count; ++i) {
            const Vec3& v = r->sharedMesh()->positions[i];
            const float d = Vec3::Distance(toWorld.MultiplyPoint(v), worldPoint);
            if (d >= radius_) continue;
            if (!mesh) {
                mesh = r->EditableMesh();
                // Must be copied before the first vertex moves. Later dents find the sizes equal
                // and keep this copy, so it never picks up damage.
                if (t.original.size() != mesh->positions.size()) t.original = mesh->positions;
            }
            // Squared fall-off: full push at the centre, a quarter at half the radius, nothing at
            // the edge.
            const float k = (1 - d / radius_) * (1 - d / radius_);
            Vec3 moved = mesh->positions[i] + push * k;
            const Vec3 offset = moved - t.original[i];
            // Measured from the original position, so repeated hits on one spot cannot add up
            // beyond the limit.
            if (offset.Length() > limit) moved = t.original[i] + offset.Normalized() * limit;
            mesh->positions[i] = moved;
        }
        if (mesh) mesh->MarkChanged();
    }
}

void VehicleDeformation::QuickRepair() {
    impacts_ = 0;
    for (Target& t : targets_) {
        MeshRenderer* r = t.renderer.get();
        // An empty copy means this mesh was never dented, so there is nothing to restore.
        if (!r || t.original.empty()) continue;
        Mesh* mesh = r->EditableMesh();
        mesh->positions = t.original;
        mesh->MarkChanged();
    }
}

}  // namespace engine
