// CameraExhibitionVehicle.h -- the garage's showroom camera: orbits the previewed vehicle, turned by a finger,
// coasting to a stop after a flick and drifting when left alone.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/camera/SceneCamera.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

class CameraExhibitionVehicle : public SceneCamera {
public:
    static constexpr float VIEW_DIS = 8;
    static constexpr float FREE_MOVE_RANGE = 1;
    static constexpr float FREE_MOVE_SPEED = 0.25f;
    static constexpr float SLOW_ACT_TIME = 3;
    static constexpr float SLOW_ACT_PERCENT_COFF = 2;
    static constexpr float CAMERA_PROJECT_ANGLE_COFF = 90;
    static constexpr float CAMERA__PROJECT_ANGLE_MAX = 80;
    static constexpr float CAMERA__PROJECT_ANGLE_MIN = 20;
    static constexpr float VERTICAL_ROTA_COFF = 90;
    static constexpr float HORIZONTAL_ROTA_COFF = 360;
    static constexpr float SLOW_ACT_TO_FREE_MOVE = 0.1f;

    engine::Ref<engine::Node> Target;
    float ViewDis = VIEW_DIS;
    engine::Vec3 InitDir{-0.7f, 0.6f, 0.4f};
    engine::Vec3 OriginalPosition;
    engine::Vec3 NextMovePos;
    bool IsOpenFreeMove = false;
    bool IsOpenShowAct = false;
    // The part of its view the page leaves free (centre and size, 0 to 1 from the bottom left), and the
    // target's size: the camera keeps the target's centre at FramePoint and stands back past VIEW_DIS until
    // a ball of TargetRadius fits in FrameSize.
    engine::Vec2 FramePoint{0.5f, 0.5f};
    engine::Vec2 FrameSize{1, 1};
    float TargetRadius = 0;
    float TargetCenterHeight = 0;  // the target's centre above its node

    static CameraExhibitionVehicle* BuildBind(engine::Node& root);
    void Init();

    void SetTarget(engine::Node* target, bool resetOriginalPos);
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

    // Turns by fractions of the screen: a full height tilts 90 degrees, a full width orbits 360.
    void RotaVerticalAngle(float rotaPercent);
    void RotaHorzontialAngle(float rotaPercent);
    void SetVercitalSlowActAngle(float rotaPercent) { _slowActVerticalAnglePercent = rotaPercent * SLOW_ACT_PERCENT_COFF; }
    void SetHorzontialSlowActAngle(float rotaPercent) { _slowActHorzontialAnglePercent = rotaPercent * SLOW_ACT_PERCENT_COFF; }
    void OpenSlowActing();
    void CloseSlowActing() { IsOpenShowAct = false; }
    void OpenAutoFreeMove();
    void CloseAutoFreeMove() { IsOpenFreeMove = false; }
    // How steeply the camera looks down: 90 straight down, 0 level.
    float CameraProjectAngle() const;

    void LateUpdate() override;

private:
    void PickNextMovePos();
    engine::Vec3 AimPoint() const;
    // Turns the camera, horizon level, so the target's centre sits at FramePoint.
    void AimAtTarget();
    float FitDistance() const;

    std::shared_ptr<engine::RenderTexture> _renderTexture;
    engine::Vec3 _freeMoveVelocity;
    float _slowActVerticalAnglePercent = 0;
    float _slowActHorzontialAnglePercent = 0;
    float _slowActLerpTime = 0;
};
