// BaseContent.cpp -- typed cell access for the record readers.
#include "game/config/BaseContent.h"

#include "engine/core/Error.h"
#include "game/config/ContentTools.h"

// Turns the text cells of one table row into typed values for the records. Each typed reader
// fetches its text through Cell, which checks the column, and then leaves the parsing to
// ContentTools. A missing cell therefore raises an error before any conversion starts.
const std::string& BaseContent::Cell(const std::vector<std::string>& row, size_t column) {
    // Columns count from 0, so a row of four cells accepts 0 to 3 and column 4 throws.
    if (column >= row.size())
        throw engine::Error("数据行列数不足：需要第" + std::to_string(column) + "列，只有" + std::to_string(row.size()) + "列");
    // The reference points into the row and is valid only as long as the row's cells are.
    return row[column];
}
int BaseContent::Int(const std::vector<std::string>& row, size_t column) {
    return ContentTools::FormatStringToInt(Cell(row, column));
}
float BaseContent::Float(const std::vector<std::string>& row, size_t column) {
    return ContentTools::FormatStringToFloat(Cell(row, column));
}
bool BaseContent::Bool(const std::vector<std::string>& row, size_t column) {
    return ContentTools::FormatStringToBool(Cell(row, column));
}
std::vector<int> BaseContent::IntList(const std::vector<std::string>& row, size_t column) {
    return ContentTools::FormatStringToIntList(Cell(row, column));
}
std::vector<float> BaseContent::FloatList(const std::vector<std::string>& row, size_t column) {
    return ContentTools::FormatStringToFloatList(Cell(row, column));
}
engine::Vec3 BaseContent::Vector3(const std::vector<std::string>& row, size_t column) {
    return ContentTools::FormatStringToVector3(Cell(row, column));
}
