// BaseContent.h -- the base of every configuration record: its Id and the filling from one table row.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

class IDataContent {
public:
    virtual ~IDataContent() = default;
    virtual void FormatTxtData(const std::vector<std::string>& rowData) = 0;
};

class BaseContent : public IDataContent {
public:
    int Id = 0;

protected:
    // Cells by column; a row shorter than the column asked for is a configuration error.
    static const std::string& Cell(const std::vector<std::string>& row, size_t column);
    static int Int(const std::vector<std::string>& row, size_t column);
    static float Float(const std::vector<std::string>& row, size_t column);
    static bool Bool(const std::vector<std::string>& row, size_t column);
    static std::vector<int> IntList(const std::vector<std::string>& row, size_t column);
    static std::vector<float> FloatList(const std::vector<std::string>& row, size_t column);
    static engine::Vec3 Vector3(const std::vector<std::string>& row, size_t column);
};
