// LoadingScreenShotTest.cpp -- the real game under Xvfb: the loading screen shows its bar and its texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/ImageFile.h"
#include "tests/TestWorld.h"

namespace {
class LoadingScreenShot : public TestWorld {};

// Pixels of the shot in a box (x, y from the bottom) that satisfy pred.
template <class P>
int count(const engine::Texture2D& t, int x0, int y0, int x1, int y1, P pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
            if (pred(p[0], p[1], p[2])) ++n;
        }
    return n;
}
}  // namespace

TEST_F(LoadingScreenShot, BarAndChineseTextsAreOnScreenThenTheCity) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is absent";
    std::filesystem::create_directories(dataDir());
    auto shot = dataDir() / "loading.png";
    auto cityShot = dataDir() / "city.png";
    auto script = dataDir() / "shots.txt";
    // Conditions, not seconds: a slow machine takes longer to load, not a different picture.
    std::ofstream(script) << "wait-until scene 1 60\nframes 60\nscreenshot " << shot.string()
                          << "\nwait-until dialogs StartDialog 120\nframes 5\nscreenshot " << cityShot.string() << "\n";
    std::string cmd = "xvfb-run -a -s '-screen 0 1280x720x24' '" RD_BINARY_DIR "/rescue-drive' --data-dir '" +
                      (dataDir() / "data").string() + "' --script '" + script.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::string why;
    auto tex = engine::ImageFile::ReadPng(shot, why);
    ASSERT_TRUE(tex) << why;
    ASSERT_EQ(tex->width(), 1280);
    // The bar's fill is blue from its left end; a second after boot it has started to fill.
    auto blue = [](int r, int g, int b) { return b > 200 && r < 120 && g > 100 && g < 170; };
    EXPECT_GT(count(*tex, 280, 245, 1000, 255, blue), 20);
    // "加载中" above the bar and the tip near the bottom are light strokes on the dark background.
    auto light = [](int r, int g, int b) { return r > 180 && g > 180 && b > 180; };
    EXPECT_GT(count(*tex, 580, 300, 700, 340, light), 100);
    EXPECT_GT(count(*tex, 400, 70, 880, 100, light), 200);
    EXPECT_EQ(count(*tex, 0, 0, 1280, 720, [](int r, int g, int b) { return r + g + b == 0; }), 0);

    // The city's first frames: the loading screen's dark blue is gone from most of the screen.
    auto city = engine::ImageFile::ReadPng(cityShot, why);
    ASSERT_TRUE(city) << why;
    auto loadingBlue = [](int r, int g, int b) { return r < 40 && g < 50 && b > 30 && b < 110; };
    EXPECT_GT(count(*tex, 0, 0, 1280, 720, loadingBlue), 1280 * 720 / 2);
    EXPECT_LT(count(*city, 0, 0, 1280, 720, loadingBlue), 1280 * 720 / 4);
}
