// CameraMapFollow.h -- the minimap's 3D view: follows the vehicle on the ground plane and turns with its heading;
// a tower between it and the vehicle pulls it in rather than fill the map with a facade.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/camera/SceneCamera.h"

class CameraMapFollow : public SceneCamera {
public:
    engine::Ref<engine::Node> Target;

    static CameraMapFollow* BuildBind(engine::Node& node);
    void Init();
    void SetFollowTarget(engine::Node* target) { Target = target; }
    void LateUpdate() override;

private:
    engine::Vec3 _cameraRest;  // the camera's authored place on the rig
};
