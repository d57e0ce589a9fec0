// DatFileTools.h -- the save file's bytes: reading, atomic replacing, and the record's serialization.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/SaveDataContent.h"

class DatFileTools {
public:
    // A larger file is not a save of ours; reading stops before allocating for it.
    static constexpr size_t kMaxSaveSize = 16u << 20;

    // All bytes; a missing file is the error "不存在路径：" + path + "!", a directory, device or oversized file in
    // its place a SaveFormatError, and a file that cannot be read any other error.
    static std::vector<uint8_t> ReadFormDat(const std::string& path);
    // Replaces the file whole through a temporary file, so a crash leaves the old or the new save, never half.
    static void SaveToDat(const std::string& path, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> Object2Bytes(const SaveDataContent& record);
    static SaveDataContent Bytes2Object(const std::vector<uint8_t>& bytes);
};
