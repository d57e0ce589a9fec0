// CameraMapAll.h -- the full city map's camera: fixed over the map area, drawing the whole city from above.
#pragma once
#include "game/camera/SceneCamera.h"

class CameraMapAll : public SceneCamera {
public:
    static CameraMapAll* BuildBind(engine::Node& node);
    void Init();
};
