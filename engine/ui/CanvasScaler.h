// CanvasScaler.h -- scales a canvas so that its reference resolution fits the screen.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    // 0: match the width, 1: match the height, between: a logarithmic blend of both.
    float matchWidthOrHeight = 0.5f;

    void Deserialize(const FieldReader& r) override;
    float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
