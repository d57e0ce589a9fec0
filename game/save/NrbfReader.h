// NrbfReader.h -- reads an MS-NRBF stream into a graph of objects by id, checking every count and length.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"
#include "game/save/NrbfFormat.h"

// A save that cannot be read: damaged, truncated, hostile or of another kind.
class SaveFormatError : public engine::Error {
public:
    explicit SaveFormatError(const std::string& message) : engine::Error(message) {}
};

struct NrbfValue {
    enum class Kind { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    uint8_t primitiveType = 0;
    int64_t integer = 0;
    double real = 0;
    int32_t ref = 0;
    size_t offset = 0;  // where it was read, for messages
};

struct NrbfObject {
    std::string className;
    bool isArray = false;
    std::vector<std::string> memberNames;
    std::vector<NrbfValue> values;  // members in stream order, or the array's elements
    size_t offset = 0;

    // The member of that name, or null.
    const NrbfValue* Member(const std::string& name) const;
};

class NrbfReader {
public:
    // Classes the caller accepts; any other class in the stream is an error.
    using ClassFilter = std::function<bool(const std::string& className)>;
    // The declared type of a member of a class record written without member types; false when unknown.
    using TypeHint = std::function<bool(const std::string& className, const std::string& member, Nrbf::MemberType& type)>;

    NrbfReader(const uint8_t* data, size_t size, ClassFilter accept, TypeHint hint);
    // Reads records up to the end record; what follows it (padding) is ignored.
    void Read();

    int32_t rootId() const { return _rootId; }
    // The object of that id; a dangling reference is an error naming where it was read.
    const NrbfObject& Get(int32_t id, size_t referencedAt) const;

    [[noreturn]] void Fail(const std::string& what, size_t offset) const;

private:
    struct ClassInfo {
        std::string name;
        std::vector<std::string> memberNames;
        std::vector<Nrbf::MemberType> memberTypes;
    };

    uint8_t U8();
    int32_t I32();
    std::string LengthPrefixedString();
    int32_t Count(const char* what);
    Nrbf::MemberType TypeInfo(Nrbf::BinaryType binary);
    NrbfValue PrimitiveValue(uint8_t type);

    NrbfValue Record(int depth);  // a record where a value stands
    NrbfValue ClassRecord(uint8_t recordType, size_t start, int depth);
    NrbfValue ArrayRecord(uint8_t recordType, size_t start, int depth);
    NrbfValue MemberValue(const Nrbf::MemberType& type, int depth);
    int32_t NewObjectId(size_t at);
    void Store(int32_t id, NrbfObject object);

    const uint8_t* _data;
    size_t _size;
    size_t _pos = 0;
    ClassFilter _accept;
    TypeHint _hint;
    int32_t _rootId = 0;
    std::unordered_map<int32_t, ClassInfo> _classes;
    std::unordered_map<int32_t, NrbfObject> _objects;
    std::unordered_map<int32_t, std::string> _libraries;
};
