// GeneratorsTest.cpp -- the world's generated assets are exactly what their generators in tools/ make today.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/TestWorld.h"

namespace fs = std::filesystem;

namespace {
std::string contents(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
}  // namespace

class GeneratorsTest : public TestWorld {};

TEST_F(GeneratorsTest, CommittedWorldAssetsAreReproducedByteForByteAndNothingElseLingers) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is absent";
    const fs::path repo = RD_SOURCE_DIR;
    const fs::path out = dataDir() / "regen";
    fs::create_directories(out);
    for (const char* g : {"tools/textures/gen_textures.py", "tools/sounds/gen_sounds.py", "tools/city/gen_city.py",
                          "tools/city/gen_vehicles.py", "tools/city/gen_props.py", "tools/mission/gen_mission_parts.py",
                          "tools/mission/gen_mission_panels.py", "tools/minigame/gen_medical_panel.py",
                          "tools/mission/gen_endless_panels.py", "tools/guide/gen_guide_panels.py"}) {
        const std::string cmd = "RD_ASSETS_OUT='" + out.string() + "' python3 '" + (repo / g).string() + "' > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << g;
    }
    int compared = 0;
    for (auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out);
        ASSERT_TRUE(fs::exists(repo / "assets" / rel)) << rel << " is generated but not committed";
        EXPECT_TRUE(contents(e.path()) == contents(repo / "assets" / rel)) << rel << " differs from its generator's output";
        ++compared;
    }
    EXPECT_GT(compared, 150);
    // In the generated folders, every file comes from a generator (the road grid is their input).
    for (const char* dir : {"Texture", "Sound", "City", "Vehicle", "JobPrefab", "TaskPrefab", "Prop", "Camera", "Fx"})
        for (auto& e : fs::recursive_directory_iterator(repo / "assets" / dir)) {
            const fs::path rel = fs::relative(e.path(), repo / "assets");
            if (e.is_regular_file() && rel != fs::path("City/RoadGrid.json")) {
                EXPECT_TRUE(fs::exists(out / rel)) << rel << " is committed but no generator makes it";
            }
        }
}
