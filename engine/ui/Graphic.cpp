// Graphic.cpp -- colour fields and the tint cross-fade of UI graphics.
#include "engine/ui/Graphic.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"

namespace engine {

// Keeps a tint apart from the colour and fades it over time: CrossFadeColor records both ends and
// Update moves between them until the time is up.
void Graphic::Deserialize(const FieldReader& r) {
    r.Get("color", color);
    r.Get("raycastTarget", raycastTarget);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) to.a = tint_.a;
    if (duration <= 0) {
        tint_ = to;
        fading_ = false;
        return;
    }
    // Starts from the tint shown now, so a new fade interrupting another continues without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeTime_ = 0;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::Update() {
    if (!fading_) return;
    fadeTime_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = fadeTime_ / fadeDuration_;
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
}

}  // namespace engine
