// UiScriptTargets.h -- lets scripted play find dialog widgets by "DialogClass/Node/Path" and aim a finger at them.
#pragma once
#include <string>
#include <vector>

#include "engine/input/ScriptTargets.h"

class UiScriptTargets : public engine::ScriptTargets {
public:
    engine::Node* Resolve(std::string_view path) override;
    std::optional<engine::Vec2> ScreenCenter(engine::Node& widget) override;
    engine::Node* TopmostAt(engine::Vec2 screenPoint) override;
    std::optional<Drag> ScrollIntoView(engine::Node& widget) override;
};

// Class names of the dialogs on screen, bottom to top: what a player sees, for the dump and the bot.
std::vector<std::string> VisibleDialogNames();
