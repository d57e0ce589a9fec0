// Graphic.h -- base of everything the UI draws (image, raw image, text): colour, tint fades, raycast target.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class UiGeometry;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void Deserialize(const FieldReader& r) override;
    void Update() override;

    // Fades the tint (multiplied onto the colour) towards target over duration seconds; 0 is instant.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    const Color& tint() const { return tint_; }
    Color drawColor() const { return color * tint_; }

    // Writes the graphic's triangles in its rect space.
    virtual void Populate(UiGeometry&, const Rect&) {}

private:
    Color tint_ = Color::white(), fadeFrom_, fadeTo_;
    float fadeTime_ = 0, fadeDuration_ = 0;
    bool fading_ = false, fadeUnscaled_ = true;
};

// A component beside a graphic that edits its vertices after they are built (colour effects).
class UiMeshModifier {
public:
    virtual ~UiMeshModifier() = default;
    virtual void ModifyMesh(UiVertex* begin, UiVertex* end) = 0;
};

}  // namespace engine
