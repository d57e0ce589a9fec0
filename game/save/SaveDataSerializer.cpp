// SaveDataSerializer.cpp -- the stream, its padding to the growable buffer, and the read back.
#include "game/save/SaveDataSerializer.h"

#include "game/save/NrbfReader.h"
#include "game/save/SaveGraphReader.h"
#include "game/save/SaveGraphWriter.h"

// Turns the save record into padded bytes and back. Object2Bytes has SaveGraphWriter build the
// stream and fills it with zeros up to BufferCapacity, which gives 256 for 0 to 256 bytes and 512
// for 257. Bytes2Object parses with NrbfReader, then SaveGraphReader checks the objects and
// converts them.
size_t SaveDataSerializer::BufferCapacity(size_t size) {
    size_t capacity = 256;
    while (capacity < size) capacity *= 2;
    return capacity;
}

std::vector<uint8_t> SaveDataSerializer::Object2Bytes(const SaveDataContent& record, const std::string& libraryName,
                                                      bool withMemberTypes) {
    std::vector<uint8_t> bytes = SaveGraphWriter(record, libraryName, withMemberTypes).Write();
    bytes.resize(BufferCapacity(bytes.size()), 0);
    return bytes;
}

SaveDataContent SaveDataSerializer::Bytes2Object(const std::vector<uint8_t>& bytes) {
    NrbfReader reader(bytes.data(), bytes.size(), SaveGraphReader::AcceptClass, SaveGraphReader::MemberTypeOf);
    // Must run before Root, which looks up the parsed objects in this reader.
    reader.Read();
    return SaveGraphReader(reader).Root();
}
