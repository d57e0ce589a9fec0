// CameraMapFollow.cpp -- the 3D minimap rig follows and turns with the vehicle.
#include "game/map/CameraMapFollow.h"

#include "engine/core/Node.h"
#include "game/core/BuildBind.h"

CameraMapFollow* CameraMapFollow::BuildBind(engine::Node& node) { return BuildBindOn<CameraMapFollow>(node); }

void CameraMapFollow::Init() {
    TakeCamera();
    SetVisble(false);
}

void CameraMapFollow::LateUpdate() {
    if (Target) FollowOnGround(*Target, true);
}
