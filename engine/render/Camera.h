// Camera.h -- a view into the scene: projection, culling mask, clear, draw order and an optional render target.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Fields in asset files:
//   "orthographic": false, "fieldOfView": 60 (vertical, degrees), "orthographicSize": 5 (half height),
//   "near": 0.3, "far": 1000,
//   "cullingMask": ["Default", "Building"] | "Everything" | "Nothing"   layers drawn (default everything),
//   "clearFlags": "SolidColor" | "Skybox" | "Depth" | "Nothing",   Skybox clears to the sky gradient
//   "backgroundColor": [r,g,b,a], "depth": 0 (lower draws first),
//   "rect": [x, y, w, h]   viewport as fractions of the target (default the whole),
//   "targetTexture": { "width": 256, "height": 256 }   draw into a render texture instead of the screen
//   "renderInterval": 1   a render-texture camera draws every Nth frame, its texture keeping the picture between
class Camera : public Component, public ActiveSet<Camera> {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    bool orthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    uint32_t cullingMask = Layers::AllMask;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;
    Rect rect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> targetTexture;
    // A small picture of a slow view (the minimap) needs no fresh image every frame: drawn every Nth frame,
    // counted from its last picture, and at once into a target it has not drawn into yet.
    int renderInterval = 1;

    // Whether its clear leaves every pixel opaque (the sky, or a solid colour of full alpha): its picture hides
    // what lies under it.
    bool ClearsOpaque() const {
        return clearFlags == ClearFlags::Skybox || (clearFlags == ClearFlags::SolidColor && backgroundColor.a >= 1);
    }
    // Pixel size of what the camera draws into (its target texture, else the screen) times its rect.
    Rect pixelRect() const;
    float aspect() const;
    Mat4 worldToCameraMatrix() const;  // view space: x right, y up, z forward
    Mat4 projectionMatrix() const;     // OpenGL clip space
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Draw ranges (MeshRenderer::drawFrom, drawTo) are set for a 60 degree view 720 pixels tall. The distance
    // at which that view shows things as large as this one does at a distance, drawing pixelsHigh pixels:
    // longer for a small or wide picture (the minimap), the same everywhere for an orthographic one.
    float DrawRangeDistance(float distance, float pixelsHigh) const;

    // Screen pixels (origin bottom-left) with z the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;  // 0..1 across the camera's rect
    // The world point at screen pixel (x, y) and distance z in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    void SetTargetTexture(int width, int height);
    // Whether a render-texture camera draws in this frame by its interval; RenderedIn records that it did.
    // Frames are counted, not timed, so a replay draws the same frames.
    bool DueToRender(int64_t frame) const;
    void RenderedIn(int64_t frame);
    // The enabled camera tagged "MainCamera" (lowest depth first), or null.
    static Camera* main();
    // Enabled cameras on active nodes, in no particular order.
    static const std::vector<Camera*>& allCameras() { return items(); }

    void OnEnable() override { JoinActiveSet(); }
    void OnDisable() override { LeaveActiveSet(); }
    void Deserialize(const FieldReader& r) override;

private:
    int64_t renderedFrame_ = 0;
    std::weak_ptr<RenderTexture> renderedInto_;
};

}  // namespace engine
