// NrbfWriter.cpp -- little-endian fields, 7-bit length prefixes and class metadata reuse.
#include "game/save/NrbfWriter.h"

#include <cstring>

using namespace Nrbf;

// Appends binary records to one growing byte buffer, each record opening with a byte for its kind
// and followed by fields built from Byte, Int32 and String. ClassRecord remembers in _metadataIds
// the object id under which each class shape was first written, so records must be issued in
// stream order. It writes only the class part; the caller then issues the member values in the
// declared order. Header belongs at the start and End at the finish.
void NrbfWriter::Int32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    // Lowest byte first whatever the host's order: 0x12345678 goes out as 78 56 34 12.
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
}

void NrbfWriter::Bool(bool v) { Byte(v ? 1 : 0); }

void NrbfWriter::Single(float v) {
    int32_t bits;
    // Copying the bytes keeps the exact bit pattern and avoids the undefined behaviour of a
    // pointer cast.
    std::memcpy(&bits, &v, sizeof bits);
    Int32(bits);
}

void NrbfWriter::String(const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    // Seven bits per byte, low group first, top bit set while more follow: length 300 becomes AC
    // 02. The do-while makes an empty string still write its single 0 byte.
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        Byte(n ? (b | 0x80) : b);
    } while (n);
    _bytes.insert(_bytes.end(), s.begin(), s.end());
}

void NrbfWriter::Header(int32_t rootId, int32_t headerId) {
    Byte(SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(1);  // major version
    Int32(0);  // minor version
}

void NrbfWriter::Library(int32_t libraryId, const std::string& name) {
    Byte(BinaryLibrary);
    Int32(libraryId);
    String(name);
}

void NrbfWriter::TypeInfo(const MemberType& t) {
    if (t.binary == Primitive || t.binary == PrimitiveArray) {
        Byte(t.primitive);
    } else if (t.binary == SystemClass) {
        String(t.className);
    } else if (t.binary == Class) {
        String(t.className);
        Int32(t.libraryId);
    }
}

void NrbfWriter::ClassRecord(int32_t objectId, const std::string& className, const std::vector<std::string>& memberNames,
                             const std::vector<MemberType>& memberTypes, int32_t libraryId) {
    // The zero separators keep members "ab","c" apart from "a","bc". Member types are not in the
    // key, so they must agree for equal keys.
    std::string key = className + '\0' + std::to_string(libraryId);
    for (auto& m : memberNames) key += '\0' + m;
    auto it = _metadataIds.find(key);
    if (it != _metadataIds.end()) {
        Byte(ClassWithId);
        Int32(objectId);
        Int32(it->second);
        return;
    }
    _metadataIds.emplace(key, objectId);
    if (_withMemberTypes) Byte(libraryId ? ClassWithMembersAndTypes : SystemClassWithMembersAndTypes);
    else Byte(libraryId ? ClassWithMembers : SystemClassWithMembers);
    Int32(objectId);
    String(className);
    Int32(static_cast<int32_t>(memberNames.size()));
    for (auto& m : memberNames) String(m);
    if (_withMemberTypes) {
        // Two passes: all kind bytes come first, then the extra details of those kinds that have
        // some.
        for (auto& t : memberTypes) Byte(t.binary);
        for (auto& t : memberTypes) TypeInfo(t);
    }
    if (libraryId) Int32(libraryId);
}

// Writes the array's head only; the caller must follow it with length elements.
void NrbfWriter::ClassArray(int32_t objectId, int32_t length, const MemberType& elementType) {
    Byte(BinaryArray);
    Int32(objectId);
    Byte(0);  // single-dimension
    Int32(1);  // rank
    Int32(length);
    Byte(elementType.binary);
    TypeInfo(elementType);
}

void NrbfWriter::Reference(int32_t id) {
    Byte(MemberReference);
    Int32(id);
}

void NrbfWriter::Null() { Byte(ObjectNull); }

void NrbfWriter::End() { Byte(MessageEnd); }
