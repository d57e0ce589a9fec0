// Image.cpp -- fields of the image widget.
#include "engine/ui/Image.h"

#include "engine/assets/Prefab.h"

namespace engine {
RD_REGISTER_COMPONENT(Image);

void Image::Deserialize(const FieldReader& r) {
    float f = fillAmount_;
    r.Get("fillAmount", f);
    SetFillAmount(f);
}
}  // namespace engine
