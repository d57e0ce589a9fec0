// SceneCamera.cpp -- enabling, disabling and showing a scene camera; keeping it out of walls.
#include "game/camera/SceneCamera.h"

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/GameLayers.h"

// Shared handling for the scene cameras: switching the camera component on and off, showing the
// node, and placing helpers for derived classes. Rendering and visibility are separate switches,
// and the calls do nothing when the state already fits. TakeCamera has to run first, as without a
// camera the render calls have no effect.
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
    // CloseRender is virtual, so a derived class's own version runs here.
    CloseRender();
}

void SceneCamera::FollowOnGround(const engine::Node& target, bool turnWithTarget) {
    engine::Vec3 p = target.position();
    node()->SetPosition({p.x, 0, p.z});
    if (!turnWithTarget) return;
    engine::Vec3 f = target.forward();
    f.y = 0;
    // A target facing straight up or down gives no heading, and the rotation stays as it was.
    if (f.SqrLength() > 1e-8f) node()->SetRotation(engine::Quat::LookRotation(f, engine::Vec3::up()));
}

engine::Vec3 SceneCamera::KeepClearOfWalls(const engine::Vec3& focus, const engine::Vec3& wanted, float radius) {
    const engine::Vec3 path = wanted - focus;
    const float length = path.Length();
    if (length < 1e-4f) return wanted;
    const uint32_t mask = engine::Layers::Mask(GameLayers::Building) | engine::Layers::Mask(GameLayers::Ground);
    auto hit = engine::Physics::SphereCast(focus, radius, path, length, mask);
    // The hit distance is turned into a share of the path: a hit at 4 on a path of 10 puts the
    // camera 40 percent of the way out from the focus.
    return hit ? focus + path * (hit->distance / length) : wanted;
}
