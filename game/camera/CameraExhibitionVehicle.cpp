// CameraExhibitionVehicle.cpp -- orbit, tilt within limits, coasting and drift of the showroom camera.
#include "game/camera/CameraExhibitionVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "game/core/BuildBind.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

using engine::Quat;
using engine::Vec3;

// Keeps the previewed target at a chosen place in the picture while the rig node above it turns
// and drifts and the camera tilts. SetTarget places rig and camera, creates the render texture on
// first use and starts the drift; it reads TargetRadius and FrameSize, so these are set before it
// is called. Horizontal turns go to the rig's node, tilts to the camera's node. LateUpdate applies
// coasting, then drift, then the aim, which overwrites the camera's rotation, so the moves before
// it matter for where the camera stands.
CameraExhibitionVehicle* CameraExhibitionVehicle::BuildBind(engine::Node& root) { return BuildBindOn<CameraExhibitionVehicle>(root); }

void CameraExhibitionVehicle::Init() {
    if (!node()->parent()) node()->DontDestroyOnLoad();
    TakeCamera();
}

void CameraExhibitionVehicle::SetTarget(engine::Node* target, bool resetOriginalPos) {
    Target = target;
    // FitDistance returns 0 for a target without a radius, so VIEW_DIS is the least distance.
    ViewDis = std::max(VIEW_DIS, FitDistance());
    // A null target is stored as well: it stops LateUpdate and the tilt until another one is set.
    if (!target || !_camera) return;
    const Vec3 t = target->position();
    if (resetOriginalPos) {
        // The rig stands straight above the target, so turning it about the vertical carries the
        // camera round the target. With ViewDis 8 the camera starts at (-5.6, 4.8, 3.2) from it.
        OriginalPosition = t + Vec3(0, ViewDis, 0);
        node()->SetPosition(OriginalPosition);
        _camera->node()->SetPosition(t + InitDir * ViewDis);
    } else {
        // The angles stay; a target of another size may ask for another distance.
        const Vec3 away = _camera->node()->position() - t;
        // A camera 8 away that needs 10 has its offset scaled by 1.25. The lower bound keeps a
        // camera standing on the target from dividing by zero.
        _camera->node()->SetPosition(t + away * (ViewDis / std::max(away.Length(), 1e-4f)));
    }
    AimAtTarget();
    if (!_renderTexture) {
        _renderTexture = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height());
        _camera->targetTexture = _renderTexture;
    }
    OpenAutoFreeMove();
}

// A ball of radius R just fits a cone of half-angle a at distance R / sin(a); the cone is the
// narrower of the free height and free width. With a 60 degree field of view, a full frame and a
// wide picture, a is 30 degrees: radius 3 needs 6, radius 5 needs 10.
float CameraExhibitionVehicle::FitDistance() const {
    if (TargetRadius <= 0 || !_camera) return 0;
    const float tanV = std::tan(_camera->fieldOfView * 0.5f * engine::kDeg2Rad);
    const float halfFree = std::min(tanV * FrameSize.y, tanV * _camera->aspect() * FrameSize.x);
    return TargetRadius / std::sin(std::atan(halfFree));
}

Vec3 CameraExhibitionVehicle::AimPoint() const { return Target->position() + Vec3(0, TargetCenterHeight, 0); }

void CameraExhibitionVehicle::AimAtTarget() {
    engine::Node& cam = *_camera->node();
    const Vec3 toTarget = AimPoint() - cam.position();
    const float dist = toTarget.Length();
    if (dist < 1e-4f) return;
    const Vec3 d = toTarget / dist;
    // x and y are FramePoint on a plane one unit ahead of the camera, and n is the length of (x,
    // y, 1). A centred FramePoint gives x = y = 0 and n = 1, so the view direction is simply d.
    const float tanV = std::tan(_camera->fieldOfView * 0.5f * engine::kDeg2Rad);
    const float x = (FramePoint.x * 2 - 1) * tanV * _camera->aspect();
    const float y = (FramePoint.y * 2 - 1) * tanV;
    const float n = std::sqrt(x * x + y * y + 1);
    // The target lies along forward + x right + y up; right and up follow from forward, so a few rounds of
    // solving forward from the last ones settle it.
    Vec3 f = d;
    for (int i = 0; i < 8; ++i) {
        const Quat q = Quat::LookRotation(f);
        f = (d * n - q * Vec3::right() * x - q * Vec3::up() * y).Normalized();
    }
    cam.SetRotation(Quat::LookRotation(f));
}

