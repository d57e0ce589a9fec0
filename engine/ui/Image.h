// Image.h -- a UI image: sprite or colour, drawn simple, sliced or filled with a fill amount.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Image : public Component {
public:
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    void Deserialize(const FieldReader& r) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
