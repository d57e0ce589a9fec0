// Sprite.h -- a rectangle of a texture with nine-slice borders, as UI images use it.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Resources::Load<Sprite>(path) gives the whole of "<path>.png", or what "<path>.sprite.json" describes:
//   { "texture": "UI/Atlas", "rect": [x, y, w, h] (pixels, origin bottom-left; default the whole texture),
//     "border": [left, bottom, right, top] (pixels, for sliced drawing), "pivot": [x, y] (0..1) }
class Sprite {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;      // pixels in the texture
    Vec4 border;    // left, bottom, right, top in pixels
    Vec2 pivot{0.5f, 0.5f};

    // The rect as texture coordinates (0..1).
    Rect uvRect() const;
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> t);
};

}  // namespace engine
