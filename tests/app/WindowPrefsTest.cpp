// WindowPrefsTest.cpp -- the window's size in the settings store: the default until the player resizes, then
// the size left, kept across runs; an unchanged window leaves the store as it was.
#include <gtest/gtest.h>

#include "app/WindowPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/TestWorld.h"

using app::WindowPrefs;
using engine::PlayerPrefs;
using engine::WindowSize;

class WindowPrefsTest : public TestWorld {};

TEST_F(WindowPrefsTest, TheSizeLeftIsTheNextRunsSize) {
    EXPECT_EQ(WindowPrefs::Load(), (WindowSize{1280, 720}));
    // Opened fitted to a small display and left so: nothing is stored, a bigger display gets the default.
    WindowPrefs::Remember({1024, 576}, {1024, 576});
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "prefs.json"));
    // Resized by the player: kept on disk for the next run.
    WindowPrefs::Remember({1280, 720}, {1500, 800});
    PlayerPrefs::Unload();
    EXPECT_EQ(WindowPrefs::Load(), (WindowSize{1500, 800}));
    // A run without a window keeps what was stored.
    WindowPrefs::Remember({}, {});
    PlayerPrefs::Unload();
    EXPECT_EQ(WindowPrefs::Load(), (WindowSize{1500, 800}));
}
