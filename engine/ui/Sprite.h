// Sprite.h -- a region of a texture with slicing borders; loaded from "<path>.png" or a "<path>.sprite.json" shape.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A generated sprite file describes its pixels instead of holding them:
//   { "shape": "roundRect", "size": [64, 64], "radius": 16, "outline": 0 }  (white, slicing borders = radius)
//   { "shape": "circle", "size": [64, 64] }
//   { "shape": "glyph", "font": "FontAwesome", "code": "f0f9", "size": 96 }  (an icon from an icon font)
// Optional "border": [left, bottom, right, top] in pixels overrides the slicing borders.
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect uv{0, 0, 1, 1};  // region of the texture, 0..1
    Vec2 size;            // pixels
    Vec4 border;          // left, bottom, right, top in pixels
    std::string path;

    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Resources::Load<Sprite>(path) uses this; null when neither file exists.
    static std::shared_ptr<Sprite> LoadFromFiles(const std::string& path);
};

}  // namespace engine
