// NrbfWriter.h -- writes MS-NRBF records (the .NET binary object format) into a byte buffer.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/save/NrbfFormat.h"

class NrbfWriter {
public:
    // Without member types (the formatter's "types when needed" style) class records carry names only.
    explicit NrbfWriter(bool withMemberTypes = true) : _withMemberTypes(withMemberTypes) {}

    void Header(int32_t rootId, int32_t headerId);
    void Library(int32_t libraryId, const std::string& name);
    // A class record with member names and types; a class already written (same name and members) is written as
    // a reference to its first record's metadata. libraryId 0 marks a system class.
    void ClassRecord(int32_t objectId, const std::string& className, const std::vector<std::string>& memberNames,
                     const std::vector<Nrbf::MemberType>& memberTypes, int32_t libraryId);
    // A single-dimension array of class elements.
    void ClassArray(int32_t objectId, int32_t length, const Nrbf::MemberType& elementType);
    void Int32(int32_t v);
    void Bool(bool v);
    void Single(float v);
    void Reference(int32_t id);
    void Null();
    void End();

    const std::vector<uint8_t>& bytes() const { return _bytes; }

private:
    void Byte(uint8_t b) { _bytes.push_back(b); }
    void String(const std::string& s);
    void TypeInfo(const Nrbf::MemberType& t);

    std::vector<uint8_t> _bytes;
    std::map<std::string, int32_t> _metadataIds;
    bool _withMemberTypes;
};
