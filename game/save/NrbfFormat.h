// NrbfFormat.h -- record and type codes of the MS-NRBF format, and a member's declared type.
#pragma once
#include <cstdint>
#include <string>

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
