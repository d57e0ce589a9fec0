// PlotDialogTest.cpp -- the story box holds its next button back on every line, calls its end once, and a new
// story replaces the line and the callback in place.
#include <gtest/gtest.h>

#include "game/config/UtilsTools.h"
#include "game/dialogs/guide/PlotDialog.h"
#include "tests/game/guide/GuideTestWorld.h"

namespace {
class PlotDialogTest : public GuideTestWorld {
protected:
    PlotDialog& plot() { return PlotDialog::Instance(); }
};
}  // namespace

TEST_F(PlotDialogTest, ALineIsHeldForTwoSecondsAndTheLastPressEndsTheStoryOnce) {
    int ends = 0;
    plot().PaddingPlot(UtilsTools::FindPlotContent(1003), [&] { ++ends; });
    ASSERT_TRUE(plot().IsVisble());
    EXPECT_FALSE(plot().ContentText().empty());
    RunSeconds(1.9f);
    EXPECT_FALSE(plot().NextEnabled());
    TapPath("PlotDialog/BtnNext");  // too early: nothing happens
    EXPECT_EQ(ends, 0);
    RunSeconds(0.2f);
    ASSERT_TRUE(plot().NextEnabled());
    EXPECT_EQ(TapPath("PlotDialog/BtnNext"), "");
    EXPECT_EQ(ends, 1);
    // Presses while the box leaves do not end the story again.
    TapPath("PlotDialog/BtnNext");
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(plot().IsVisble());
}

TEST_F(PlotDialogTest, AChainCallsBackOnlyAfterItsLastLineAndLocksEachLineAfresh) {
    int ends = 0;
    const PlotContent& first = UtilsTools::FindPlotContent(1008);
    ASSERT_TRUE(first.HaveNextPlot);
    plot().PaddingPlot(first, [&] { ++ends; });
    const std::string firstLine = plot().ContentText();
    RunSeconds(2.1f);
    ASSERT_EQ(TapPath("PlotDialog/BtnNext"), "");
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(plot().CurPlotId(), first.NextPlotId);
    EXPECT_FALSE(plot().NextEnabled());
    RunSeconds(0.5f);  // past the change clip's middle: the next line is on screen
    EXPECT_NE(plot().ContentText(), firstLine);
    EXPECT_FALSE(plot().NextEnabled());
    RunSeconds(1.9f);
    ASSERT_TRUE(plot().NextEnabled());
    ASSERT_EQ(TapPath("PlotDialog/BtnNext"), "");
    EXPECT_EQ(ends, 1);
}

TEST_F(PlotDialogTest, ANewStoryWhileOneIsShownReplacesLineAndCallbackInPlace) {
    int oldEnds = 0, newEnds = 0;
    plot().PaddingPlot(UtilsTools::FindPlotContent(1003), [&] { ++oldEnds; });
    RunSeconds(1.5f);
    plot().PaddingPlot(UtilsTools::FindPlotContent(1004), [&] { ++newEnds; });
    EXPECT_TRUE(plot().IsVisble());
    // The first line's hold runs out now, but the new line keeps its own two seconds.
    RunSeconds(1);
    EXPECT_FALSE(plot().NextEnabled());
    RunSeconds(1.3f);
    ASSERT_TRUE(plot().NextEnabled());
    ASSERT_EQ(TapPath("PlotDialog/BtnNext"), "");
    EXPECT_EQ(oldEnds, 0);
    EXPECT_EQ(newEnds, 1);
}
