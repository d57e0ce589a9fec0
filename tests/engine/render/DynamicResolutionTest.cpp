// DynamicResolutionTest.cpp -- the 3D view's scale: fixed unless set dynamic, stepping down while frames run
// over budget, back up when they have room, steady in between, and never below its floor.
#include "engine/render/DynamicResolution.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"

using engine::DynamicResolution;

namespace {
// Feeds frames of the given length for as many steps' worth of frames.
void run(DynamicResolution& r, double ms, int steps) {
    for (int i = 0; i < steps * DynamicResolution::kSettleFrames; ++i) r.FrameTook(ms / 1000);
}
}  // namespace

class DynamicResolutionTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Application::Reset(); }
};

TEST_F(DynamicResolutionTest, FixedUnlessSetAndAgainAfterReset) {
    DynamicResolution r;
    EXPECT_FALSE(DynamicResolution::dynamic());
    run(r, 40, 5);
    EXPECT_EQ(r.scale(), 1.0f) << "slow frames do not move a fixed scale";
    DynamicResolution::Set(0.7f);
    EXPECT_EQ(r.scale(), 0.7f);
    DynamicResolution::Set(0.2f);
    EXPECT_EQ(r.scale(), DynamicResolution::kMinScale) << "clamped to the floor";
    DynamicResolution::Set(0);
    EXPECT_TRUE(DynamicResolution::dynamic());
    engine::Application::Reset();
    EXPECT_FALSE(DynamicResolution::dynamic());
    EXPECT_EQ(r.scale(), 1.0f);
}

TEST_F(DynamicResolutionTest, StepsDownOverBudgetUpWithRoomAndHoldsBetween) {
    DynamicResolution::Set(0);
    DynamicResolution r;
    EXPECT_EQ(r.scale(), 1.0f);
    run(r, 20, 1);
    EXPECT_FLOAT_EQ(r.scale(), 0.95f);
    run(r, 20, 3);
    EXPECT_FLOAT_EQ(r.scale(), 0.8f);
    // Within the band (over 80 % of the budget, not over it) the scale holds.
    run(r, 15, 10);
    EXPECT_FLOAT_EQ(r.scale(), 0.8f);
    // A frame's worth of slowness within a step's frames moves nothing on its own: the mean decides.
    for (int i = 0; i < DynamicResolution::kSettleFrames; ++i) r.FrameTook(i == 0 ? 0.030 : 0.014);
    EXPECT_FLOAT_EQ(r.scale(), 0.8f);
    run(r, 8, 2);
    EXPECT_FLOAT_EQ(r.scale(), 0.9f);
    run(r, 8, 10);
    EXPECT_EQ(r.scale(), 1.0f) << "never above full";
    run(r, 100, 50);
    EXPECT_FLOAT_EQ(r.scale(), DynamicResolution::kMinScale) << "never below the floor";
}

TEST(DynamicResolutionParseTest, AutoOrAScaleInRange) {
    struct Case {
        const char* text;
        std::optional<float> want;
    } cases[] = {{"auto", 0.0f}, {"1", 1.0f}, {"0.5", 0.5f}, {"0.75", 0.75f}, {"0.49", std::nullopt},
                 {"1.01", std::nullopt}, {"", std::nullopt}, {"0.8 ", std::nullopt}, {"Auto", std::nullopt}, {"nan", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(DynamicResolution::Parse(c.text), c.want) << c.text;
}
