// VehicleController.cpp -- suspension rays, anti-roll bars, tyre forces within the friction circle, wheel visuals.
#include "engine/physics/VehicleController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/PrefabJson.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

RD_REGISTER_COMPONENT(VehicleController);

namespace {
constexpr float kSlideFriction = 0.85f;  // a locked or fully sliding tyre's share of the peak grip
constexpr float kSideSlideGrip = 0.9f;  // a tyre sliding sideways at speed: its share of the peak grip
constexpr float kSlideOnset = 0.5f;     // m/s of sideways slide where the grip starts to fall off the peak
constexpr float kSlideSpan = 2.5f;      // m/s more until it is down to its sliding share
constexpr float kBrakeSqueal = 0.3f;    // share of the rolling speed heard as slide when braking at the limit
constexpr float kBumpStop = 10;         // spring multiple once the travel is used up
constexpr Vec3 kGravity{0, -9.81f, 0};

// Vehicles push on their bodies after FixedUpdate (where the inputs are written) and before the world steps.
const bool g_registered = [] {
    Application::AddSystem(Phase::PhysicsStep, -10, "vehicles", [] {
        const float dt = Time::fixedDeltaTime();
        for (VehicleController* v : VehicleController::items()) v->Simulate(dt);
    });
    return true;
}();
}  // namespace

void VehicleController::Deserialize(const FieldReader& f) {
    if (f.Has("wheels")) {
        if (!f.json()["wheels"].is_array()) throw Error("field 'wheels' must be a list of wheels");
        wheels_.clear();
        for (const auto& wj : f.json()["wheels"]) {
            FieldReader wf(wj, node());
            Wheel w;
            wf.Get("position", w.position);
            wf.Get("steer", w.steer);
            wf.Get("drive", w.drive);
            wf.Get("handBrake", w.handBrake);
            w.visual = wf.GetNode("visual");
            wheels_.push_back(w);
        }
    }
    f.Get("wheelRadius", wheelRadius_);
    f.Get("suspensionDistance", suspensionDistance_);
    f.Get("suspensionSpring", spring_);
    f.Get("suspensionDamper", damper_);
    f.Get("maxSteerAngle", maxSteerAngle_);
    f.Get("steerAngleAtTopSpeed", steerAngleAtTopSpeed_);
    f.Get("topSpeed", topSpeed_);
    f.Get("reverseTopSpeed", reverseTopSpeed_);
    f.Get("handBrakeForce", handBrakeForce_);
    f.Get("engineBraking", engineBraking_);
    f.Get("rollInfluence", rollInfluence_);
    f.Get("rollingResistance", rollingResistance_);
    f.Get("airDrag", airDrag_);
    f.Get("grip", grip_);
    f.Get("crashStiffness", crashStiffness_);
    f.Get("crashDamping", crashDamping_);
    f.Get("tireFriction", tuning_.tireFriction);
    f.Get("antiRoll", tuning_.antiRoll);
    f.Get("maxDriveForce", tuning_.maxDriveForce);
    f.Get("forceCurve", tuning_.forceCurve);
    f.Get("maxBrakeForce", tuning_.maxBrakeForce);
    f.Get("brakeForceToMaxSlip", tuning_.brakeForceToMaxSlip);
    suspensionDistance_ = std::max(suspensionDistance_, 0.01f);
    topSpeed_ = std::max(topSpeed_, 0.1f);
    reverseTopSpeed_ = std::max(reverseTopSpeed_, 0.1f);
}

void VehicleController::Awake() {
    // A vehicle is watched closely by the chase camera: drawn smoothly between physics steps.
    if (Rigidbody* rb = rigidbody()) {
        rb->SetInterpolate(true);
        rb->SetContactSpring(crashStiffness_ * rb->mass(), crashDamping_ * rb->mass());
    }
    for (Wheel& w : wheels_)
        if (w.visual) w.visualRest = w.visual->localRotation();
}

void VehicleController::OnEnable() { JoinActiveSet(); }

void VehicleController::OnDisable() { LeaveActiveSet(); }

void VehicleController::SetInputs(float steer, float throttle, float brake, float handBrake) {
    SetSteer(steer);
    SetThrottle(throttle);
    SetBrake(brake);
    SetHandBrake(handBrake);
}
void VehicleController::SetSteer(float v) { steer_ = std::clamp(v, -1.0f, 1.0f); }
void VehicleController::SetThrottle(float v) { throttle_ = std::clamp(v, -1.0f, 1.0f); }
void VehicleController::SetBrake(float v) { brake_ = std::clamp(v, 0.0f, 1.0f); }
void VehicleController::SetHandBrake(float v) { handBrake_ = std::clamp(v, 0.0f, 1.0f); }

Rigidbody* VehicleController::rigidbody() const {
    if (!body_ && node()) body_ = node()->GetComponent<Rigidbody>();
    return body_.get();
}

float VehicleController::speed() const {
    Rigidbody* rb = rigidbody();
    return rb ? Vec3::Dot(rb->velocity(), node()->forward()) : 0.0f;
}

