// CameraChooseVehicle.cpp -- drift: a smoothed glide to random goals in a square around where the camera was put.
#include "game/camera/CameraChooseVehicle.h"

#include "engine/core/Node.h"
#include "game/core/BuildBind.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using engine::Vec3;

// Drifts a camera around the spot where it stood when rendering was opened. OpenRender stores that
// spot and picks a first goal; LateUpdate glides towards the goal and draws a new one on arrival,
// until the drift is closed.
CameraChooseVehicle* CameraChooseVehicle::BuildBind(engine::Node& root) { return BuildBindOn<CameraChooseVehicle>(root); }

void CameraChooseVehicle::Init() {
    if (!node()->parent()) node()->DontDestroyOnLoad();
    TakeCamera();
}

void CameraChooseVehicle::SetTargetTexture(const std::shared_ptr<engine::RenderTexture>& texture) {
    if (_camera) _camera->targetTexture = texture;
}

void CameraChooseVehicle::OpenRender() {
    // Must be stored before the drift starts, because goals are picked around it.
    _originalPosition = node()->position();
    SceneCamera::OpenRender();
    OpenAutoFreeMove();
}

void CameraChooseVehicle::OpenAutoFreeMove() {
    PickNextMovePos();
    _isOpenAutoMove = true;
}

void CameraChooseVehicle::PickNextMovePos() {
    // The goal keeps the original height and lies at most 1 away on x and on z.
    _nextMovePos = _originalPosition + Vec3(engine::Random::Range(-AUTO_MOVE_RANGE, AUTO_MOVE_RANGE), 0,
                                            engine::Random::Range(-AUTO_MOVE_RANGE, AUTO_MOVE_RANGE));
}

void CameraChooseVehicle::LateUpdate() {
    if (!_isOpenAutoMove) return;
    const Vec3 pos = node()->position();
    const float d = Vec3::Distance(pos, _nextMovePos);
    // The smoothing time follows the remaining distance: 1 unit gives 4 seconds, 0.5 gives 2.
    node()->SetPosition(engine::Mathf::SmoothDamp(pos, _nextMovePos, _autoMoveVelocity, d / AUTO_MOVE_SPEED,
                                                  engine::Time::deltaTime()));
    if (d < 0.1f) PickNextMovePos();
}
