// VehicleController.h -- the vehicle physics: ray-cast wheels with suspension and tyres on the node's Rigidbody.
#pragma once
#include <vector>

#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Rigidbody;

// The six values the game tunes at run time (upgrade levels, break-down). Each takes effect from the next step.
// Defaults are the first ambulance's at level 0.
struct VehicleTuning {
    // Peak friction coefficient of every tyre: the most force a tyre transmits (drive, brake and cornering
    // together) is tireFriction x its load. 0.8 is a van on dry asphalt; a sliding tyre gets 85 % of it.
    float tireFriction = 0.8f;
    // Anti-roll bar stiffness per axle (N per metre the two wheels' suspension compressions differ): it pushes
    // the compressed side up and pulls the other down, so the body leans less in corners.
    float antiRoll = 8000;
    // Total drive force at the driven wheels at full throttle (N).
    float maxDriveForce = 5200;
    // Share of the top speed (0..1) up to which the full drive force holds; above it the force falls linearly
    // to nothing at the top speed. A smaller value makes the force fade earlier.
    float forceCurve = 0.5f;
    // Total brake force of all wheels at full brake (N), shared by the load on each tyre and limited by its grip.
    float maxBrakeForce = 11000;
    // Brake force per wheel (N) that takes its tyre to the maximum slip. Braking harder than this makes the
    // tyre slide, fully so at twice this force: it then brakes and steers with sliding friction only.
    float brakeForceToMaxSlip = 3800;
    bool operator==(const VehicleTuning&) const = default;
};

// Asset fields (all optional but "wheels"):
//   "wheels": [ { "position": [x, y, z], "steer": bool, "drive": bool, "handBrake": bool, "visual": "path" } ]
//       position: where the suspension is mounted, in the vehicle node's space (the wheel centre when fully
//       compressed); the wheel hangs below it by up to suspensionDistance. List the wheels in left/right pairs
//       per axle (0-1 front, 2-3 rear, ...) for the anti-roll bars. visual: a child node (path from this
//       node) that is moved, steered and spun like the wheel.
//   "wheelRadius": m (0.38)      "suspensionDistance": m of travel (0.25)
//   "suspensionSpring": N/m per wheel (35000)   "suspensionDamper": N*s/m per wheel (4000)
//   "maxSteerAngle": degrees at low speed (35)   "steerAngleAtTopSpeed": degrees (10)
//   "topSpeed": m/s forwards (33)   "reverseTopSpeed": m/s backwards (8)
//   "handBrakeForce": N over the hand-brake wheels (10000); rolling, they lock and slide
//   "engineBraking": N the engine holds the driven wheels back with, off the throttle (500)
//   "rollInfluence": 0..1, share of the tyres' roll torque on the body (0.3; 1 is fully physical)
//   "rollingResistance": share of the load (0.015)   "airDrag": N per (m/s)^2 (0.4)
//   "grip": 0..1, how much of a sideways slide the tyres take out per step (0.4; higher is twitchier)
//   "crashStiffness": N/m per kg of mass at each point the body touches something (0: rigid), and
//   "crashDamping": N*s/m per kg: the body's crumple. A hit on a wall then takes a few steps to stop the
//       vehicle, the body giving some centimetres, instead of halting it within one step.
//   "tireFriction", "antiRoll", "maxDriveForce", "forceCurve", "maxBrakeForce", "brakeForceToMaxSlip": the
//       tuning above, until the game sets it.
// The Rigidbody on the same node carries the mass (about 1500 kg for an ambulance) and a low centerOfMass; the
// controller has it interpolated.
class VehicleController : public Component, public ActiveSet<VehicleController> {
public:
    struct Wheel {
        Vec3 position;
        bool steer = false, drive = false, handBrake = false;
        Ref<Node> visual;
        Quat visualRest;  // the visual's authored local rotation
        // Contact state of the last step.
        bool grounded = false;
        bool hasLast = false;   // compression of the step before is known (for the damper)
        float compression = 0;  // m
        float load = 0;         // N pressing the tyre on the ground
        Vec3 hitPoint, hitNormal;
        float hitDistance = 0;
        float slip = 0;  // m/s the tyre slides over the ground (sideways, or locked)
        float spin = 0;  // degrees, visual only
    };

    // Inputs, read each step: steer -1 (left) .. 1, throttle -1 (full reverse) .. 1, brake 0..1, handBrake 0..1.
    void SetInputs(float steer, float throttle, float brake, float handBrake);
    void SetSteer(float v);
    void SetThrottle(float v);
    void SetBrake(float v);
    void SetHandBrake(float v);
    float steerInput() const { return steer_; }
    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float handBrakeInput() const { return handBrake_; }

    const VehicleTuning& tuning() const { return tuning_; }
    void SetTuning(const VehicleTuning& t) { tuning_ = t; }
    // Signed speed along the vehicle's forward axis (m/s, positive forwards).
    float speed() const;
    Rigidbody* rigidbody() const;
    // Stops dead: zero velocities and forget every wheel's contact state.
    void Stop();
    const std::vector<Wheel>& wheels() const { return wheels_; }
    int groundedWheels() const;
    // The fastest slide of a tyre on the ground (m/s): what the tyre sound follows.
    float skid() const;
    float topSpeed() const { return topSpeed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const FieldReader& f) override;

    // Applies suspension, tyre and drive forces for one fixed step (run by the physics before it steps).
    void Simulate(float dt);

private:
    float steerAngleNow(float speedAbs) const;
    void suspension(Rigidbody& rb, float dt);
    void tyres(Rigidbody& rb, float dt);
    void updateVisual(Wheel& w, float steerDeg, float rollSpeed, float dt);

    std::vector<Wheel> wheels_;
    float wheelRadius_ = 0.38f, suspensionDistance_ = 0.25f;
    float spring_ = 35000, damper_ = 4000;
    float maxSteerAngle_ = 35, steerAngleAtTopSpeed_ = 10;
    float topSpeed_ = 33, reverseTopSpeed_ = 8;
    float handBrakeForce_ = 10000, engineBraking_ = 500;
    float rollInfluence_ = 0.3f, rollingResistance_ = 0.015f, airDrag_ = 0.4f, grip_ = 0.4f;
    float crashStiffness_ = 0, crashDamping_ = 0;
    VehicleTuning tuning_;
    float steer_ = 0, throttle_ = 0, brake_ = 0, handBrake_ = 0;
    mutable Ref<Rigidbody> body_;
};

}  // namespace engine
