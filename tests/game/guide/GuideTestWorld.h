// GuideTestWorld.h -- taps as a player makes them (through the event system, refused when the widget is hidden
// or covered) and waits on game state, for the guide's tests.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptTargets.h"
#include "tests/TestWorld.h"

class GuideTestWorld : public TestWorld {
protected:
    // "PlotDialog/BtnNext": an empty string when the tap went through, otherwise why it could not.
    std::string TapPath(const std::string& path) {
        engine::ScriptTargets* targets = engine::ScriptTargets::Get();
        engine::Node* widget = targets ? targets->Resolve(path) : nullptr;
        if (!widget) return path + ": no such widget";
        if (!widget->activeInHierarchy()) return path + ": hidden";
        auto centre = targets->ScreenCenter(*widget);
        if (!centre) return path + ": off screen";
        engine::Node* top = targets->TopmostAt(*centre);
        if (!top || !top->IsChildOf(widget)) return path + ": covered by " + (top ? top->Path() : std::string("nothing"));
        engine::Input::FeedTouchDown(0, *centre);
        Step();
        engine::Input::FeedTouchUp(0, *centre);
        Step();
        return "";
    }
    // Runs frames until pred holds, at most maxSeconds of game time; true when it came to hold.
    bool WaitUntil(const std::function<bool()>& pred, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
};
