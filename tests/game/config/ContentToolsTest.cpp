// ContentToolsTest.cpp -- cell conversions: strict numbers, "1"-only flags, lists and vectors.
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "game/config/ContentTools.h"

// Feeds literal cells to the static converters, so no table or asset root is needed. Malformed
// numbers, lists and vectors throw engine::Error, whereas a flag cell other than "1" simply reads
// as false.
TEST(ContentTools, OnlyOneIsTrue) {
    for (const char* s : {"0", "", "true", "True", " 1", "1 ", "01", "yes"}) EXPECT_FALSE(ContentTools::FormatStringToBool(s)) << s;
    EXPECT_TRUE(ContentTools::FormatStringToBool("1"));
}

TEST(ContentTools, NumbersAreWholeCellsWithOptionalSign) {
    EXPECT_EQ(ContentTools::FormatStringToInt("-12"), -12);
    EXPECT_EQ(ContentTools::FormatStringToInt("+7"), 7);
    EXPECT_FLOAT_EQ(ContentTools::FormatStringToFloat("-0.25"), -0.25f);
    // The long number exceeds 2147483647 and must throw instead of wrapping; "12a" fails because
    // the whole cell has to be used up.
    for (const char* bad : {"", "1.5", "12a", "a", "99999999999", "+"})
        EXPECT_THROW(ContentTools::FormatStringToInt(bad), engine::Error) << bad;
    for (const char* bad : {"", "1,5", "x"}) EXPECT_THROW(ContentTools::FormatStringToFloat(bad), engine::Error) << bad;
}

TEST(ContentTools, ListsSplitOnBarAndRejectEmptyElements) {
    EXPECT_EQ(ContentTools::FormatStringToIntList("100|200|300"), (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(ContentTools::FormatStringToFloatList("0.5"), (std::vector<float>{0.5f}));
    // An empty cell is an error, not a list of length zero.
    EXPECT_THROW(ContentTools::FormatStringToIntList(""), engine::Error);
    EXPECT_THROW(ContentTools::FormatStringToIntList("1||2"), engine::Error);
}

TEST(ContentTools, VectorNeedsExactlyThreeParts) {
    auto v = ContentTools::FormatStringToVector3("-115|0.2|253");
    EXPECT_EQ(v, engine::Vec3(-115, 0.2f, 253));
    for (const char* bad : {"1|2", "1|2|3|4"}) {
        try {
            ContentTools::FormatStringToVector3(bad);
            // Reached only if the call did not throw; without it a vector wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << bad;
        } catch (const engine::Error& e) {
            EXPECT_STREQ(e.what(), "不满足Vector3格式，格式化失败！");
        }
    }
    // This split is on "~" and leaves the bars alone, so each piece can be split again.
    EXPECT_EQ(ContentTools::FormatStringToStringArray("1|2~1|3"), (std::vector<std::string>{"1|2", "1|3"}));
}
