// WindowPrefs.cpp -- reads and writes the window's size in prefs.json.
#include "app/WindowPrefs.h"

#include "engine/platform/PlayerPrefs.h"

namespace app {

engine::WindowSize WindowPrefs::Load() {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(kWidthKey) || !PlayerPrefs::HasKey(kHeightKey))
        return {engine::WindowOptions::kDefaultWidth, engine::WindowOptions::kDefaultHeight};
    return {PlayerPrefs::GetInt(kWidthKey), PlayerPrefs::GetInt(kHeightKey)};
}

void WindowPrefs::Remember(engine::WindowSize opened, engine::WindowSize now) {
    // No window (or one never shown) has nothing to keep; an unchanged one leaves the store as it was.
    if (now.width <= 0 || now.height <= 0 || now == opened) return;
    engine::PlayerPrefs::SetInt(kWidthKey, now.width);
    engine::PlayerPrefs::SetInt(kHeightKey, now.height);
    engine::PlayerPrefs::Save();
}

}  // namespace app