float CameraExhibitionVehicle::CameraProjectAngle() const {
    if (!_camera) return 0;
    return -_camera->node()->forward().y * CAMERA_PROJECT_ANGLE_COFF;
}

void CameraExhibitionVehicle::RotaVerticalAngle(float rotaPercent) {
    if (!Target || !_camera) return;
    // The measure is the sine of the look-down angle scaled to 90, not an angle: the limits are turned into
    // angles before the requested tilt is clamped, so the measure really stays within them.
    auto angleOf = [](float measure) { return std::asin(std::clamp(measure / CAMERA_PROJECT_ANGLE_COFF, -1.0f, 1.0f)) * engine::kRad2Deg; };
    const float now = angleOf(CameraProjectAngle());
    // The bounds are relative to the present tilt. Measures 20 and 80 are about 12.8 and 62.7
    // degrees, so at 30 degrees the turn is held between -17.2 and +32.7. A camera already outside
    // the limits is brought back even by a request of 0.
    const float a = std::clamp(rotaPercent * -VERTICAL_ROTA_COFF, angleOf(CAMERA__PROJECT_ANGLE_MIN) - now,
                               angleOf(CAMERA__PROJECT_ANGLE_MAX) - now);
    engine::Node& cam = *_camera->node();
    const Vec3 pivot = Target->position();
    const Quat q = Quat::AngleAxis(a, cam.right());
    // Turning place and rotation by the same q about the target keeps the distance to it.
    cam.SetPositionAndRotation(pivot + q * (cam.position() - pivot), q * cam.rotation());
}

void CameraExhibitionVehicle::RotaHorzontialAngle(float rotaPercent) {
    node()->SetRotation(Quat::AngleAxis(rotaPercent * HORIZONTAL_ROTA_COFF, Vec3::up()) * node()->rotation());
}

void CameraExhibitionVehicle::OpenSlowActing() {
    IsOpenShowAct = true;
    _slowActLerpTime = 0;
}

void CameraExhibitionVehicle::OpenAutoFreeMove() {
    PickNextMovePos();
    IsOpenFreeMove = true;
}

// Spots lie in a square around OriginalPosition at its height, so the drift never adds up to a
// walk away from it.
void CameraExhibitionVehicle::PickNextMovePos() {
    NextMovePos = OriginalPosition + Vec3(engine::Random::Range(-FREE_MOVE_RANGE, FREE_MOVE_RANGE), 0,
                                          engine::Random::Range(-FREE_MOVE_RANGE, FREE_MOVE_RANGE));
}

void CameraExhibitionVehicle::LateUpdate() {
    if (!Target || !_camera) return;
    const float dt = engine::Time::deltaTime();
    bool drift = IsOpenFreeMove;
    if (IsOpenShowAct) {
        _slowActLerpTime += dt;
        const float t = engine::Mathf::Clamp01(_slowActLerpTime / SLOW_ACT_TIME);
        // The fraction is taken from what is left, not from the starting value: at 1.5 of 3
        // seconds half of the remainder goes. The fade starts gently and reaches exactly 0 once t
        // is 1.
        _slowActVerticalAnglePercent = engine::Mathf::Lerp(_slowActVerticalAnglePercent, 0, t);
        _slowActHorzontialAnglePercent = engine::Mathf::Lerp(_slowActHorzontialAnglePercent, 0, t);
        RotaVerticalAngle(_slowActVerticalAnglePercent);
        RotaHorzontialAngle(_slowActHorzontialAnglePercent);
        if (_slowActLerpTime > SLOW_ACT_TIME) IsOpenShowAct = false;
        if (_slowActVerticalAnglePercent >= SLOW_ACT_TO_FREE_MOVE || _slowActHorzontialAnglePercent >= SLOW_ACT_TO_FREE_MOVE)
            drift = false;
    }
    if (drift) {
        const Vec3 pos = node()->position();
        const float d = Vec3::Distance(pos, NextMovePos);
        // The smoothing time shrinks with the distance, 4 seconds at 1 unit and 2 at half a unit,
        // which keeps the drift's pace about even. A new spot is picked just short of arrival, so
        // the rig does not come to rest.
        node()->SetPosition(engine::Mathf::SmoothDamp(pos, NextMovePos, _freeMoveVelocity, d / FREE_MOVE_SPEED, dt));
        if (d < 0.1f) PickNextMovePos();
    }
    // Aimed after the move, so the frame holds in the picture of this very frame.
    AimAtTarget();
}
