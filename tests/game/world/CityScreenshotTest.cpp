// CityScreenshotTest.cpp -- the game under Xvfb: the start screen at a show position and the chase view
// behind the ambulance show a city (sky, road, buildings, the ambulance's red cross), not an empty frame.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/render/ImageFile.h"
#include "tests/TestWorld.h"

namespace {
struct Shot {
    std::shared_ptr<engine::Texture2D> img;
    // RGB at (x, y) counted from the top-left, as a viewer reads the picture.
    std::array<int, 3> at(int x, int y) const {
        const int row = img->height() - 1 - y;
        const uint8_t* p = &img->pixels()[(static_cast<size_t>(row) * img->width() + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Distinct colours (to 5 bits a channel) on a coarse grid: an empty or flat frame has a handful.
    size_t Variety() const {
        std::set<int> colours;
        for (int y = 0; y < img->height(); y += 8)
            for (int x = 0; x < img->width(); x += 8) {
                auto c = at(x, y);
                colours.insert((c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3));
            }
        return colours.size();
    }
    // Pixels in the box that are a strong pure red (the ambulance's cross and band).
    int RedIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                auto c = at(x, y);
                n += c[0] > 170 && c[1] < 60 && c[2] < 60;  // brick walls stay below this
            }
        return n;
    }
};
}  // namespace

class CityScreenshotTest : public TestWorld {};

TEST_F(CityScreenshotTest, StartScreenAndChaseViewShowTheCityAndTheAmbulance) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::puts("skipped: xvfb-run is absent");
        GTEST_SKIP() << "xvfb-run is absent";
    }
    namespace fs = std::filesystem;
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "rescue-drive";
    const fs::path dir = dataDir() / "shots";
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json") << "{\"IsCompleteGuide\": 1}\n";  // no first-run guide over the view
    // Seed 3 parks the ambulance on the lake road; the chase view then looks east along it.
    // Conditions, not seconds: the start screen once shown and settled, the chase view once driving shows.
    std::ofstream(dir / "play.txt") << "wait-until dialogs StartDialog 120\nframes 60\nscreenshot "
                                    << (dir / "start.png").string()
                                    << "\ntap StartDialog/BtnStart\nwait-until dialogs ControlDialog 60\nframes 90\nscreenshot "
                                    << (dir / "chase.png").string() << "\n";
    const std::string cmd = "xvfb-run -a -s '-screen 0 1280x720x24' '" + game.string() + "' --seed 3 --data-dir '" +
                            (dir / "data").string() + "' --script '" + (dir / "play.txt").string() + "' > '" +
                            (dir / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "the game failed under Xvfb; see " << (dir / "log.txt");
    for (const char* name : {"start.png", "chase.png"}) {
        SCOPED_TRACE(name);
        std::string why;
        Shot s{engine::ImageFile::ReadPng(dir / name, why)};
        ASSERT_TRUE(s.img) << why;
        ASSERT_EQ(s.img->width(), 1280);
        EXPECT_GT(s.Variety(), 150u) << "too few colours for a city";
        // sky at the top of the frame somewhere: blue above green and red
        bool sky = false;
        for (int x = 0; x < 1280 && !sky; x += 16) {
            auto c = s.at(x, 4);
            sky = c[2] > 150 && c[2] > c[0] + 30;
        }
        EXPECT_TRUE(sky) << "no sky";
        // the ambulance in the middle of the picture, its red markings in view
        EXPECT_GT(s.RedIn(380, 150, 900, 520), 200) << "no ambulance in the middle";
    }
}
