// NrbfWriter.h -- writes MS-NRBF records (the .NET binary object format) into a byte buffer.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Record and type codes of the format.
namespace Nrbf {
enum RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};
enum BinaryType : uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4, ObjectArray = 5, StringArray = 6, PrimitiveArray = 7 };
enum PrimitiveType : uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

// A member's declared type: a primitive, a system class by name or a class of a library.
struct MemberType {
    BinaryType binary = Primitive;
    PrimitiveType primitive = Int32;
    std::string className;
    int32_t libraryId = 0;

    static MemberType Of(PrimitiveType p) { return {Primitive, p, {}, 0}; }
    static MemberType System(std::string name) { return {SystemClass, Int32, std::move(name), 0}; }
    static MemberType ClassOf(std::string name, int32_t library) { return {Class, Int32, std::move(name), library}; }
};
}  // namespace Nrbf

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
