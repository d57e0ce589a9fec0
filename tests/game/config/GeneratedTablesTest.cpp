// GeneratedTablesTest.cpp -- the committed tables are exactly what the generator writes (nobody edits them by hand).
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/FileIO.h"

// Runs the Python table generator into a temporary folder and compares each file it writes with
// the committed one of the same name.
TEST(GeneratedTables, MatchTheirGenerator) {
    namespace fs = std::filesystem;
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "skipped: no python3";
    fs::path out = fs::temp_directory_path() / ("rd-tables-" + std::to_string(::getpid()));
    // Leftovers from an earlier run with the same process id would be compared and counted too.
    fs::remove_all(out);
    std::string cmd = "python3 " RD_SOURCE_DIR "/tools/content/make_tables.py --out " + out.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int compared = 0;
    for (auto& e : fs::directory_iterator(out)) {
        auto committed = engine::FileIO::ReadAll(fs::path(RD_SOURCE_DIR "/assets/ConfigTable") / e.path().filename());
        EXPECT_EQ(committed, engine::FileIO::ReadAll(e.path())) << e.path().filename();
        ++compared;
    }
    // Keeps a generator that writes too few files from passing; change it when a table is added.
    EXPECT_EQ(compared, 17);
    fs::remove_all(out);
}
