// Texture.cpp -- which parts of a texture are opaque.
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Answers whether an area of the picture is wholly opaque from a summed-area table of its texels
// with alpha below 255. The table is rebuilt only when version_ has moved on, so pixels changed
// without MarkChanged are judged by the old counts; later questions cost four lookups.
bool Texture2D::OpaqueIn(float u0, float v0, float u1, float v1) const {
    const int w = width_, h = height_;
    if (w <= 0 || h <= 0) return false;
    const size_t stride = static_cast<size_t>(w) + 1;
    if (seeThroughVersion_ != version_) {
        // The extra row and column stay zero, so the sums at x = 0 or y = 0 need no special case.
        seeThrough_.assign(stride * (static_cast<size_t>(h) + 1), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t clear = pixels_[(static_cast<size_t>(y) * w + x) * 4 + 3] != 255 ? 1 : 0;
                seeThrough_[(y + 1) * stride + x + 1] = clear + seeThrough_[y * stride + x + 1] +
                                                        seeThrough_[(y + 1) * stride + x] - seeThrough_[y * stride + x];
            }
        seeThroughVersion_ = version_;
    }
    int x0 = 0, y0 = 0, x1 = w, y1 = h;
    if (!repeat) {
        // Bilinear filtering reads the texel beyond the one a coordinate falls in; the edge texel stands for
        // what lies outside.
        if (!(std::isfinite(u0) && std::isfinite(u1) && std::isfinite(v0) && std::isfinite(v1))) return false;
        auto lo = [](float a, float b, int n) {
            return static_cast<int>(std::clamp(std::floor(std::min(a, b) * static_cast<float>(n)) - 1, 0.0f, static_cast<float>(n - 1)));
        };
        auto hi = [](float a, float b, int n) {
            return static_cast<int>(std::clamp(std::ceil(std::max(a, b) * static_cast<float>(n)) + 1, 1.0f, static_cast<float>(n)));
        };
        // With n = 8, coordinates 0.25 to 0.5 give lo = 2 - 1 = 1 and hi = 4 + 1 = 5, so texels 1
        // to 4 are counted.
        x0 = lo(u0, u1, w), x1 = hi(u0, u1, w), y0 = lo(v0, v1, h), y1 = hi(v0, v1, h);
        if (x1 <= x0 || y1 <= y0) return false;
    }
    const auto at = [&](int x, int y) { return seeThrough_[static_cast<size_t>(y) * stride + x]; };
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
}

}  // namespace engine
