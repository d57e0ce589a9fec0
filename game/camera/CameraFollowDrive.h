// CameraFollowDrive.h -- the chase camera: a rig that follows the vehicle's travel, rises or closes in when a
// building hides the vehicle, never enters a wall, settles behind a stopped vehicle and shakes on a crash.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/camera/SceneCamera.h"

namespace engine {
class Node;
class Rigidbody;
class VehicleController;
}  // namespace engine
class CameraViewConfigContent;

class CameraFollowDrive : public SceneCamera {
public:
    static constexpr float MIN_CHECK_FOLLOW_SPEED = 0.2f;
    // Where the walls are checked from: above the vehicle's floor, inside its body, clear of the street's kerbs.
    static constexpr float FOCUS_HEIGHT = 1.6f;
    // The camera is kept this far from any wall (more than its near plane, so no wall is cut open on screen).
    static constexpr float CLEARANCE = 0.45f;
    // Metres the camera swings at the strongest shake, and how fast a shake dies away (per second).
    static constexpr float SHAKE_AMPLITUDE = 0.22f;
    static constexpr float SHAKE_DECAY = 2.5f;

    engine::Ref<engine::Node> Target;
    engine::Ref<engine::Rigidbody> VehicleRigidbody;
    engine::Ref<engine::VehicleController> VehicleController;
    float MinDistance = 1;
    float DefaultDistance = 8;
    float MaxHeight = 15;
    float DefaultHeight = 8;
    float ViewPointRotaOffset = -0.2f;
    float FollowRotaLerpSpeed = 1;
    float ViewVerticalRotaLerpSpeed = 2;
    float FollowMoveLerpSpeed = 1;
    float ExtremeDistance = 1;
    float ExtremeHeight = 4;
    float ExtremeViewPointRotaOffset = -0.7f;

    static CameraFollowDrive* BuildBind(engine::Node& root);
    void Init();

    void ChangeTarget(engine::VehicleController* vehicle, const CameraViewConfigContent& config);
    void SetViewConfig(const CameraViewConfigContent& config);
    void InitCameraPosition();
    void ResetCameraPosToLookVehicle();

    // Rendering comes with the audio listener: the player hears from where the chase camera is.
    void OpenRender() override;
    void CloseRender() override;
    void EnableCamera(bool enable);

    // A jolt of the view, 0 .. 1 (a crash's strength); a stronger one replaces a weaker one still running.
    void Shake(float strength);
    float ShakeStrength() const { return _shake; }

    void LateUpdate() override;

private:
    // Where the rig should go this frame, and the view tilt that goes with it.
    engine::Vec3 ChooseCandidate(const engine::Vec3& target, const engine::Vec3& forward, float& tilt) const;
    // True when the first thing a ray from `from` to the vehicle meets is not the vehicle.
    bool IsViewBlocked(const engine::Vec3& from, const engine::Vec3& target) const;

    float _shake = 0, _shakeTime = 0;
};
