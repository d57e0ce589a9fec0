// OcclusionBuffer.h -- a small software depth buffer of the big solid things in a camera's view (buildings),
// against which a box is tested before it is drawn: from a street, most of the city lies behind its facades,
// and a software rasteriser spends its main thread on every triangle sent, seen or not.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class OcclusionBuffer {
public:
    // Pixels of the buffer, whatever the view's size (its error is at most one of them, at occluders' edges).
    static constexpr int kWidth = 256, kHeight = 144;
    // Tiles of kTile by kTile pixels keep the farthest occluder depth under them, so a test reads few pixels.
    static constexpr int kTile = 8;

    // Starts a view through a view-projection matrix (OpenGL clip space): nothing hides anything.
    void Begin(const Mat4& viewProj);
    // Draws a solid box (a box in a node's space, carried by its transform; the eye in that space) in as an
    // occluder. A box the eye is inside hides nothing.
    void AddBox(const Bounds& local, const Mat4& model, const Vec3& eyeLocal);
    // Ends the occluders: the tests that follow read them.
    void Finish();
    // True only when every pixel a world box may cover lies behind an occluder.
    bool Hides(const Bounds& world) const;
    bool empty() const { return !any_; }

private:
    void rasterize(const Vec4& a, const Vec4& b, const Vec4& c);
    void fill(const Vec3& a, const Vec3& b, const Vec3& c);

    static constexpr int kTilesX = kWidth / kTile, kTilesY = kHeight / kTile;
    Mat4 viewProj_;
    bool any_ = false;
    // Normalised device depth (-1 near, 1 far) of the nearest occluder at each pixel, taken at the pixel's
    // farthest corner so that anything behind it is behind over the whole pixel; 2 where there is none.
    std::vector<float> depth_ = std::vector<float>(static_cast<size_t>(kWidth * kHeight), 2.0f);
    std::vector<float> tileFar_ = std::vector<float>(static_cast<size_t>(kTilesX * kTilesY), 2.0f);
};

}  // namespace engine
