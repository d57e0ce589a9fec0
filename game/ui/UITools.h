// UITools.h -- resource helpers, colour markup, and anchor and pivot presets of UI rectangles.
#pragma once
#include <memory>
#include <string>

#include "game/ui/AnchorPresets.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Sprite;
class Texture2D;
}  // namespace engine

class UITools {
public:
    // Null when the resource is absent.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
    static std::shared_ptr<engine::Texture2D> LoadTexture2D(const std::string& path);
    // "<color=" + color + ">" + txtContent + "</color>"
    static std::string SetTxtColor(const std::string& color, const std::string& txtContent);
    // Anchored position (offsetX, offSetY), then the preset's anchors (BottomStretch keeps the anchors).
    static void SetAnchor(engine::RectTransform& rt, AnchorPresets preset, float offsetX = 0, float offSetY = 0);
    static void SetPivot(engine::RectTransform& rt, PivotPresets preset);
    static AnchorPresets GetAnchorPresets(const engine::RectTransform& rt);
    static PivotPresets GetPivotPresets(const engine::RectTransform& rt);
    // A dialog's canvas group seen and taking touches, or invisible and letting them through.
    static void SetGroupShown(engine::CanvasGroup* group, bool shown);
};
