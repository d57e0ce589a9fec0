// Image.h -- a UI image: sprite or colour, drawn simple, sliced or filled with a fill amount.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// Fields in asset files: "color", "raycastTarget" (Graphic), "sprite": "UI/RoundRect" (resource path),
//   "imageType": "Simple" | "Sliced" | "Filled", "fillMethod": "Horizontal" | "Radial360", "fillOrigin": 0,
//   "fillClockwise": true, "fillAmount": 1.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    // The editor's numbering; Vertical and the partial radials are not drawn by this toolkit.
    enum class FillMethod { Horizontal = 0, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    // Read from the field "imageType" in asset files: "type" names the component there.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // A UI image never tiles: its texture is clamped at the edges (so edges do not bleed in from the far side).
    void SetSprite(std::shared_ptr<Sprite> s);

    void Deserialize(const FieldReader& r) override;
    void Populate(UiGeometry& g, const Rect& rect) override;

private:
    void populateSliced(UiGeometry& g, const Rect& rect, const Color& c);
    void populateRadial(UiGeometry& g, const Rect& rect, const Color& c);

    float fillAmount_ = 1;
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
