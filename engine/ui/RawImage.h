// RawImage.h -- a UI rectangle showing a whole texture, usually a camera's render texture.
#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Fields in asset files: "color", "raycastTarget", "uvRect": [x, y, w, h]; the texture is set by code.
class RawImage : public Graphic {
public:
    Rect uvRect{0, 0, 1, 1};
    const std::shared_ptr<TextureBase>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<TextureBase> t) { texture_ = std::move(t); }

    void Deserialize(const FieldReader& r) override;
    void Populate(UiGeometry& g, const Rect& rect) override;

private:
    std::shared_ptr<TextureBase> texture_;
};

}  // namespace engine
