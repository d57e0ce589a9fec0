// RawImage.cpp -- the raw image's one textured quad.
#include "engine/ui/RawImage.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
RD_REGISTER_COMPONENT(RawImage);

void RawImage::Deserialize(const FieldReader& r) {
    Graphic::Deserialize(r);
    if (r.Has("uvRect")) {
        std::vector<float> v;
        r.Get("uvRect", v);
        if (v.size() != 4) throw Error("RawImage: uvRect must be [x, y, width, height]");
        uvRect = {v[0], v[1], v[2], v[3]};
    }
}

void RawImage::Populate(UiGeometry& g, const Rect& rect) {
    // Without a texture there is nothing to show; a plain rectangle would cover what lies below.
    if (!texture_) return;
    g.SetTexture(texture_.get(), false);
    g.AddQuad({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {uvRect.x, uvRect.y},
              {uvRect.x + uvRect.width, uvRect.y + uvRect.height}, drawColor());
}

}  // namespace engine
