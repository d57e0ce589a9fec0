// CameraMapLookDown.cpp -- the top-view minimap rig: follows the vehicle, turning with it only when asked.
#include "game/map/CameraMapLookDown.h"

#include "engine/core/Node.h"
#include "game/core/BuildBind.h"

CameraMapLookDown* CameraMapLookDown::BuildBind(engine::Node& node) { return BuildBindOn<CameraMapLookDown>(node); }

void CameraMapLookDown::Init() {
    TakeCamera();
    SetVisble(false);
    SetFollowRota(false);
}

void CameraMapLookDown::SetFollowRota(bool followRota) {
    FollowRota = followRota;
    if (!FollowRota) node()->SetEulerAngles({0, 0, 0});
}

void CameraMapLookDown::LateUpdate() {
    if (Target) FollowOnGround(*Target, FollowRota);
}
