// CameraFollowDrive.cpp -- the chase: turn with the travel, pick an unblocked place, glide there, aim with a tilt.
#include "game/camera/CameraFollowDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "game/core/BuildBind.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "game/config/CameraViewConfigContent.h"
#include "game/core/GameLayers.h"
#include "game/sound/SoundManager.h"

using engine::Quat;
using engine::Vec3;

namespace {
// Moves a rig behind the vehicle and aims the camera inside it, two nodes with separate jobs: the
// rig carries heading and place, the camera carries the shake and the view tilt. ChangeTarget
// stores the vehicle and its view settings and snaps everything into position; from then on
// LateUpdate turns the rig, picks a place from the new heading, glides there, pulls the result out
// of walls and aims last. That order matters, since each step reads what the one before it has
// set.
Vec3 Flatten(const Vec3& v) { return {v.x, 0, v.z}; }

float UnsignedAngle(const Vec3& a, const Vec3& b) {
    float len = a.Length() * b.Length();
    // A zero vector has no direction and counts as angle 0. The clamp below keeps a cosine rounded
    // just past 1 from turning acos into NaN.
    if (len < 1e-12f) return 0;
    return std::acos(std::clamp(Vec3::Dot(a, b) / len, -1.0f, 1.0f)) * engine::kRad2Deg;
}
}  // namespace

CameraFollowDrive* CameraFollowDrive::BuildBind(engine::Node& root) { return BuildBindOn<CameraFollowDrive>(root); }

void CameraFollowDrive::Init() {
    if (!node()->parent()) node()->DontDestroyOnLoad();
    TakeCamera();
    CloseRender();
}

// The settings go in before the camera is placed, because InitCameraPosition uses their distance
// and height. A null vehicle clears all three references, and LateUpdate then does nothing.
void CameraFollowDrive::ChangeTarget(engine::VehicleController* vehicle, const CameraViewConfigContent& config) {
    VehicleController = vehicle;
    VehicleRigidbody = vehicle ? vehicle->rigidbody() : nullptr;
    Target = vehicle ? vehicle->node() : nullptr;
    SetViewConfig(config);
    InitCameraPosition();
}

void CameraFollowDrive::SetViewConfig(const CameraViewConfigContent& c) {
    DefaultDistance = c.DefaultDistance;
    DefaultHeight = c.DefaultHeight;
    ViewPointRotaOffset = c.DefaultViewPointRotaOffset;
    FollowRotaLerpSpeed = c.FollowRotaLerpSpeed;
    ViewVerticalRotaLerpSpeed = c.ViewVerticalRotaLerpSpeed;
    FollowMoveLerpSpeed = c.FollowMoveLerpSpeed;
    MaxHeight = c.MaxHeight;
    MinDistance = c.MinDistance;
    ExtremeHeight = c.ExtremeHeight;
    ExtremeDistance = c.ExtremeDistance;
    ExtremeViewPointRotaOffset = c.ExtremeViewPointRotaOffset;
}

void CameraFollowDrive::InitCameraPosition() {
    if (!Target) return;
    const Vec3 t = Target->position();
    // The rotation is set first, as the place behind the vehicle is worked out from the rig's own
    // forward. This is a jump without gliding, so a new target is not approached from the old
    // one's place.
    node()->SetRotation(Quat::LookRotation(Flatten(Target->forward()), Vec3::up()));
    node()->SetPosition(KeepClearOfWalls(t + Vec3::up() * FOCUS_HEIGHT,
                                         t - node()->forward() * DefaultDistance + Vec3::up() * DefaultHeight, CLEARANCE));
    _shake = 0;
    if (_camera) {
        _camera->node()->SetLocalPosition({});
        _camera->node()->LookAt(t);
    }
}

void CameraFollowDrive::ResetCameraPosToLookVehicle() {
    if (Target) InitCameraPosition();
}

void CameraFollowDrive::OpenRender() {
    EnableCamera(true);
    SoundManager::Instance()->LinkAudioListenerToCamera(Camera());
}

void CameraFollowDrive::CloseRender() {
    EnableCamera(false);
    if (SoundManager::Exists()) SoundManager::Instance()->BrokenLinkAudioListenerFormCamrea(Camera());
}

// The qualified calls reach the base class directly. A plain OpenRender() would come back to the
// override above, which calls this method, and never end.
void CameraFollowDrive::EnableCamera(bool enable) {
    if (enable) SceneCamera::OpenRender();
    else SceneCamera::CloseRender();
}

bool CameraFollowDrive::IsViewBlocked(const Vec3& from, const Vec3& target) const {
    const uint32_t mask = engine::Layers::Mask(GameLayers::DriveVehicle) | engine::Layers::Mask(GameLayers::Building);
    auto hit = engine::Physics::Raycast(from, (target - from).Normalized(), 9999, mask);
    // A ray that meets nothing counts as a clear view. Another vehicle in the way blocks it just
    // as a building does.
    if (!hit) return false;
    engine::Node* n = hit->node();
    return !(n && Target && n->IsChildOf(Target.get()));
}

