// SaveGraphReader.h -- maps an MS-NRBF object graph onto the save record: members by name, each of its own type.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/NrbfReader.h"
#include "game/save/SaveDataContent.h"

class SaveGraphReader {
public:
    explicit SaveGraphReader(const NrbfReader& reader) : _r(reader) {}
    // Classes a save stream may hold: ours (with or without a namespace) and the .NET collections of them.
    static bool AcceptClass(const std::string& className);
    // The record's member types, for class records written without them.
    static bool MemberTypeOf(const std::string& className, const std::string& member, Nrbf::MemberType& type);

    SaveDataContent Root();

private:
    void Expect(const NrbfObject& o, const char* type);
    // Exactly these members, in any order.
    void Members(const NrbfObject& o, const std::vector<std::string>& names);
    const NrbfValue& Need(const NrbfObject& o, const char* name);
    const NrbfObject& Deref(const NrbfValue& v, const char* what);
    int32_t Int(const NrbfValue& v);
    bool Bool(const NrbfValue& v);
    float Single(const NrbfValue& v);
    // An enumeration member: its boxed form (a class with "value__") or a plain Int32. Any value is kept, as
    // .NET keeps it: the game treats values it does not know (a task type other than the two) by its rules.
    int32_t Enum(const NrbfValue& v, const char* type);
    template <class V>
    void Dictionary(const NrbfValue& v, SaveDictionary<V>& out);
    // One of our classes, member by member as its field table lists them.
    template <class C>
    C Object(const NrbfObject& o);
    template <class T>
    void Read(const NrbfValue& v, T& out);

    const NrbfReader& _r;
};
