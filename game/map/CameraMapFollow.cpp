// CameraMapFollow.cpp -- the 3D minimap rig follows and turns with the vehicle.
#include "game/map/CameraMapFollow.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/core/BuildBind.h"

// Moves the minimap's 3D rig with the vehicle. Init records the camera's local place once; each
// LateUpdate moves the rig first, then places the camera from that record.
CameraMapFollow* CameraMapFollow::BuildBind(engine::Node& node) { return BuildBindOn<CameraMapFollow>(node); }

void CameraMapFollow::Init() {
    TakeCamera();
    if (_camera) _cameraRest = _camera->node()->localPosition();
    SetVisble(false);
}

void CameraMapFollow::LateUpdate() {
    if (!Target) return;
    FollowOnGround(*Target, true);
    if (!_camera) return;
    engine::Node& cam = *_camera->node();
    const engine::Vec3 focus = Target->position() + engine::Vec3::up() * 2.0f;
    // Starting from the recorded place, not the current one, lets the camera return after a wall
    // has pulled it in.
    cam.SetPosition(KeepClearOfWalls(focus, node()->TransformPoint(_cameraRest), 1.0f));
}