// Places are tried from the most to the least wanted. With the default fields: 8 back and 8 up, 8
// back and 15 up, 1 back and 15 up. The last resort, 1 back and 4 up with its own stronger tilt,
// is taken without a ray.
Vec3 CameraFollowDrive::ChooseCandidate(const Vec3& t, const Vec3& f, float& tilt) const {
    tilt = ViewPointRotaOffset;
    const Vec3 up = Vec3::up();
    Vec3 p = t - f * DefaultDistance + up * DefaultHeight;
    if (!IsViewBlocked(p, t)) return p;
    p = t - f * DefaultDistance + up * MaxHeight;
    if (!IsViewBlocked(p, t)) return p;
    p = t - f * MinDistance + up * MaxHeight;
    if (!IsViewBlocked(p, t)) return p;
    tilt = ExtremeViewPointRotaOffset;
    return t - f * ExtremeDistance + up * ExtremeHeight;
}

void CameraFollowDrive::Shake(float strength) { _shake = std::max(_shake, engine::Mathf::Clamp01(strength)); }

void CameraFollowDrive::LateUpdate() {
    if (!Target || !VehicleController) return;
    const float dt = engine::Time::deltaTime();
    engine::Node& rig = *node();

    // Driven forwards or in reverse, the rig turns with the travel. Stopped, or rolling back off a wall it hit
    // (no reverse throttle), it comes round behind the nose, so a crash does not swing the view to the front.
    Vec3 d = Flatten(Target->forward());
    const float speed = VehicleController->speed();
    const bool reversing = speed < -MIN_CHECK_FOLLOW_SPEED && VehicleController->throttleInput() < 0;
    if ((speed > MIN_CHECK_FOLLOW_SPEED || reversing) && VehicleRigidbody)
        d = Flatten(VehicleRigidbody->velocity().Normalized());
    // A vehicle pointing straight up or down leaves no horizontal direction; the rig then keeps
    // its heading.
    if (d.SqrLength() > 1e-8f) {
        Quat from = Quat::LookRotation(rig.forward(), Vec3::up());
        // At speed 1 and a frame of 0.02 seconds, 2 percent of the remaining angle is closed. The
        // clamp keeps a long frame from swinging past the goal.
        rig.SetRotation(Quat::Slerp(from, Quat::LookRotation(d, Vec3::up()), engine::Mathf::Clamp01(FollowRotaLerpSpeed * dt)));
    }

    const Vec3 t = Target->position();
    float tilt = 0;
    const Vec3 p = ChooseCandidate(t, rig.forward(), tilt);
    const Vec3 glided = Vec3::Lerp(rig.position(), p, engine::Mathf::Clamp01(dt * FollowMoveLerpSpeed));
    // The glided place is checked, not the chosen one: the straight way between two clear places
    // may lead through a wall.
    rig.SetPosition(KeepClearOfWalls(t + Vec3::up() * FOCUS_HEIGHT, glided, CLEARANCE));

    if (!_camera) return;
    engine::Node& cam = *_camera->node();
    // The shake moves the camera inside the rig by less than its clearance, so it stays out of the walls too.
    Vec3 jolt;
    // A full shake swings 0.22 on each of two axes, at most 0.31 together against a clearance of
    // 0.45, and dies away in 0.4 seconds.
    if (_shake > 0) {
        _shakeTime += dt;
        const float a = SHAKE_AMPLITUDE * _shake;
        jolt = {a * std::sin(_shakeTime * 71.0f), a * std::sin(_shakeTime * 53.0f + 1.3f), 0};
        _shake = std::max(_shake - SHAKE_DECAY * dt, 0.0f);
    } else {
        _shakeTime = 0;
    }
    cam.SetLocalPosition(jolt);
    const Vec3 v = (t - cam.position()).Normalized();
    const Vec3 h = Flatten(v);
    if (h.SqrLength() < 1e-8f) return;  // straight above the vehicle: no horizontal reference to tilt about
    const float a = UnsignedAngle(v, h);
    const Vec3 r = (Quat::AngleAxis(90, Vec3::up()) * h).Normalized();
    // The tilt is a fraction of the look-down angle, and a negative one raises the view. Looking
    // down 45 degrees with -0.2 turns it up by 9, to 36 degrees; from 1 back and 4 up, about 76
    // degrees, -0.7 leaves about 23.
    const Vec3 wanted = Quat::AngleAxis(tilt * a, r) * v;
    Quat from = Quat::LookRotation(cam.forward(), Vec3::up());
    cam.SetRotation(Quat::Slerp(from, Quat::LookRotation(wanted, Vec3::up()), engine::Mathf::Clamp01(dt * ViewVerticalRotaLerpSpeed)));
}
