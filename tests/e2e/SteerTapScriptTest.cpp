// SteerTapScriptTest.cpp -- plays tests/e2e/steer_taps.txt twice in the real game, headless: key taps of 0.15,
// 0.27 and 0.5 s at about 50 km/h, each followed by the same tap the other way. A short tap is a small correction,
// a longer one turns more, the mirror tap turns back about as much, and both runs end every tap on the same heading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/PlayScript.h"

namespace {
// The heading (degrees) at each dump of one run in a fresh data dir.
std::vector<float> Headings(int run) {
    const auto data =
        std::filesystem::temp_directory_path() / ("rd-steer-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(run));
    std::filesystem::remove_all(data);
    std::vector<float> headings;
    for (const auto& d : PlayScript(data, RD_SOURCE_DIR "/tests/e2e/steer_taps.txt")) {
        EXPECT_EQ(d.value("gear", ""), "D");
        headings.push_back(d.value("vehicleHeading", 1e9f));
    }
    std::filesystem::remove_all(data);
    return headings;
}
}  // namespace

TEST(SteerTapScriptTest, TapsTurnByTheirLengthTheMirrorTapTurnsBackAndTheSameScriptGivesTheSameHeadings) {
    const std::vector<float> first = Headings(1), second = Headings(2);
    ASSERT_EQ(first.size(), 7u);
    ASSERT_EQ(second.size(), first.size());
    EXPECT_NEAR(first[0], 0, 0.05f) << "straight before the first tap";
    // Per tap length: the turn of the right tap and of the left one after it.
    const char* lengths[] = {"0.15", "0.27", "0.5"};
    float previous = 0;
    for (int k = 0; k < 3; ++k) {
        const float right = first[2 * k + 1] - first[2 * k], left = first[2 * k + 2] - first[2 * k + 1];
        std::printf("a %s s tap turns %.2f deg right, then %.2f deg back left\n", lengths[k], right, -left);
        EXPECT_GT(right, previous) << "a longer tap turns more";
        EXPECT_GT(-left, right * 0.6f) << "the mirror tap turns back about as much";
        EXPECT_LT(-left, right * 1.4f);
        previous = right;
    }
    EXPECT_GT(first[1] - first[0], 0.5f) << "the shortest tap still steers";
    EXPECT_LT(first[1] - first[0], 4.0f) << "a short tap is a small correction";
    EXPECT_LT(first[5] - first[4], 25.0f);
    float apart = 0;
    for (size_t i = 0; i < first.size(); ++i) apart = std::max(apart, std::fabs(first[i] - second[i]));
    EXPECT_LT(apart, 0.5f) << "the same script, another heading";
    std::printf("two runs of the script end their taps at most %.3f deg apart\n", apart);
}
