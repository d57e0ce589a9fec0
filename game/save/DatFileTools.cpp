// DatFileTools.cpp -- file access for the save through the platform's whole-file IO.
#include "game/save/DatFileTools.h"

#include "engine/platform/FileIO.h"
#include "game/save/NrbfReader.h"
#include "game/save/SaveDataSerializer.h"

std::vector<uint8_t> DatFileTools::ReadFormDat(const std::string& path) {
    engine::FileIO::ReadError why;
    auto bytes = engine::FileIO::ReadAll(path, &why, kMaxSaveSize);
    if (bytes) return std::move(*bytes);
    if (why.kind == engine::FileIO::ReadError::Missing) throw engine::Error("不存在路径：" + path + "!");
    // Something else in the save's place is a damaged save; a file the system will not let us read is not.
    if (why.Misplaced()) throw SaveFormatError("[Save] " + why.why);
    throw engine::Error("cannot read " + why.why);
}

void DatFileTools::SaveToDat(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string why;
    if (!engine::FileIO::WriteAtomic(path, bytes, &why)) throw engine::Error(why);
}

std::vector<uint8_t> DatFileTools::Object2Bytes(const SaveDataContent& record) { return SaveDataSerializer::Object2Bytes(record); }

SaveDataContent DatFileTools::Bytes2Object(const std::vector<uint8_t>& bytes) { return SaveDataSerializer::Bytes2Object(bytes); }
