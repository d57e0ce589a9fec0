// WindowPrefs.h -- the window's size kept in the settings store between runs.
#pragma once
#include "engine/platform/BackendFactory.h"

namespace app {

struct WindowPrefs {
    static constexpr const char* kWidthKey = "WindowWidth";
    static constexpr const char* kHeightKey = "WindowHeight";

    // The size to open with: the stored one, or the default when none is stored. (The window fits it to the
    // display it opens on.)
    static engine::WindowSize Load();
    // Keeps the size the player left the window at, when it is not the one it opened with.
    static void Remember(engine::WindowSize opened, engine::WindowSize now);
};

}  // namespace app