void VehicleController::Stop() {
    if (Rigidbody* rb = rigidbody()) rb->Stop();
    for (Wheel& w : wheels_) {
        w.grounded = false;
        w.hasLast = false;
        w.compression = 0;
        w.load = 0;
        w.slip = 0;
    }
}

int VehicleController::groundedWheels() const {
    return static_cast<int>(std::count_if(wheels_.begin(), wheels_.end(), [](const Wheel& w) { return w.grounded; }));
}

float VehicleController::skid() const {
    float s = 0;
    for (const Wheel& w : wheels_)
        if (w.grounded) s = std::max(s, w.slip);
    return s;
}

float VehicleController::steerAngleNow(float speedAbs) const {
    return Mathf::Lerp(maxSteerAngle_, steerAngleAtTopSpeed_, speedAbs / topSpeed_);
}

void VehicleController::Simulate(float dt) {
    Rigidbody* rb = rigidbody();
    if (!rb || !rb->isActiveAndEnabled() || rb->isKinematic() || wheels_.empty()) return;
    suspension(*rb, dt);
    tyres(*rb, dt);
    Vec3 v = rb->velocity();
    rb->AddForce(v * (-airDrag_ * v.Length()));
}

void VehicleController::suspension(Rigidbody& rb, float dt) {
    Node& n = *node();
    const Vec3 up = n.up();
    const float rayLen = suspensionDistance_ + wheelRadius_;
    for (Wheel& w : wheels_) {
        const Vec3 mount = n.TransformPoint(w.position);
        RaycastHit hit;
        if (!PhysicsWorld::Get().RayTest(mount, mount - up * rayLen, Layers::AllMask, false, rb.bullet(), hit)) {
            w.grounded = w.hasLast = false;
            w.compression = w.load = w.slip = 0;
            continue;
        }
        const float comp = rayLen - hit.distance;
        const float compSpeed = w.hasLast ? (comp - w.compression) / dt : 0.0f;
        float force = spring_ * std::min(comp, suspensionDistance_) + damper_ * compSpeed;
        if (comp > suspensionDistance_) force += spring_ * kBumpStop * (comp - suspensionDistance_);
        w.grounded = w.hasLast = true;
        w.compression = comp;
        w.load = std::max(force, 0.0f);
        w.hitPoint = hit.point;
        w.hitNormal = hit.normal;
        w.hitDistance = hit.distance;
    }
    // Anti-roll bars: the more compressed wheel of an axle pushes up, its partner pulls down.
    for (size_t i = 0; i + 1 < wheels_.size(); i += 2) {
        Wheel& l = wheels_[i];
        Wheel& r = wheels_[i + 1];
        const float f = (l.compression - r.compression) * tuning_.antiRoll;
        if (l.grounded) l.load = std::max(l.load + f, 0.0f);
        if (r.grounded) r.load = std::max(r.load - f, 0.0f);
    }
    for (Wheel& w : wheels_)
        // Along the ground's normal: a body sitting slightly pitched on its springs is not pushed along.
        if (w.grounded) rb.AddForceAtPosition(w.hitNormal * w.load, w.hitPoint);
}

