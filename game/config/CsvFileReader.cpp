// CsvFileReader.cpp -- line splitting, plain and quoted cells.
#include "game/config/CsvFileReader.h"

namespace Brindle {

DataTable CsvFileReader::ReadAll(std::string_view text, int dropRows, EmptyLineBehavior emptyLines) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    CsvFileReader reader(text);
    DataTable table;
    std::string_view line;
    int dropped = 0;
    while (reader.NextLine(line)) {
        std::vector<std::string> row;
        if (line.empty()) {
            if (emptyLines == EmptyLineBehavior::EndOfFile) break;
            if (emptyLines == EmptyLineBehavior::Ignore) continue;
            if (emptyLines == EmptyLineBehavior::EmptyColumn) row.emplace_back();
        } else {
            row = reader.ReadRow(line);
        }
        if (dropped < dropRows) {
            ++dropped;
            continue;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Lines end with LF, CR LF or a lone CR; a line break at the very end does not start another line.
bool CsvFileReader::NextLine(std::string_view& line) {
    if (next_ >= text_.size()) return false;
    size_t end = text_.find_first_of("\r\n", next_);
    if (end == std::string_view::npos) {
        line = text_.substr(next_);
        next_ = text_.size();
        return true;
    }
    line = text_.substr(next_, end - next_);
    next_ = end + 1;
    if (text_[end] == '\r' && next_ < text_.size() && text_[next_] == '\n') ++next_;
    return true;
}

std::vector<std::string> CsvFileReader::ReadRow(std::string_view line) {
    std::vector<std::string> cells;
    size_t pos = 0;
    while (true) {
        if (pos < line.size() && line[pos] == kQuote) {
            cells.push_back(ReadQuotedCell(line, pos));
        } else {
            size_t tab = line.find(kDelimiter, pos);
            size_t end = tab == std::string_view::npos ? line.size() : tab;
            cells.emplace_back(line.substr(pos, end - pos));
            pos = end;
        }
        if (pos >= line.size()) break;
        ++pos;  // the TAB; a line ending in a TAB has a last, empty cell
        if (pos == line.size()) {
            cells.emplace_back();
            break;
        }
    }
    return cells;
}

// Runs to the next lone quote, across lines if need be; text after the closing quote up to the TAB is kept too.
std::string CsvFileReader::ReadQuotedCell(std::string_view& line, size_t& pos) {
    std::string cell;
    ++pos;
    while (true) {
        if (pos >= line.size()) {
            if (!NextLine(line)) {
                pos = line.size();
                return cell;
            }
            cell += '\n';
            pos = 0;
            continue;
        }
        char c = line[pos];
        if (c == kQuote) {
            if (pos + 1 < line.size() && line[pos + 1] == kQuote) {
                cell += kQuote;
                pos += 2;
                continue;
            }
            ++pos;
            break;
        }
        cell += c;
        ++pos;
    }
    size_t tab = line.find(kDelimiter, pos);
    size_t end = tab == std::string_view::npos ? line.size() : tab;
    cell.append(line.substr(pos, end - pos));
    pos = end;
    return cell;
}

}  // namespace Brindle
