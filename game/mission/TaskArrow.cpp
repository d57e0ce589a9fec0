// TaskArrow.cpp -- follows the vehicle at its offset, keeps the vehicle's heading and aims the body flat at
// the target, leaning forward, back or sideways by the direction only.
#include "game/mission/TaskArrow.h"

#include <cmath>

#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "game/mission/TaskArrowObj.h"
#include "game/mission/TaskPartPoolManager.h"
#include "game/vehicle/VehicleData.h"

namespace {
// Degrees into (-180, 180].
float wrap180(float a) {
    // fmod keeps the sign of its input, hence the shift for negatives: -90 becomes 270 and then
    // -90 again. 180 stays 180, and -180 also becomes 180.
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    return a > 180.0f ? a - 360.0f : a;
}
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

TaskArrow* TaskArrow::BuildBind(engine::Node* node) {
    if (TaskArrow* existing = node->GetComponent<TaskArrow>()) return existing;
    TaskArrow* arrow = node->AddComponent<TaskArrow>();
    arrow->Body = node->Find(BODY_PATH);
    arrow->_isOpenNavigation = false;
    return arrow;
}

void TaskArrow::OpenNavigation(VehicleData* vehicleData, engine::Node* towardTran) {
    node()->SetActive(true);
    SetTarget(vehicleData);
    _isOpenNavigation = true;
    TowardPoint = towardTran;
    // Places and aims the arrow immediately, so it does not wait for the next frame at its old
    // position.
    LateUpdate();
}

void TaskArrow::CloseNavigation() {
    _isOpenNavigation = false;
    node()->SetActive(false);
}

void TaskArrow::SetTarget(VehicleData* vehicleData) {
    // With no vehicle the target is cleared, which makes LateUpdate return early; the last offset
    // is kept.
    Target = vehicleData ? vehicleData->VehicleObj() : nullptr;
    if (vehicleData) Offset = vehicleData->ArrowOffset;
}

engine::Vec2 TaskArrow::InclineForYaw(float localYaw) {
    // h is the angle from straight ahead and k the angle from yaw 90; their sizes drive the x and
    // z tilt. Yaw 0 gives {-20, 0}, 90 gives {0, -20}, 180 gives {20, 0} and 270 gives {0, 20}.
    const float h = wrap180(localYaw);
    const float k = wrap180(h - 90.0f);
    return {lerp(-X_INCLINE_OFFSET, X_INCLINE_OFFSET, std::fabs(h) / 180.0f),
            lerp(-Z_INCLINE_OFFSET, Z_INCLINE_OFFSET, std::fabs(k) / 180.0f)};
}

void TaskArrow::LateUpdate() {
    engine::Node* target = Target.get();
    if (!_isOpenNavigation || !target) return;
    engine::Node* self = node();
    // The offset is added along world axes, so it does not turn with the vehicle.
    self->SetPosition(target->position() + Offset);
    engine::Node* body = Body.get();
    if (!body) return;
    self->SetRotation(target->rotation());
    // Drops pitch and roll from the copied rotation, so a vehicle on a slope does not tip the
    // arrow.
    self->SetLocalEulerAngles({0, self->localEulerAngles().y, 0});
    if (engine::Node* toward = TowardPoint.get()) {
        const engine::Vec3 at = toward->position();
        // Aiming at the body's own height keeps the look direction level, whatever the target's
        // height.
        body->LookAt({at.x, body->position().y, at.z});
    }
    // Read after LookAt, relative to the vehicle's heading, so the tilt follows the new direction.
    // Without a target point the previous yaw is kept.
    const float yaw = body->localEulerAngles().y;
    const engine::Vec2 tilt = InclineForYaw(yaw);
    body->SetLocalEulerAngles({tilt.x, yaw, tilt.y});
}

namespace {
// The initialiser runs during static initialisation, and that is what registers the key; the bool
// only gives it a place to run.
const bool g_dumpKey = [] {
    // The arrow the player follows: whether one is shown and the point it aims at.
    engine::DebugState::Register("arrow", [](nlohmann::json& out) {
        nlohmann::json j = {{"shown", false}};
        // Asks first, so a dump made without a pool reports shown as false and never calls
        // Instance().
        if (TaskPartPoolManager::Exists())
            for (TaskArrowObj* obj : TaskPartPoolManager::Instance()->TaskArrowObjPool->ListObjUsed) {
                TaskArrow* a = obj->TaskArrow.get();
                if (!a || !a->IsOpenNavigation() || !a->node()->activeInHierarchy()) continue;
                j["shown"] = true;
                if (engine::Node* t = a->TowardPoint.get()) {
                    const engine::Vec3 p = t->position();
                    j["target"] = {p.x, p.y, p.z};
                }
                // Only the first arrow in use that is really visible is reported.
                break;
            }
        out["arrow"] = j;
    });
    return true;
}();
}  // namespace
