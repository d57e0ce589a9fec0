// CameraChooseVehicle.h -- the start screen's camera: renders the parked vehicle and drifts gently about its spot.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "game/camera/SceneCamera.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

class CameraChooseVehicle : public SceneCamera {
public:
    static constexpr float AUTO_MOVE_RANGE = 1;
    static constexpr float AUTO_MOVE_SPEED = 0.25f;

    static CameraChooseVehicle* BuildBind(engine::Node& root);
    void Init();

    void SetTargetTexture(const std::shared_ptr<engine::RenderTexture>& texture);
    // Starts rendering and drifting around the place the camera stands now.
    void OpenRender() override;
    void OpenAutoFreeMove();
    void CloseAutoFreeMove() { _isOpenAutoMove = false; }
    bool IsOpenAutoMove() const { return _isOpenAutoMove; }

    void LateUpdate() override;

private:
    void PickNextMovePos();

    engine::Vec3 _originalPosition;
    bool _isOpenAutoMove = false;
    engine::Vec3 _nextMovePos;
    engine::Vec3 _autoMoveVelocity;
};
