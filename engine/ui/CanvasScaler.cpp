// CanvasScaler.cpp -- the scale that fits the reference resolution to the screen.
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/Prefab.h"

namespace engine {
// Computes a canvas's scale by comparing the screen with a reference resolution.
RD_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Deserialize(const FieldReader& r) {
    r.Get("referenceResolution", referenceResolution);
    r.Get("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(float w, float h) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    // Twice the reference width and half its height give logs 1 and -1; a blend of 0.5 yields 0,
    // so scale 1.
    return std::exp2(lw + (lh - lw) * Mathf::Clamp01(matchWidthOrHeight));
}

}  // namespace engine
