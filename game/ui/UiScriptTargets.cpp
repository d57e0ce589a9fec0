// UiScriptTargets.cpp -- the installed script targets and the dump's "dialogs" and "screenTexts" keys.
#include "game/ui/UiScriptTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialogCore.h"
#include "game/ui/UIContent.h"
#include "game/ui/UIManager.h"

// Connects scripted play and the debug dump to the dialogs held by UIManager. A path is cut at its
// first slash: the class name selects the dialog, and the rest is searched below its panel, or the
// panel itself is the result when there is no slash. The widget found can then be turned into a
// screen point to aim at, and the topmost node at a point can be queried. A static initializer
// installs the single target object and registers the dump key.
engine::Node* UiScriptTargets::Resolve(std::string_view path) {
    size_t slash = path.find('/');
    UIDialogType type;
    if (!UIContent::DialogTypeOfClass(path.substr(0, slash), type)) return nullptr;
    IBaseDialog* d = UIManager::Instance()->GetDialog(type);
    engine::Node* panel = d ? d->PanelGo() : nullptr;
    if (!panel || slash == std::string_view::npos) return panel;
    return panel->Find(path.substr(slash + 1));
}

std::optional<engine::Vec2> UiScriptTargets::ScreenCenter(engine::Node& widget) {
    auto* rt = widget.GetComponent<engine::RectTransform>();
    // A widget without a rectangle or canvas has no screen position to aim at.
    if (!rt || !rt->canvas()) return std::nullopt;
    engine::Vec2 c = rt->ScreenCenter();
    // A centre exactly on the screen edge still counts; beyond it there is nothing to touch.
    if (c.x < 0 || c.y < 0 || c.x > engine::Screen::width() || c.y > engine::Screen::height()) return std::nullopt;
    return c;
}

engine::Node* UiScriptTargets::TopmostAt(engine::Vec2 p) { return engine::EventSystem::RaycastTop(p); }

namespace {
// Lowest and highest screen y of a rectangle.
std::pair<float, float> screenSpanY(engine::RectTransform& rt) {
    engine::Vec2 c[4];
    rt.GetScreenCorners(c);
    float lo = c[0].y, hi = c[0].y;
    for (auto& p : c) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    return {lo, hi};
}
}  // namespace

std::optional<engine::ScriptTargets::Drag> UiScriptTargets::ScrollIntoView(engine::Node& widget) {
    auto* target = widget.GetComponent<engine::RectTransform>();
    if (!target) return std::nullopt;
    for (engine::Node* n = widget.parent(); n; n = n->parent()) {
        auto* scroll = n->GetComponent<engine::ScrollRect>();
        if (!scroll || !scroll->vertical || !scroll->content() || !widget.IsChildOf(scroll->content()->node())) continue;
        auto [viewLo, viewHi] = screenSpanY(*scroll->viewport());
        auto [contentLo, contentHi] = screenSpanY(*scroll->content());
        auto [lo, hi] = screenSpanY(*target);
        // In view when the whole widget is inside the view, or the view lies inside a widget taller than it.
        if ((lo >= viewLo && hi <= viewHi) || (lo <= viewLo && hi >= viewHi)) return std::nullopt;
        const float viewMid = (viewLo + viewHi) * 0.5f, viewH = viewHi - viewLo;
        float dy = viewMid - (lo + hi) * 0.5f;
        // Not past the content's ends, where the elastic edge would pull it back; at most most of the view at once.
        dy = std::clamp(dy, std::min(0.0f, viewHi - contentHi), std::max(0.0f, viewLo - contentLo));
        dy = std::clamp(dy, -0.8f * viewH, 0.8f * viewH);
        if (std::fabs(dy) < 1.0f) return std::nullopt;
        auto c = scroll->viewport()->ScreenCenter();
        return Drag{{c.x, viewMid - dy * 0.5f}, {c.x, viewMid + dy * 0.5f}};
    }
    return std::nullopt;
}

std::vector<std::string> VisibleDialogNames() {
    std::vector<std::string> names;
    if (!UIManager::Exists()) return names;
    std::vector<std::pair<int, std::string>> shown;
    for (IBaseDialog* d : UIManager::Instance()->Dialogs())
        if (d->IsVisble() && d->PanelGo()) shown.emplace_back(d->SiblingIndex(), UIContent::DialogClassName(d->DialogType()));
    std::sort(shown.begin(), shown.end());
    for (auto& [i, name] : shown) names.push_back(name);
    return names;
}

namespace {
UiScriptTargets g_targets;

// Every non-empty text a player can see: active, and not faded out by its colour or a canvas group above it.
void CollectShownTexts(engine::Node& n, float alpha, nlohmann::json& out) {
    if (!n.activeSelf()) return;
    if (auto* group = n.GetComponent<engine::CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0.01f) return;
    if (auto* t = n.GetComponent<engine::Text>(); t && t->enabled() && !t->text().empty() && t->color.a * alpha > 0.01f)
        out.push_back(t->text());
    for (size_t i = 0; i < n.childCount(); ++i) CollectShownTexts(*n.child(i), alpha, out);
}

const bool kInstalled = [] {
    engine::ScriptTargets::Install(&g_targets);
    // Visible dialogs by class name, bottom to top.
    engine::DebugState::Register("dialogs", [](nlohmann::json& out) { out["dialogs"] = VisibleDialogNames(); });
    engine::DebugState::Register("screenTexts", [](nlohmann::json& out) {
        nlohmann::json list = nlohmann::json::array();
        if (UIManager::Exists() && UIManager::Instance()->CanvasNode()) CollectShownTexts(*UIManager::Instance()->CanvasNode(), 1, list);
        out["screenTexts"] = list;
    });
    return true;
}();
}  // namespace
