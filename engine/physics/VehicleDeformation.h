// VehicleDeformation.h -- the deformation part of the vehicle physics: dents the body meshes where it is hit.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class MeshRenderer;

// Asset fields:
//   "meshes": [ "VehicleMesh/Body", ... ]  node paths (from this node) of the renderers to dent; default every
//                                           MeshRenderer on this node and below
//   "radius": m around the contact that gives way (0.7)
//   "maxDent": m a single hit pushes in at its centre (0.12), reached at "impulseForMaxDent" N*s (20000)
//   "minImpulse": N*s below which a hit leaves no mark (1500)
//   "maxDeformation": m any vertex may move from its original place in all (0.3)
// Only mesh vertices move (nodes and colliders keep their places). Only while enabled: the vehicle is prepared
// for driving with it enabled.
class VehicleDeformation : public Component {
public:
    // Pushes the vertices within radius of hitPoint along worldDirection, by depth at the centre. With no vertex
    // that close the dent is centred on the nearest one: the colliders are boxes round a shaped body, and a box
    // corner may touch where the body has no skin.
    void Dent(const Vec3& hitPoint, const Vec3& worldDirection, float depth);
    // Restores every dented mesh exactly and zeroes the damage counters.
    void QuickRepair();
    int impactCount() const { return impacts_; }

    void Awake() override;
    void OnCollisionEnter(const Collision& c) override;
    void Deserialize(const FieldReader& f) override;

private:
    Vec3 NearestSkin(const Vec3& worldPoint) const;

    struct Target {
        Ref<MeshRenderer> renderer;
        std::vector<Vec3> original;  // kept from the first dent on
    };
    std::vector<Target> targets_;
    float radius_ = 0.7f, maxDent_ = 0.12f, impulseForMaxDent_ = 20000, minImpulse_ = 1500, maxDeformation_ = 0.3f;
    int impacts_ = 0;
};

}  // namespace engine
