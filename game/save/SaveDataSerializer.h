// SaveDataSerializer.h -- the save record as an MS-NRBF stream, as the .NET BinaryFormatter lays it out.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/SaveDataContent.h"

class SaveDataSerializer {
public:
    // The library our record types are written under; it must stay the same from build to build.
    static constexpr const char* kLibraryName = "RescueDrive, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The stream followed by zeros up to the growable buffer's capacity (256 bytes, doubled while too small).
    // Class records carry member types unless withMemberTypes is false (a form other writers may use).
    static std::vector<uint8_t> Object2Bytes(const SaveDataContent& record, const std::string& libraryName = kLibraryName,
                                             bool withMemberTypes = true);
    // Reads the stream up to its end record; anything that is not this record raises SaveFormatError.
    static SaveDataContent Bytes2Object(const std::vector<uint8_t>& bytes);
    // 256 * 2^k, the smallest that holds size bytes.
    static size_t BufferCapacity(size_t size);
};
