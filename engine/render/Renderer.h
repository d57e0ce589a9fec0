// Renderer.h -- draws the frame: render-texture cameras, then the other cameras by depth, then the UI.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Mesh.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/SpritePass.h"
#include "engine/render/StaticBatches.h"

namespace engine {

class Camera;
class Material;
class UiDrawList;

// The part of a view above the horizon, where the sky is lighter than the horizon's colour: the corners (in
// normalised device coordinates, as a convex polygon) of the view's square cut where the view ray is level.
// Returns their count, 0 when the whole view looks level or down.
int SkyAboveHorizon(const Mat4& invViewProj, Vec2 out[5]);

// Needs a current OpenGL 3.3 core context for its whole life.
class Renderer {
public:
    struct Stats {
        // staticBatchesDrawn counts the draws of static geometry (a cell of a batch, or a run of far cells);
        // culled, the static cells and moving renderers left out.
        // occluded, the part of culled hidden behind occluders.
        int cameras = 0, drawCalls = 0, staticBatchesDrawn = 0, renderersDrawn = 0, culled = 0, occluded = 0;
        float scale = 1;  // of the 3D view drawn to the window
        // Fragment shader runs of the 3D view and of the UI, in frames drawn with CountFragments on (else -1).
        // llvmpipe counts a fragment before its early depth test: sceneShaded, the 3D view's fragments that
        // passed the test, is the part really shaded.
        long long sceneFragments = -1, uiFragments = -1, sceneShaded = -1;
        // The 3D view's vertex shader runs, its triangles set up, and those of them left after clipping.
        long long sceneVertices = -1, sceneTriangles = -1, sceneTrianglesKept = -1;
    };
    bool Init(std::string& whyNot);
    ~Renderer();
    // Draws into the default framebuffer of the given size (the window's drawable): the cameras that draw to
    // the window at the resolution's scale (below 1 into an offscreen target, stretched), then the UI at full size.
    void RenderFrame(int width, int height);
    DynamicResolution& resolution() { return resolution_; }
    const Stats& stats() const { return stats_; }
    // Counts fragment shader runs into the stats where the driver can: a measuring aid, as reading the count
    // back waits for the frame's rasterising.
    void CountFragments(bool on) { countFragments_ = on; }
    const StaticBatches& staticBatches() const { return statics_; }

    // A moving renderer whose bounds' half-diagonal is under kSmallRadius (m) is drawn only within kSmallReach (m).
    static constexpr float kSmallRadius = 1.5f, kSmallReach = 160;
    // Beyond this distance (m) from the camera a block of static geometry draws its neighbouring cells at once.
    static constexpr float kMergeReach = 160;

private:
    struct Draw {
        Mesh* mesh;
        const Material* material;
        const Mat4* model;  // null: world-space vertices
        Mesh::SubMesh sub;
        float distance;
    };
    // The UI batch that lays a camera's picture over the whole window, a texel a pixel, untinted, of a camera
    // that clears it opaque (the start screen's view of the vehicle), with that camera; -1 when there is none.
    int windowPicture(const UiDrawList& ui, int width, int height, Camera*& camera) const;
    // Into its target texture, or (intoWindow, or without one) into the window's framebuffer of the given size.
    void drawCamera(Camera& cam, bool intoWindow, uint32_t windowFramebuffer, int windowW, int windowH);
    // The offscreen target of a scaled 3D view, as large as the window so a new scale needs no new storage.
    uint32_t sceneTarget(int width, int height);
    void clear(const Camera& cam);
    // The opaque UI's rects above the window's picture (batch `picture`), in the 3D view's pixels (viewW by viewH
    // for a window width by height), and their depth set nearest in the window's camera's viewport after its
    // clear: the depth test turns away every fragment there, which the UI would cover anyway.
    void gatherUiCovers(const UiDrawList& ui, int picture, int width, int height, int viewW, int viewH);
    void coverUi(int x, int y, int w, int h);
    void drawSky(const Mat4& viewProj);
    // pixelsHigh: of the picture the camera draws.
    void collect(const Camera& cam, const Mat4& viewProj, float pixelsHigh);
    void setFrameUniforms(const Camera& cam, const Mat4& viewProj);
    void drawList(std::vector<Draw>& list);

    GpuCache cache_;
    // The surface program's variants, by these bits.
    static constexpr int kTextured = 1, kDoubleSided = 2, kSurfaceVariants = 4;
    GlProgram surface_[kSurfaceVariants], sky_;
    SpritePass sprites_;
    StaticBatches statics_;
    OcclusionBuffer occlusion_;
    uint32_t skyVao_ = 0;
    DynamicResolution resolution_;
    uint32_t sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneW_ = 0, sceneH_ = 0;
    bool countFragments_ = false;
    // Indices drawn between flushes of the software rasteriser (see drawList).
    static constexpr uint32_t kFlushIndices = 24000;
    uint32_t unflushedIndices_ = 0;
    // The 3D view's counts (its fragments, passed samples, vertices, triangles in and kept), then the UI's fragments.
    static constexpr int kQueries = 6;
    uint32_t queries_[kQueries] = {};
    struct SurfaceUniforms {
        int model, normalMat, viewProj, color, tex, tiling, lit, emission, sunDir, sunColor, ambient, cameraPos, fogMode,
            fogColor, fogParams, offset;
    } u_[kSurfaceVariants]{};
    // The material values each surface program holds (none before its first draw).
    struct MaterialUniforms {
        Color color, emission;
        Vec2 tiling, offset;
        bool lit;
        bool operator==(const MaterialUniforms&) const = default;
    };
    std::optional<MaterialUniforms> sent_[kSurfaceVariants];
    int skyInvViewProj_ = -1, skySky_ = -1, skyHorizon_ = -1, skyCorners_ = -1;
    std::vector<Camera*> cameras_;
    std::vector<Draw> opaque_, transparent_;
    struct PixelRect {
        int x, y, w, h;
    };
    std::vector<PixelRect> uiCovers_;
    Stats stats_;
};

}  // namespace engine
