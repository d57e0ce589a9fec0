// ContentTools.h -- conversions of table cells into numbers, flags, lists and vectors.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

class ContentTools {
public:
    static constexpr char kListSeparator = '|';
    static constexpr char kPairSeparator = '~';

    // Invariant decimal forms; an empty or malformed cell is a configuration error.
    static int FormatStringToInt(const std::string& cell);
    static float FormatStringToFloat(const std::string& cell);
    // Only "1" is true.
    static bool FormatStringToBool(const std::string& cell);
    static std::vector<int> FormatStringToIntList(const std::string& cell);
    static std::vector<float> FormatStringToFloatList(const std::string& cell);
    // Exactly three floats x|y|z.
    static engine::Vec3 FormatStringToVector3(const std::string& cell);
    static std::vector<std::string> FormatStringToStringArray(const std::string& cell);
    static std::vector<std::string> Split(const std::string& text, char separator);
};
