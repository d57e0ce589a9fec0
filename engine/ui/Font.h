// Font.h -- a system font found through fontconfig, with a glyph atlas filled on demand (alpha coverage).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
    // Quad relative to the pen position on the baseline, in pixels (y up), and its atlas region.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Vec2 uvMin, uvMax;
    float advance = 0;
    bool valid = false;
};

class Font {
public:
    // The default UI font: Chinese and Latin.
    static constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";
    // The font of that family (cached for the run); null when fontconfig finds no file of it.
    static std::shared_ptr<Font> Get(const std::string& family);
    // The font file fontconfig picks for a family, or empty.
    static std::string FindFile(const std::string& family, int* faceIndex = nullptr);
    ~Font();

    // A glyph at a pixel size; baked into the atlas on first use.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    bool HasGlyph(uint32_t codepoint) const;
    // Line metrics at a pixel size.
    float Ascent(int pixelSize) const;
    float LineHeight(int pixelSize) const;
    float Kerning(uint32_t a, uint32_t b, int pixelSize) const;
    const Texture2D& atlas() const { return *atlas_; }

private:
    Font() = default;
    bool bake(uint32_t codepoint, int pixelSize, Glyph& g);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Texture2D> atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool fullReported_ = false;
};

}  // namespace engine
