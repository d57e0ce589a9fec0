// UiScriptTargets.cpp -- the installed script targets and the dump's "dialogs" key.
#include "game/ui/UiScriptTargets.h"

#include <algorithm>

#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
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
UiScriptTargets g_targets;

const bool kInstalled = [] {
    engine::ScriptTargets::Install(&g_targets);
    // Visible dialogs by class name, bottom to top.
    engine::DebugState::Register("dialogs", [](nlohmann::json& out) {
        // Asking first keeps the dump from calling Instance() when there is no manager; the key is
        // then an empty array.
        if (!UIManager::Exists()) {
            out["dialogs"] = nlohmann::json::array();
            return;
        }
        std::vector<std::pair<int, std::string>> shown;
        for (IBaseDialog* d : UIManager::Instance()->Dialogs())
            if (d->IsVisble() && d->PanelGo()) shown.emplace_back(d->SiblingIndex(), UIContent::DialogClassName(d->DialogType()));
        // Pairs sort by sibling index first and by name on a tie, so (2, "B") and (0, "A") are
        // listed as A, B.
        std::sort(shown.begin(), shown.end());
        nlohmann::json list = nlohmann::json::array();
        for (auto& [i, name] : shown) list.push_back(name);
        out["dialogs"] = list;
    });
    return true;
}();
}  // namespace