void VehicleController::tyres(Rigidbody& rb, float dt) {
    Node& n = *node();
    const Vec3 up = n.up(), fwd = n.forward();
    const float spd = Vec3::Dot(rb.velocity(), fwd);
    const float steerDeg = steer_ * steerAngleNow(std::fabs(spd));
    int grounded = 0, driven = 0, handBraked = 0;
    float totalLoad = 0;
    for (const Wheel& w : wheels_) {
        if (!w.grounded) continue;
        ++grounded;
        driven += w.drive;
        handBraked += w.handBrake;
        totalLoad += w.load;
    }
    if (grounded == 0) {
        for (Wheel& w : wheels_) updateVisual(w, w.steer ? steerDeg : 0.0f, 0.0f, dt);
        return;
    }
    const float share = rb.mass() / static_cast<float>(grounded);  // mass each tyre stops or turns
    const Vec3 com = rb.worldCenterOfMass();
    const float brakeTotal = brake_ * tuning_.maxBrakeForce;
    // Full drive force up to forceCurve x top speed, then falling to none at the top speed.
    float drive = 0;
    if (throttle_ != 0 && driven > 0) {
        float s = throttle_ > 0 ? std::max(spd, 0.0f) / topSpeed_ : std::max(-spd, 0.0f) / reverseTopSpeed_;
        const float full = std::clamp(tuning_.forceCurve, 0.0f, 0.99f);
        const float fade = s <= full ? 1.0f : Mathf::Clamp01((1 - s) / (1 - full));
        drive = throttle_ * tuning_.maxDriveForce * fade / static_cast<float>(driven);
    }
    // Off the throttle the engine holds the driven wheels back, fading out at walking pace.
    const float engineHold = std::fabs(throttle_) < 0.01f && driven > 0
                                 ? engineBraking_ / static_cast<float>(driven) * Mathf::Clamp01(std::fabs(spd) / 3)
                                 : 0.0f;

    for (Wheel& w : wheels_) {
        const float wheelSteer = w.steer ? steerDeg : 0.0f;
        if (!w.grounded) {
            updateVisual(w, wheelSteer, 0.0f, dt);
            continue;
        }
        const Vec3 nrm = w.hitNormal;
        Vec3 wf = w.steer ? Quat::AngleAxis(wheelSteer, up) * fwd : fwd;
        wf = (wf - nrm * Vec3::Dot(wf, nrm)).Normalized();
        const Vec3 ws = Vec3::Cross(nrm, wf);
        const Vec3 pv = rb.GetPointVelocity(w.hitPoint);
        const float vl = Vec3::Dot(pv, wf), vs = Vec3::Dot(pv, ws);
        const float grip = tuning_.tireFriction * w.load;

        // The brakes are proportioned to the load each tyre carries, so the front ones, pressed down when
        // braking, do the most and no tyre runs out of grip long before the others.
        const float brakeDemand = totalLoad > 0 ? brakeTotal * w.load / totalLoad : 0.0f;
        // 0 while the brake stays below the force of maximum slip, 1 once the tyre slides fully.
        float locked = tuning_.brakeForceToMaxSlip > 0
                           ? Mathf::Clamp01((brakeDemand - tuning_.brakeForceToMaxSlip) / tuning_.brakeForceToMaxSlip)
                           : (brakeDemand > 0 ? 1.0f : 0.0f);
        // The hand brake locks its wheels while they roll; at a standstill it just holds them.
        if (w.handBrake) locked = std::max(locked, handBrake_ * Mathf::Clamp01((std::fabs(vl) - 0.5f) / 1.0f));

        // Rolling: drive, then brakes, engine braking and rolling resistance holding the wheel up to their force;
        // the side slide taken out in part each step; all within the friction circle.
        const float wheelDrive = w.drive ? drive : 0.0f;
        float hold = brakeDemand + rollingResistance_ * w.load + (w.drive ? engineHold : 0.0f);
        if (w.handBrake && handBraked > 0) hold += handBrake_ * handBrakeForce_ / static_cast<float>(handBraked);
        // What holds this tyre's share still: its rolling taken out, and the pull of gravity along the ground.
        const float stillX = -vl * share / dt - Vec3::Dot(kGravity, wf) * share;
        const float stillY = -vs * share / dt * grip_ - Vec3::Dot(kGravity, ws) * share;
        float fx = wheelDrive + std::clamp(stillX - wheelDrive, -hold, hold);
        float fy = stillY;
        const float mag = std::sqrt(fx * fx + fy * fy);
        float used = grip > 0 ? mag / grip : 0.0f;
        if (mag > grip && mag > 0) {
            // Past the peak the tyre slides, and the faster it slides the less it grips: a car pushed beyond
            // its limit drifts wide until the driver eases off.
            const float cap = grip * Mathf::Lerp(1.0f, kSideSlideGrip, Mathf::Clamp01((std::fabs(vs) - kSlideOnset) / kSlideSpan));
            fx *= cap / mag;
            fy *= cap / mag;
            used = 1;
        }
        if (locked > 0) {
            // Locked: friction against the slip, never more than would stop this tyre's share in a step.
            float sx = 0, sy = 0;
            const float slip = std::sqrt(vl * vl + vs * vs);
            if (slip > 1e-4f) {
                const float f = std::min(kSlideFriction * grip, slip * share / dt * grip_);
                sx = -vl / slip * f;
                sy = -vs / slip * f;
            }
            fx += (sx - fx) * locked;
            fy += (sy - fy) * locked;
        }
        // Tyre forces act between the contact and the centre of mass height, as rollInfluence says.
        const Vec3 at = w.hitPoint + up * (Vec3::Dot(com - w.hitPoint, up) * (1 - rollInfluence_));
        rb.AddForceAtPosition(wf * fx + ws * fy, at);
        // What the tyre sound follows: sideways sliding, locked wheels, and braking close to the grip's end.
        const float squeal = brakeDemand > 0 ? Mathf::Clamp01((used - 0.75f) / 0.2f) * kBrakeSqueal : 0.0f;
        w.slip = std::fabs(vs) + std::fabs(vl) * std::max(locked, squeal);
        updateVisual(w, wheelSteer, vl * (1 - locked), dt);
    }
}

void VehicleController::updateVisual(Wheel& w, float steerDeg, float rollSpeed, float dt) {
    if (!w.visual) return;
    Node& n = *node();
    w.spin = std::fmod(w.spin + rollSpeed / wheelRadius_ * dt * kRad2Deg, 360.0f);
    const float drop = w.grounded ? w.hitDistance - wheelRadius_ : suspensionDistance_;
    w.visual->SetPosition(n.TransformPoint(w.position - Vec3::up() * drop));
    w.visual->SetLocalRotation(Quat::Euler(w.spin, steerDeg, 0) * w.visualRest);
}

}  // namespace engine
