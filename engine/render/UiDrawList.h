// UiDrawList.h -- the UI's geometry for one frame, in screen pixels (origin bottom-left), drawn after the cameras.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct UiVertex {
    float x, y;    // screen pixels
    float u, v;    // texture coordinates (0..1)
    uint32_t rgba; // 0xAABBGGRR (little-endian RGBA bytes)
};

struct UiBatch {
    const TextureBase* texture = nullptr;  // null: plain colour
    uint32_t firstIndex = 0, indexCount = 0;
    bool alphaTexture = false;              // texture holds coverage in its alpha only (glyph atlas)
    Rect clip{0, 0, 0, 0};                  // scissor in screen pixels; width 0 = none
};

// A screen rect that an opaque quad of the UI covers whole: the 3D view under it is never seen.
struct UiCover {
    Rect rect;
    size_t batch = 0;                       // the batch the quad is drawn in
    const TextureBase* picture = nullptr;   // a camera's picture, opaque only if that camera clears opaque
};

class UiDrawList {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    std::vector<UiCover> covers;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        covers.clear();
    }
    // The list the UI fills in the render phase (order 100) and the renderer draws (order 200).
    static UiDrawList& Frame() {
        static UiDrawList list;
        return list;
    }
};

}  // namespace engine
