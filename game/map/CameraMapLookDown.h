// CameraMapLookDown.h -- the minimap's top view: centred on the vehicle, fixed to the world axes or turned with it.
#pragma once
#include "engine/core/Node.h"
#include "game/camera/SceneCamera.h"

class CameraMapLookDown : public SceneCamera {
public:
    engine::Ref<engine::Node> Target;
    bool FollowRota = false;

    static CameraMapLookDown* BuildBind(engine::Node& node);
    void Init();
    void SetFollowTarget(engine::Node* target) { Target = target; }
    // Off puts the view back on the world axes.
    void SetFollowRota(bool followRota);
    void LateUpdate() override;
};
