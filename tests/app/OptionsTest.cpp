// OptionsTest.cpp -- the command line: values that are missing, malformed or empty are errors naming the flag.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Builds the argc and argv that main would receive, with the program name in front. The list is
// taken by value because it is changed here and ParseOptions gets writable pointers into it.
std::optional<app::Options> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "rescue-drive");
    // The pointers are collected after the insert, which may move the strings and leave earlier
    // pointers dangling.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}
}  // namespace

// Messages are compared in full, so a change of wording in ParseOptions has to be made here too.
TEST(OptionsTest, BadValuesAreErrorsNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        const char* want;
    } cases[] = {
        {{"--data-dir", ""}, "--data-dir needs a path, not an empty text"},
        {{"--script", ""}, "--script needs a path, not an empty text"},
        {{"--assets", ""}, "--assets needs a path, not an empty text"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number >= 0, not '-1'"},
        {{"--seed", "7x"}, "--seed needs a whole number >= 0, not '7x'"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--autoplay", "ten"}, "--autoplay needs a whole number >= 0, not 'ten'"},
        {{"--autoplay", "--script", "s.txt"}, "--autoplay and --script both give the input; choose one"},
        {{"--render-scale", "0.4"}, "--render-scale needs auto or a scale from 0.5 to 1, not '0.4'"},
        {{"--render-scale", "1.5"}, "--render-scale needs auto or a scale from 0.5 to 1, not '1.5'"},
        {{"--render-scale", "0.7x"}, "--render-scale needs auto or a scale from 0.5 to 1, not '0.7x'"},
        {{"--render-scale", ""}, "--render-scale needs auto or a scale from 0.5 to 1, not ''"},
    };
    for (auto& c : cases) {
        // A fresh string per case keeps one case's message from satisfying the next.
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.want);
    }
    std::string error;
    auto o = parse({"--data-dir", "d", "--frames", "3", "--script", "s.txt"}, error);
    // Stops the test on an empty result, which must not be dereferenced below.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->frames, 3);
    EXPECT_EQ(o->scriptFile, "s.txt");
    // Without the flag the minutes stay empty, which differs from the default given by a bare
    // --autoplay.
    EXPECT_FALSE(o->autoplayMinutes);
    // The minutes are optional: a flag after --autoplay is not read as them.
    o = parse({"--autoplay", "--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplayMinutes, app::Options::kDefaultAutoplayMinutes);
    EXPECT_TRUE(o->headless);
    o = parse({"--autoplay", "25"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplayMinutes, 25.0);
    // An absent flag leaves the scale empty, while "auto" below sets it to 0, a value outside the
    // accepted 0.5 to 1.
    EXPECT_FALSE(o->renderScale);
    o = parse({"--render-scale", "auto"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->renderScale, 0.0f);
    o = parse({"--render-scale", "0.75"}, error);
    ASSERT_TRUE(o) << error;
    // 0.75 is exact in binary, so plain equality holds.
    EXPECT_EQ(o->renderScale, 0.75f);
}
