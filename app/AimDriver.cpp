// AimDriver.cpp -- pure pursuit along the route with a speed profile that slows for corners and for the
// stop at the end; gas, brake, gears and steering are pressed as a finger would press them.
#include "app/AimDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptTargets.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/VehicleController.h"
#include "game/mission/EndlessPickPatientJob.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/mission/EndlessPickPatientTrigger.h"
#include "game/mission/MissionManager.h"
#include "game/mission/NormalPickPatientMission.h"
#include "game/mission/PickPatientsJob.h"
#include "game/mission/PickPatientsJobTrigger.h"
#include "game/props/BaseCollectProp.h"
#include "game/props/CollectPropManager.h"
#include "game/save/SaveDataManager.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleManager.h"
#include "game/world/RoadGraph.h"

namespace app {
using engine::Vec2;
using CitySimulation::VehicleManager;

namespace {
constexpr float kTopSpeed = 14.0f;      // m/s on a straight, about 50 km/h
constexpr float kCornerSpeed = 4.5f;    // through a crossing where the route turns
constexpr float kPlannedBrake = 2.0f;   // m/s^2 the speed profile plans with
constexpr float kFullLockDegrees = 35.0f;
constexpr float kStuckSpeed = 0.4f;
constexpr double kStuckTime = 1.5, kReverseTime = 2.5;
constexpr int kMaxReverses = 40;
constexpr float kReach = 4.5f;  // metres from the centre to just past the bumpers
constexpr float kTurnDiameter = 14.0f;
constexpr float kTurnRoundCost = 60.0f;  // metres a turn in the street is worth avoiding
constexpr int kFirstFinger = 40;
// Strings, not C strings: the pedals are looked up every frame, and a temporary string a call would allocate.
const std::string kGas = "ControlDialog/BtnGas";
const std::string kBrake = "ControlDialog/BtnBrake";
const std::string kLeft = "ControlDialog/Steering3/BtnLeft";
const std::string kRight = "ControlDialog/Steering3/BtnRight";

float dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
Vec2 flat(const engine::Vec3& v) { return {v.x, v.z}; }

// Brake once well inside the sphere, so the stop ends inside it.
float stopInside(const engine::SphereCollider* c) { return c ? std::max(1.5f, c->radius() - 1.5f) : 1.5f; }

// A stop-rule trigger of the objective: reached once its stage is done.
bool triggerTarget(PickPatientsJobTrigger* t, AimDriver::Target& target) {
    if (!t || !t->node()->activeSelf() || t->CurStageValue() == PickPatientsJobTrigger::Stage::Done) return false;
    target.node = t->node();
    target.stopWithin = stopInside(t->Colldier());
    engine::Ref<PickPatientsJobTrigger> ref(t);
    target.reached = [ref] { return !ref || ref->CurStageValue() == PickPatientsJobTrigger::Stage::Done; };
    return true;
}
// Whether the countdown still allows the next patient and the way from there to the hospital, driven at a
// planning speed with a treatment's time, before the patients on board are lost.
bool timeForOneMore(const EndlessPickPatientMission& m, const EndlessPickPatientJob& job) {
    engine::Node* car = VehicleManager::Instance()->CurDriveVehicleObj();
    if (!car) return false;
    const RoadGraph graph(RoadGrid::Get());
    const Vec2 patient = flat(job.CurPatinentPos), hospital = flat(EndlessPickPatientJob::HOSPITAL_POS);
    const float metres = RoadGraph::Length(graph.Route(flat(car->position()), patient)) + RoadGraph::Length(graph.Route(patient, hospital));
    return m.CountDown > metres / AimDriver::kPlanSpeed + AimDriver::kPlanTreatment;
}
}  // namespace

bool AimDriver::HasObjective() { return objective().node.get() != nullptr; }

AimDriver::Target AimDriver::objective() {
    Target target;
    Mission* m = MissionManager::Exists() ? MissionManager::Instance()->CurMission.get() : nullptr;
    if (auto* normal = dynamic_cast<NormalPickPatientMission*>(m)) {
        if (auto* job = dynamic_cast<PickPatientsJob*>(normal->CurJob.get()))
            for (PickPatientsJobTrigger* t : {static_cast<PickPatientsJobTrigger*>(job->GetTrigger.get()),
                                              static_cast<PickPatientsJobTrigger*>(job->FinishTrigger.get())})
                if (triggerTarget(t, target)) break;
    } else if (auto* endless = dynamic_cast<EndlessPickPatientMission*>(m); endless && endless->Job) {
        EndlessPickPatientJob* job = endless->Job.get();
        const bool patient = triggerTarget(job->GetTrigger.get(), target);
        const bool deliver = endless->OnBoard() >= kDeliverOnBoard || (endless->HaveCacheDate() && patient && !timeForOneMore(*endless, *job));
        if (endless->HaveCacheDate() && (deliver || !patient) && job->HospitalTrigger) {
            target.node = job->HospitalTrigger->node();
            target.stopWithin = stopInside(job->HospitalTrigger->Colldier());
            engine::Ref<EndlessPickPatientMission> ref(endless);
            target.reached = [ref] { return !ref || !ref->HaveCacheDate(); };
        }
    }
    return target;
}

bool AimDriver::Begin(float timeoutSeconds, std::string& why) {
    Target target = objective();
    if (!target.node) {
        why = "no objective with a place to drive to";
        return false;
    }
    return start(std::move(target), timeoutSeconds, why);
}

bool AimDriver::BeginCollect(CollectPropType kind, float timeoutSeconds, std::string& why) {
    VehicleManager* vm = VehicleManager::Instance();
    engine::Node* car = vm->CurDriveVehicleObj();
    std::vector<BaseCollectProp*> live;
    if (CollectPropManager::Exists()) CollectPropManager::Instance()->LiveProps(live);
    BaseCollectProp* best = nullptr;
    float bestMetres = 0;
    for (BaseCollectProp* p : live) {
        if (p->Kind() != kind || !p->IsOpenCollect() || !car) continue;
        const float d = dist(flat(p->node()->position()), flat(car->position()));
        if (!best || d < bestMetres) best = p, bestMetres = d;
    }
    if (!best) {
        why = "no live prop of that kind";
        return false;
    }
    Target target;
    target.node = best->node();
    target.stopWithin = 0.5f;
    target.needsMission = false;
    // A pooled prop that ended may come back elsewhere: it counts as gone once it moved.
    engine::Ref<BaseCollectProp> ref(best);
    const engine::Vec3 at = best->node()->position();
    target.reached = [ref, at] { return !ref || !ref->IsOpenCollect() || !(ref->node()->position() == at); };
    return start(std::move(target), timeoutSeconds, why);
}

bool AimDriver::BeginPoint(Vec2 point, float timeoutSeconds, std::string& why) {
    Target target;
    target.point = point;
    target.needsMission = false;
    target.reached = [point] {
        engine::Node* car = VehicleManager::Instance()->CurDriveVehicleObj();
        return car && dist(flat(car->position()), point) < kPointReach;
    };
    return start(std::move(target), timeoutSeconds, why);
}

bool AimDriver::start(Target target, float timeoutSeconds, std::string& why) {
    VehicleManager* vm = VehicleManager::Instance();
    engine::Node* car = vm->CurDriveVehicleObj();
    if (!car) {
        why = "no vehicle to drive";
        return false;
    }
    if (SaveDataManager::Instance().CurControlMode() != ControlMode::ButtonSteer) {
        why = "drives with the steering buttons only; the active control mode is another";
        return false;
    }
    _target = std::move(target);
    const Vec2 goal = _target.point ? *_target.point : flat(_target.node->position());
    _route = RoadGraph(RoadGrid::Get()).Route(flat(car->position()), goal, flat(car->forward()), kTurnRoundCost);
    _next = 1;
    _deadline = engine::Time::time() + timeoutSeconds;
    _stuckSince = _reverseUntil = -1;
    _reverses = 0;
    return true;
}

AimDriver::Status AimDriver::blocked(std::string& why) {
    // A control not ready yet (still animating in, or covered for a moment): try again next frame.
    _lastProblem = why;
    why.clear();
    return Status::Running;
}

AimDriver::Status AimDriver::fail(std::string& why, const std::string& what) {
    ReleaseAll();
    why = what;
    if (engine::Node* v = VehicleManager::Instance()->CurDriveVehicleObj()) {
        const engine::Vec3 p = v->position();
        char at[96];
        std::snprintf(at, sizeof at, " (vehicle at %.1f, %.1f, %.1f)", p.x, p.y, p.z);
        why += at;
    }
    return Status::Failed;
}

bool AimDriver::hold(const std::string& path, bool down, std::string& why) {
    auto it = _held.find(path);
    if ((it != _held.end()) == down) return true;
    engine::ScriptTargets* targets = engine::ScriptTargets::Get();
    engine::Node* w = targets ? targets->Resolve(path) : nullptr;
    auto centre = w && w->activeInHierarchy() ? targets->ScreenCenter(*w) : std::nullopt;
    if (!down) {
        engine::Input::FeedTouchUp(it->second, centre.value_or(Vec2{0, 0}));
        _held.erase(it);
        return true;
    }
    if (!centre) {
        why = path + " is not on screen";
        return false;
    }
    engine::Node* top = targets->TopmostAt(*centre);
    if (!top || !top->IsChildOf(w)) {
        why = path + " is covered";
        return false;
    }
    int finger = kFirstFinger;
    while (std::any_of(_held.begin(), _held.end(), [&](auto& e) { return e.second == finger; }) || finger == _tapFinger)
        ++finger;
    _held[path] = finger;
    engine::Input::FeedTouchDown(finger, *centre);
    return true;
}

bool AimDriver::tap(const std::string& path, std::string& why) {
    if (!hold(path, true, why)) return false;
    _tapPending = path;
    return true;
}

void AimDriver::ReleaseAll() {
    std::string ignored;
    for (auto it = _held.begin(); it != _held.end();) {
        const std::string path = (it++)->first;
        hold(path, false, ignored);
    }
    _tapPending.clear();
}

bool AimDriver::steer(float desired, std::string& why) {
    engine::VehicleController* vc = VehicleManager::Instance()->CurVehicleController();
    const float axis = vc ? vc->steerInput() : 0;
    if (std::fabs(desired) < 0.04f) return hold(kLeft, false, why) && hold(kRight, false, why);
    const std::string& on = desired > 0 ? kRight : kLeft;
    const std::string& off = desired > 0 ? kLeft : kRight;
    if (!hold(off, false, why)) return false;
    // The buttons build the axis up while held and drop it to zero on release: holding up to twice the
    // wanted value and letting go averages the wanted value.
    const float peak = std::min(1.0f, 2.0f * std::fabs(desired));
    const bool sameWay = (axis > 0) == (desired > 0) || axis == 0;
    if (_held.count(on) && sameWay && std::fabs(axis) >= peak) return hold(on, false, why);
    return hold(on, true, why);
}

float AimDriver::targetSpeed(Vec2 pos, size_t from) const {
    float best = kTopSpeed, along = 0;
    Vec2 at = pos;
    for (size_t i = from; i < _route.size() && along < 90; ++i) {
        along += dist(at, _route[i]);
        at = _route[i];
        float corner = kTopSpeed;
        if (i + 1 == _route.size()) {
            corner = 0;
        } else {
            const Vec2 a{_route[i].x - _route[i - 1].x, _route[i].y - _route[i - 1].y};
            const Vec2 b{_route[i + 1].x - _route[i].x, _route[i + 1].y - _route[i].y};
            const float la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
            if (la > 0.1f && lb > 0.1f && (a.x * b.x + a.y * b.y) / (la * lb) < std::cos(25.0f * 3.14159265f / 180.0f))
                corner = kCornerSpeed;
        }
        best = std::min(best, std::sqrt(corner * corner + 2 * kPlannedBrake * along));
    }
    return best;
}

AimDriver::Status AimDriver::Tick(std::string& why) {
    if (!_tapPending.empty()) {
        std::string ignored;
        const std::string path = _tapPending;
        _tapPending.clear();
        hold(path, false, ignored);
        return Status::Running;
    }
    if ((!_target.point && !_target.node) || _target.reached()) {
        ReleaseAll();
        return Status::Arrived;
    }
    if (auto* m = MissionManager::Instance()->CurMission.get(); _target.needsMission && (!m || m->CurMissionState == MissionState::Failed))
        return fail(why, "the mission ended before the vehicle got there");
    const double now = engine::Time::time();
    if (now > _deadline)
        return fail(why, "did not reach the objective in time" + (_lastProblem.empty() ? "" : " (last: " + _lastProblem + ")"));
    VehicleManager* vm = VehicleManager::Instance();
    engine::Node* car = vm->CurDriveVehicleObj();
    engine::VehicleController* vc = vm->CurVehicleController();
    if (!car || !vc) return fail(why, "the vehicle is gone");
    if (!vm->HaveFastenBelt) return tap("ControlDialog/BtnSafety", why) ? Status::Running : blocked(why);

    const bool reversing = now < _reverseUntil;
    const auto gear = vm->CurGearBox()->TransmissionGearSelector;
    const auto wanted = reversing ? TransmissionGearSelector::R : TransmissionGearSelector::D;
    if (gear != wanted) {
        // Change gear at rest, as the gearbox expects.
        if (!hold(kGas, false, why) || !steer(0, why)) return blocked(why);
        if (std::fabs(vc->speed()) > 0.5f) return hold(kBrake, true, why) ? Status::Running : blocked(why);
        if (!hold(kBrake, false, why)) return blocked(why);
        return tap(wanted == TransmissionGearSelector::R ? "ControlDialog/GearSelect/GearR" : "ControlDialog/GearSelect/GearD", why)
                   ? Status::Running
                   : blocked(why);
    }

    const Vec2 p = flat(car->position()), fwd = flat(car->forward());
    while (_next + 1 < _route.size()) {
        const Vec2 a = _route[_next - 1], b = _route[_next];
        const bool passed = (b.x - a.x) * (p.x - b.x) + (b.y - a.y) * (p.y - b.y) > 0;
        if (dist(p, b) > 4.0f && !passed) break;
        ++_next;
    }
    // The point a lookahead further along the route.
    const float speed = vc->speed();
    float ahead = std::clamp(4.0f + 0.6f * std::fabs(speed), 5.0f, 14.0f);
    Vec2 aim = _route[_next];
    {
        // Measured from the car's foot on the current leg, so a car beside the line steers back onto it
        // instead of cutting straight across the pavement to the next point.
        const Vec2 a = _route[_next - 1], b = _route[_next];
        const float len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        const float t = len2 > 0 ? std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len2, 0.0f, 1.0f) : 1.0f;
        Vec2 at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        for (size_t i = _next; i < _route.size(); ++i) {
            const float d = dist(at, _route[i]);
            if (d >= ahead) {
                aim = {at.x + (_route[i].x - at.x) * ahead / d, at.y + (_route[i].y - at.y) * ahead / d};
                break;
            }
            ahead -= d;
            at = aim = _route[i];
        }
    }
    const Vec2 d{aim.x - p.x, aim.y - p.y};
    const float side = d.x * fwd.y - d.y * fwd.x, front = d.x * fwd.x + d.y * fwd.y;
    const float angle = std::atan2(side, front) * 180.0f / 3.14159265f;

