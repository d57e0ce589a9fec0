// SceneCamera.h -- the common part of the game's scene cameras: the camera it drives, rendering and visibility.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/camera/ICamera.h"

namespace engine {
class Node;
}

class SceneCamera : public engine::Component, public ICamera {
public:
    engine::Camera* Camera() const override { return _camera.get(); }
    // Enables the camera component (only when it is off).
    void OpenRender() override;
    void CloseRender() override;
    // Activates or deactivates the whole node, only when its state differs.
    void SetVisble(bool isVisble) override;

protected:
    // The camera on this node, else the first one below it; it starts disabled.
    void TakeCamera();
    // Stands over the target on the ground plane, turned with its heading when asked.
    void FollowOnGround(const engine::Node& target, bool turnWithTarget);
    // The wanted camera place pulled towards `focus` until a sphere of `radius` there touches no building, wall or
    // ground on the way: a camera is never inside, or behind, the geometry that would hide what it looks at.
    static engine::Vec3 KeepClearOfWalls(const engine::Vec3& focus, const engine::Vec3& wanted, float radius);

    engine::Ref<engine::Camera> _camera;
};
