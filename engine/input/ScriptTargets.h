// ScriptTargets.h -- how scripted play finds a widget by path and where a finger must go to hit it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Node;

// Installed by the UI layer; without one, scripts cannot tap.
class ScriptTargets {
public:
    virtual ~ScriptTargets() = default;
    // "ControlDialog/BtnGas": a dialog's class name, then a node path under its panel.
    virtual Node* Resolve(std::string_view path) = 0;
    // Centre of the widget in screen pixels (origin bottom-left), if it is on screen.
    virtual std::optional<Vec2> ScreenCenter(Node& widget) = 0;
    // The topmost raycast target at a screen point, or null.
    virtual Node* TopmostAt(Vec2 screenPoint) = 0;
    // A finger drag (from, to in screen pixels) that scrolls a widget lying outside its scroll view towards
    // the view's middle; none when the widget is in view or in no scroll view. One drag may not be enough.
    struct Drag {
        Vec2 from, to;
    };
    virtual std::optional<Drag> ScrollIntoView(Node&) { return std::nullopt; }

    static void Install(ScriptTargets* t);
    static ScriptTargets* Get();
};

}  // namespace engine
