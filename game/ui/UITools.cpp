// UITools.cpp -- the presets' reference points and their matching.
#include "game/ui/UITools.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
using engine::Vec2;
// Reference points of the nine point presets, in the enumeration's order.
constexpr Vec2 kPoints[9] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
// Most of these repeat kPoints values under readable names, so that the stretch table below can be
// checked by eye. x runs from left 0 to right 1, y from bottom 0 to top 1.
constexpr Vec2 TopLeft{0, 1}, MidLeft{0, 0.5f}, BottomLeft{0, 0}, TopRight{1, 1}, MidRight{1, 0.5f}, BottomRight{1, 0},
    TopCenter{0.5f, 1}, BottomCenter{0.5f, 0};

// One stretching preset with its lower and upper anchor. Unlike a point preset, the two differ in
// at least one axis.
struct Stretch {
    AnchorPresets preset;
    Vec2 min, max;
};
// In the order GetAnchorPresets tests them.
constexpr Stretch kStretches[] = {
    {AnchorPresets::HorStretchTop, TopLeft, TopRight},
    {AnchorPresets::HorStretchMiddle, MidLeft, MidRight},
    {AnchorPresets::HorStretchBottom, BottomLeft, BottomRight},
    {AnchorPresets::VertStretchLeft, BottomLeft, TopLeft},
    {AnchorPresets::VertStretchCenter, BottomCenter, TopCenter},
    {AnchorPresets::VertStretchRight, BottomRight, TopRight},
    {AnchorPresets::StretchAll, BottomLeft, TopRight},
};
}  // namespace

std::shared_ptr<engine::Sprite> UITools::LoadSprite(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

std::shared_ptr<engine::Texture2D> UITools::LoadTexture2D(const std::string& path) {
    return engine::Resources::Load<engine::Texture2D>(path);
}

std::string UITools::SetTxtColor(const std::string& color, const std::string& txtContent) {
    return "<color=" + color + ">" + txtContent + "</color>";
}

// Presets 0 to 8 are used directly as an index into kPoints, so the enumeration and that table
// must keep the same order.
void UITools::SetAnchor(engine::RectTransform& rt, AnchorPresets preset, float offsetX, float offSetY) {
    rt.anchoredPosition = {offsetX, offSetY};
    int i = static_cast<int>(preset);
    if (i >= 0 && i < 9) {
        rt.anchorMin = rt.anchorMax = kPoints[i];
        return;
    }
    // A preset found in neither table changes the position set above and nothing else.
    for (auto& s : kStretches)
        if (s.preset == preset) {
            rt.anchorMin = s.min;
            rt.anchorMax = s.max;
        }
}

// A value outside 0 to 8 leaves the pivot as it was.
void UITools::SetPivot(engine::RectTransform& rt, PivotPresets preset) {
    int i = static_cast<int>(preset);
    if (i >= 0 && i < 9) rt.pivot = kPoints[i];
}

// Reverses SetAnchor by comparing both anchors with the tables. For example, min (0, 0) with max
// (0, 1) matches no single point, since both would have to be equal, and is then found as
// VertStretchLeft.
AnchorPresets UITools::GetAnchorPresets(const engine::RectTransform& rt) {
    for (int i = 0; i < 9; ++i)
        if (rt.anchorMin == kPoints[i] && rt.anchorMax == kPoints[i]) return static_cast<AnchorPresets>(i);
    for (auto& s : kStretches)
        if (rt.anchorMin == s.min && rt.anchorMax == s.max) return s.preset;
    // Custom anchors end here too, so this result does not prove that the rectangle is centred.
    return AnchorPresets::MiddleCenter;
}

PivotPresets UITools::GetPivotPresets(const engine::RectTransform& rt) {
    for (int i = 0; i < 9; ++i)
        if (rt.pivot == kPoints[i]) return static_cast<PivotPresets>(i);
    return PivotPresets::MiddleCenter;
}

// Changes only opacity and touch blocking; the node's active state is not touched. A null group is
// ignored.
void UITools::SetGroupShown(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
}
