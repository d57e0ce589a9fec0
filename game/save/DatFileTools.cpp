// DatFileTools.cpp -- file access for the save through the platform's whole-file IO.
#include "game/save/DatFileTools.h"

#include <filesystem>

#include "engine/platform/FileIO.h"
#include "game/save/NrbfReader.h"
#include "game/save/SaveDataSerializer.h"

// Moves the save between disk and memory and passes the record's conversion on to
// SaveDataSerializer. Reading tells two failures apart: engine::Error for a file that is missing
// or unreadable, SaveFormatError for one whose size rules it out.
std::vector<uint8_t> DatFileTools::ReadFormDat(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw engine::Error("不存在路径：" + path + "!");
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxSaveSize) throw SaveFormatError("[Save] " + path + " is not a save (" + std::to_string(size) + " bytes)");
    auto bytes = engine::FileIO::ReadAll(path);
    // Still needed after the check above, since the file can vanish or fail to open in between.
    if (!bytes) throw engine::Error("不存在路径：" + path + "!");
    // The vector is not a plain local, so without the move its bytes would be copied.
    return std::move(*bytes);
}

void DatFileTools::SaveToDat(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string why;
    if (!engine::FileIO::WriteAtomic(path, bytes, &why)) throw engine::Error("[Save] cannot write " + path + ": " + why);
}

std::vector<uint8_t> DatFileTools::Object2Bytes(const SaveDataContent& record) { return SaveDataSerializer::Object2Bytes(record); }

SaveDataContent DatFileTools::Bytes2Object(const std::vector<uint8_t>& bytes) { return SaveDataSerializer::Bytes2Object(bytes); }