    // Turning round where the road is too narrow: back up with the wheels turned the other way, as in a
    // three-point turn, until the nose points along the way or the tail would leave the road.
    const RoadGrid& grid = RoadGrid::Get();
    const Vec2 nose{p.x + fwd.x * kReach, p.y + fwd.y * kReach}, tail{p.x - fwd.x * kReach, p.y - fwd.y * kReach};
    if (reversing) {
        // Backing out of a collision may start beside the road; it ends once the reverse stalls too, or
        // before the tail leaves the pavement for a building.
        if (std::fabs(speed) < kStuckSpeed && _stuckSince < 0) _stuckSince = now;
        else if (std::fabs(speed) >= kStuckSpeed) _stuckSince = -1;
        const bool stalled = _stuckSince >= 0 && now - _stuckSince > kStuckTime;
        const bool done = _turningRound ? std::fabs(angle) < 12 || !grid.IsOnRoad(tail.x, tail.y) : stalled || !grid.IsPaved(tail.x, tail.y);
        if (done) {
            _reverseUntil = _stuckSince = -1;
            return Status::Running;
        }
        if (!hold(kBrake, false, why) || !hold(kGas, true, why) || !steer(angle > 0 ? -1.0f : 1.0f, why))
            return blocked(why);
        return Status::Running;
    }
    // The goal inside the turning circle would be circled for ever: back up and come at it again.
    const float toGoal = dist(p, _route.back());
    const bool goalInsideTurn = toGoal < kTurnDiameter && std::fabs(angle) > 70;
    if (((std::fabs(angle) > 25 && !grid.IsOnRoad(nose.x, nose.y)) || goalInsideTurn) && speed > -0.1f) {
        if (++_reverses > kMaxReverses) return fail(why, "cannot turn towards the objective");
        _reverseUntil = now + kReverseTime;
        _stuckSince = -1;
        _turningRound = true;
        return Status::Running;
    }

    float wantSpeed = targetSpeed(p, _next);
    if (std::fabs(angle) > 45) wantSpeed = std::min(wantSpeed, 3.0f);
    if (toGoal < _target.stopWithin) wantSpeed = 0;
    const bool gas = speed < wantSpeed - 0.3f, brake = speed > wantSpeed + 0.3f || (wantSpeed == 0 && speed > 0.05f);
    if (!hold(kGas, gas, why) || !hold(kBrake, brake, why)) return blocked(why);
    if (!steer(std::clamp(angle / kFullLockDegrees, -1.0f, 1.0f), why)) return blocked(why);

    if (gas && std::fabs(speed) < kStuckSpeed) {
        if (_stuckSince < 0) _stuckSince = now;
        if (now - _stuckSince > kStuckTime) {
            if (++_reverses > kMaxReverses) return fail(why, "stuck against an obstacle");
            _reverseUntil = now + kReverseTime;
            _turningRound = false;
            _stuckSince = -1;
        }
    } else {
        _stuckSince = -1;
    }
    return Status::Running;
}

}  // namespace app
