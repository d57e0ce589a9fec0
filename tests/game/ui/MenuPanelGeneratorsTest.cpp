// MenuPanelGeneratorsTest.cpp -- the garage, settings and city-map panels, clips and icons are exactly what
// their generators in tools/ make today.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/TestWorld.h"

namespace fs = std::filesystem;

class MenuPanelGeneratorsTest : public TestWorld {};

TEST_F(MenuPanelGeneratorsTest, CommittedPanelsAreReproducedByteForByte) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is absent";
    const fs::path repo = RD_SOURCE_DIR;
    const fs::path out = dataDir() / "regen";
    fs::create_directories(out);
    for (const char* g : {"tools/garage/gen_garage_panels.py", "tools/settings/gen_settings_panels.py", "tools/map/gen_map_panel.py"}) {
        // RD_ASSETS_OUT sends the output to the temporary folder, so the committed assets stay as
        // they are for the comparison, and the other variable keeps Python from leaving cache
        // folders beside the scripts.
        const std::string cmd = "PYTHONDONTWRITEBYTECODE=1 RD_ASSETS_OUT='" + out.string() + "' python3 '" + (repo / g).string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << g;
    }
    auto contents = [](const fs::path& p) {
        // Binary mode keeps line endings as they are on disk, which a byte comparison needs.
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    int compared = 0;
    // The walk starts from what was generated, so the total at the end is what notices a file that
    // a generator no longer writes.
    for (auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out);
        ASSERT_TRUE(fs::exists(repo / "assets" / rel)) << rel << " is generated but not committed";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole files.
        EXPECT_TRUE(contents(e.path()) == contents(repo / "assets" / rel)) << rel << " differs from its generator's output";
        ++compared;
    }
    // Three upgrade icons, two clips, the pip and six panels.
    EXPECT_EQ(compared, 12);
}
