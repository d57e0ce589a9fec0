// SceneCamera.cpp -- enabling, disabling and showing a scene camera.
#include "game/camera/SceneCamera.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

// Switches a scene camera at two levels: OpenRender and CloseRender touch just the camera
// component, SetVisble the whole node. TakeCamera must run first, since without a camera the
// render calls do nothing.
void SceneCamera::OpenRender() {
    if (_camera && !_camera->enabled()) _camera->SetEnabled(true);
}

void SceneCamera::CloseRender() {
    if (_camera && _camera->enabled()) _camera->SetEnabled(false);
}

void SceneCamera::SetVisble(bool isVisble) {
    if (node()->activeSelf() != isVisble) node()->SetActive(isVisble);
}

void SceneCamera::TakeCamera() {
    _camera = node()->GetComponentInChildren<engine::Camera>(true);
    CloseRender();
}

void SceneCamera::FollowOnGround(const engine::Node& target, bool turnWithTarget) {
    engine::Vec3 p = target.position();
    // Height is fixed at 0, whatever the target's own height.
    node()->SetPosition({p.x, 0, p.z});
    if (!turnWithTarget) return;
    engine::Vec3 f = target.forward();
    f.y = 0;
    // A target facing straight up or down leaves no heading once y is dropped, so the node keeps
    // its previous rotation.
    if (f.SqrLength() > 1e-8f) node()->SetRotation(engine::Quat::LookRotation(f, engine::Vec3::up()));
}
