// CsvFileReader.h -- the tab-separated table reader shared by the configuration and language tables.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

// What an empty line becomes.
enum class EmptyLineBehavior {
    NoColumns = 0,    // a row with no cells (the configuration loader's mode)
    EmptyColumn = 1,  // a row with one empty cell
    Ignore = 2,       // skipped
    EndOfFile = 3,    // reading stops
};

struct DataTable {
    std::vector<std::vector<std::string>> rows;
};

class CsvFileReader {
public:
    static constexpr char kDelimiter = '\t';
    static constexpr char kQuote = '"';

    // Reads every row of UTF-8 text (a leading byte-order mark is skipped); the first dropRows rows are read and
    // dropped. Cells are split on TAB; a cell that begins with a quote may hold TABs, doubled quotes and line breaks.
    static DataTable ReadAll(std::string_view text, int dropRows,
                             EmptyLineBehavior emptyLines = EmptyLineBehavior::NoColumns);

private:
    explicit CsvFileReader(std::string_view text) : text_(text) {}
    bool NextLine(std::string_view& line);
    std::vector<std::string> ReadRow(std::string_view line);
    std::string ReadQuotedCell(std::string_view& line, size_t& pos);

    std::string_view text_;
    size_t next_ = 0;
};

}  // namespace Brindle
