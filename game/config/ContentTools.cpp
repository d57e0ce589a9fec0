// ContentTools.cpp -- strict number parsing: the whole cell must be the number.
#include "game/config/ContentTools.h"

#include <charconv>

#include "engine/core/Error.h"

namespace {
// Turns the text of table cells into typed values. Every number goes through parseNumber, which
// throws on a cell that is not entirely a number, and every multi-value cell goes through Split
// first. The list and vector conversions then parse each part on its own, so one bad part fails
// the whole cell.
template <class T>
T parseNumber(const std::string& cell, const char* kind) {
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    // std::from_chars accepts a minus sign but no leading plus, so the plus is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    T value{};
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character that does not fit: "12a" yields 12 with ptr at the
    // a, so ptr must have reached the end. A value out of range for T is reported through ec.
    if (begin == end || ec != std::errc() || ptr != end)
        throw engine::Error("数据格式错误：\"" + cell + "\"不是有效的" + kind);
    return value;
}
}  // namespace

int ContentTools::FormatStringToInt(const std::string& cell) { return parseNumber<int>(cell, "整数"); }

float ContentTools::FormatStringToFloat(const std::string& cell) { return parseNumber<float>(cell, "浮点数"); }

bool ContentTools::FormatStringToBool(const std::string& cell) { return cell == "1"; }

std::vector<std::string> ContentTools::Split(const std::string& text, char separator) {
    // There is always one more part than separators: "1|2|" gives "1", "2" and "", and empty text
    // gives one empty part.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// An empty cell throws instead of giving an empty list, because Split returns one empty part that
// is not a number.
std::vector<int> ContentTools::FormatStringToIntList(const std::string& cell) {
    std::vector<int> out;
    for (auto& part : Split(cell, kListSeparator)) out.push_back(FormatStringToInt(part));
    return out;
}

std::vector<float> ContentTools::FormatStringToFloatList(const std::string& cell) {
    std::vector<float> out;
    for (auto& part : Split(cell, kListSeparator)) out.push_back(FormatStringToFloat(part));
    return out;
}

engine::Vec3 ContentTools::FormatStringToVector3(const std::string& cell) {
    auto parts = Split(cell, kListSeparator);
    if (parts.size() != 3) throw engine::Error("不满足Vector3格式，格式化失败！");
    return {FormatStringToFloat(parts[0]), FormatStringToFloat(parts[1]), FormatStringToFloat(parts[2])};
}

std::vector<std::string> ContentTools::FormatStringToStringArray(const std::string& cell) {
    return Split(cell, kPairSeparator);
}
