// CameraMapFollow.h -- the minimap's 3D view: follows the vehicle on the ground plane and turns with its heading.
#pragma once
#include "game/camera/SceneCamera.h"

class CameraMapFollow : public SceneCamera {
public:
    engine::Ref<engine::Node> Target;

    static CameraMapFollow* BuildBind(engine::Node& node);
    void Init();
    void SetFollowTarget(engine::Node* target) { Target = target; }
    void LateUpdate() override;
};
