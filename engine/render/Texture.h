// Texture.h -- textures as the renderer and the UI see them: CPU pixels (Texture2D) or a camera target.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GpuSlot.h"

namespace engine {

class TextureBase {
public:
    virtual ~TextureBase() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    // The renderer's handle (0 until uploaded / created); owned by the renderer.
    mutable uint32_t gpuHandle = 0;
    mutable GpuSlot gpu;  // renderer bookkeeping: frees the GPU side with the texture

protected:
    int width_ = 0, height_ = 0;
};

// RGBA8 pixels, row 0 at the bottom. Bump version() after changing pixels so the GPU copy is refreshed.
class Texture2D : public TextureBase {
public:
    Texture2D(int w, int h) : pixels_(static_cast<size_t>(w) * h * 4, 255) {
        width_ = w;
        height_ = h;
    }
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }
    mutable uint64_t uploadedVersion = 0;  // renderer bookkeeping
    bool filterPoint = false;
    bool repeat = true;
    // True when every texel that filtering reads for texture coordinates in [uvMin, uvMax] is opaque. A repeating
    // texture wraps and has mipmaps, so it is asked as a whole.
    bool OpaqueIn(float u0, float v0, float u1, float v1) const;

private:
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    // Counts of the texels not wholly opaque below and left of each corner, built on the first question.
    mutable std::vector<uint32_t> seeThrough_;
    mutable uint64_t seeThroughVersion_ = 0;
};

// A camera's render target; the renderer owns the GPU side.
class RenderTexture : public TextureBase {
public:
    RenderTexture(int w, int h) {
        width_ = w;
        height_ = h;
    }
    mutable uint32_t gpuFramebuffer = 0, gpuDepth = 0;
};

}  // namespace engine
