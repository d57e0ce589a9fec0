// CsvFileReaderTest.cpp -- the table format: quoted cells, line ends, empty lines and the header.
#include <gtest/gtest.h>

#include "game/config/CsvFileReader.h"

using Brindle::CsvFileReader;
using Brindle::EmptyLineBehavior;
using Rows = std::vector<std::vector<std::string>>;

// Runs the tab-separated reader on text literals. ReadAll takes the text, the number of leading
// lines to skip and optionally a mode for empty lines, and returns rows of cells to compare whole.
TEST(CsvFileReader, QuotedCellKeepsTabsAndUndoublesQuotes) {
    auto t = CsvFileReader::ReadAll("h\n1\t\"a\tb \"\"c\"\"\"\tx\n", 1);
    EXPECT_EQ(t.rows, (Rows{{"1", "a\tb \"c\"", "x"}}));
}

TEST(CsvFileReader, QuotedCellSpansLinesAndKeepsTextAfterTheClosingQuote) {
    // The CRLF inside the quotes becomes a single "\n", and "tail" joins the same cell.
    auto t = CsvFileReader::ReadAll("h\r\n1\t\"two\r\nlines\"tail\t2\r\n3\n", 1);
    EXPECT_EQ(t.rows, (Rows{{"1", "two\nlines" "tail", "2"}, {"3"}}));
}

TEST(CsvFileReader, LineEndsAndTrailingBreakReadTheSame) {
    Rows expected{{"1", "a"}, {"2", "b"}};
    // A final break must not add an empty row, and a lone CR also ends a line.
    for (const char* text : {"h\n1\ta\n2\tb", "h\n1\ta\n2\tb\n", "\xEF\xBB\xBFh\r\n1\ta\r\n2\tb\r\n", "h\r1\ta\r2\tb"})
        EXPECT_EQ(CsvFileReader::ReadAll(text, 1).rows, expected) << text;
}

TEST(CsvFileReader, TrailingTabGivesALastEmptyCellAndCellsAreNotTrimmed) {
    EXPECT_EQ(CsvFileReader::ReadAll("1\t \t", 0).rows, (Rows{{"1", " ", ""}}));
}

TEST(CsvFileReader, EmptyLineModes) {
    const char* text = "h\n1\n\n2\n";
    EXPECT_EQ(CsvFileReader::ReadAll(text, 1, EmptyLineBehavior::NoColumns).rows, (Rows{{"1"}, {}, {"2"}}));
    EXPECT_EQ(CsvFileReader::ReadAll(text, 1, EmptyLineBehavior::EmptyColumn).rows, (Rows{{"1"}, {""}, {"2"}}));
    EXPECT_EQ(CsvFileReader::ReadAll(text, 1, EmptyLineBehavior::Ignore).rows, (Rows{{"1"}, {"2"}}));
    // The blank line ends reading here, so row 2 is lost too.
    EXPECT_EQ(CsvFileReader::ReadAll(text, 1, EmptyLineBehavior::EndOfFile).rows, (Rows{{"1"}}));
}

TEST(CsvFileReader, UnclosedQuoteEndsAtTheEndOfTheText) {
    // While the quote is open, tabs and breaks are content, so everything left becomes one cell.
    EXPECT_EQ(CsvFileReader::ReadAll("\"open\tcell\nnext", 0).rows, (Rows{{"open\tcell\nnext"}}));
}
