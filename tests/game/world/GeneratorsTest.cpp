// GeneratorsTest.cpp -- the committed assets are exactly what the generators in tools/ make today.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "tests/TestWorld.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps newline bytes as stored, which a byte-for-byte comparison needs. A file that
// cannot be opened reads as an empty string.
std::string contents(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The files tools/README.md lists under its hand-written heading, relative to assets/.
std::set<fs::path> handWrittenFiles(const fs::path& readme) {
    const std::string text = contents(readme);
    const size_t at = text.find("## Hand-written files in generated folders");
    std::set<fs::path> out;
    // Without the heading the set is empty, and the test reports that as a failure of its own.
    if (at == std::string::npos) return out;
    // The section ends at the next second-level heading. When it is the last one, find returns
    // npos, and substr cuts the oversized count at the end of the text.
    const std::string section = text.substr(at, text.find("\n## ", at + 1) - at);
    static const std::regex path("`assets/([^`]+)`");
    // The capture leaves out the assets/ prefix, so `assets/a/b.json` in backticks becomes
    // a/b.json, the same form fs::relative gives below.
    for (std::sregex_iterator m(section.begin(), section.end(), path), end; m != end; ++m) out.insert((*m)[1].str());
    return out;
}
}  // namespace

class GeneratorsTest : public TestWorld {};

TEST_F(GeneratorsTest, RegeneratingIntoAnEmptyTreeReproducesEveryCommittedAssetByteForByte) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is absent";
    const fs::path repo = RD_SOURCE_DIR;
    const fs::path out = dataDir() / "regen";
    // Files left from an earlier run would count as generated, so the output folder must not exist
    // yet.
    ASSERT_FALSE(fs::exists(out));
    const std::string cmd = "python3 '" + (repo / "tools/generate.py").string() + "' --out '" + out.string() + "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::set<fs::path> generated;
    for (auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out);
        generated.insert(rel);
        // Checked before the comparison, because a missing committed file would read as empty
        // there.
        ASSERT_TRUE(fs::exists(repo / "assets" / rel)) << rel << " is generated but not committed";
        // Comparing inside EXPECT_TRUE keeps whole file contents out of the failure message.
        EXPECT_TRUE(contents(e.path()) == contents(repo / "assets" / rel)) << rel << " differs from its generator's output";
    }
    EXPECT_GT(generated.size(), 200u);
    const std::set<fs::path> handWritten = handWrittenFiles(repo / "tools/README.md");
    EXPECT_FALSE(handWritten.empty()) << "tools/README.md lists no hand-written files";
    for (auto& e : fs::recursive_directory_iterator(repo / "assets")) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), repo / "assets");
        // Each committed file must be in exactly one of the two sets: listed by hand or generated.
        if (handWritten.count(rel))
            EXPECT_FALSE(generated.count(rel)) << rel << " is listed as hand-written in tools/README.md, yet a generator makes it";
        else
            EXPECT_TRUE(generated.count(rel)) << rel << " is committed but no generator makes it (list it in tools/README.md if hand-written)";
    }
}
