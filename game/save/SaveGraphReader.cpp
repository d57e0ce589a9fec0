// SaveGraphReader.cpp -- the record's own types only; every member checked for its kind and range.
#include "game/save/SaveGraphReader.h"

#include <map>
#include <set>

#include "game/save/SaveRecordFields.h"
#include "game/save/SaveTypeNames.h"

using Nrbf::MemberType;
using namespace SaveTypeNames;

namespace {
// Our class names, with or without a namespace in front.
bool isOurType(const std::string& name, const char* simple) {
    // The character before the matched tail must be a dot. For the simple name VehicleInfo,
    // Game.VehicleInfo passes and OldVehicleInfo does not. The strict size test comes first, so
    // the index of that character cannot run below zero.
    const std::string s = simple;
    return name == s || (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0 &&
                         name[name.size() - s.size() - 1] == '.');
}

MemberType anObject() {
    MemberType t;
    t.binary = Nrbf::Object;
    return t;
}

// A member's type, where a class record without member types leaves it to the reader.
template <class T>
MemberType declaredType() {
    // Enumerations and dictionaries fall to the default and count as objects; Enum and Dictionary
    // later check what was really found there.
    switch (KindOf<T>()) {
        case SaveKind::Int32: return MemberType::Of(Nrbf::Int32);
        case SaveKind::Boolean: return MemberType::Of(Nrbf::Boolean);
        case SaveKind::Single: return MemberType::Of(Nrbf::Single);
        default: return anObject();
    }
}
}  // namespace

// Filters by name alone; whether a class stands in the right place is settled later by Expect and
// Dictionary. The list is built once, on the first call, from the save type table, so a new record
// type is accepted as soon as it is listed there.
bool SaveGraphReader::AcceptClass(const std::string& name) {
    static const std::vector<const char*> ours = [] {
        std::vector<const char*> names;
        ForEachSaveType<SaveDataContent>([&](auto type) { names.push_back(decltype(type)::kName); });
        return names;
    }();
    for (const char* t : ours)
        if (isOurType(name, t)) return true;
    // The comparer is matched loosely, by namespace and an Int32 argument, because its content is
    // never read.
    return name.rfind(kDictionaryPrefix, 0) == 0 || name.rfind(kPairPrefix, 0) == 0 ||
           (name.rfind("System.Collections.Generic.", 0) == 0 && name.find("EqualityComparer`1[[System.Int32,") != std::string::npos);
}

// By member name, as the names do not clash across our classes: the primitives our tables and the .NET
// collections declare, and the members that hold records.
bool SaveGraphReader::MemberTypeOf(const std::string&, const std::string& member, MemberType& type) {
    // The class name is ignored, so two classes may share a member name only if both declare it
    // with the same type.
    static const std::map<std::string, MemberType> types = [] {
        const MemberType record = anObject();
        std::map<std::string, MemberType> t = {
            {"value__", MemberType::Of(Nrbf::Int32)}, {"Version", MemberType::Of(Nrbf::Int32)},
            {"HashSize", MemberType::Of(Nrbf::Int32)}, {"key", MemberType::Of(Nrbf::Int32)},
            {"Comparer", record}, {"KeyValuePairs", record}, {"value", record}};
        ForEachSaveType<SaveDataContent>([&](auto type) {
            using S = decltype(type);
            // Types without a field table, such as enumerations, add nothing here.
            if constexpr (requires { S::kFields; })
                ForEachSaveField<typename S::C>([&](const auto& field) {
                    // emplace keeps an entry that is already there, so the collection members
                    // above and the first class to use a name win.
                    t.emplace(field.name, declaredType<typename std::decay_t<decltype(field)>::Type>());
                });
        });
        return t;
    }();
    auto it = types.find(member);
    if (it == types.end()) return false;
    type = it->second;
    return true;
}

void SaveGraphReader::Expect(const NrbfObject& o, const char* type) {
    if (o.isArray || !isOurType(o.className, type))
        _r.Fail(std::string("expected ") + type + ", found '" + (o.isArray ? "array" : o.className) + "'", o.offset);
}

// Unknown and repeated names fail in the loop, so afterwards seen is a subset of want and
// comparing the sizes is enough to find a missing one. With key and value wanted, a lone key gives
// 1 against 2. Once this returns, callers may dereference Member for each wanted name without a
// null check.
void SaveGraphReader::Members(const NrbfObject& o, const std::vector<std::string>& names) {
    std::set<std::string> want(names.begin(), names.end()), seen;
    for (auto& n : o.memberNames)
        if (!want.count(n) || !seen.insert(n).second) _r.Fail("unexpected member '" + n + "' in " + o.className, o.offset);
    if (seen.size() != want.size()) _r.Fail("missing member in " + o.className, o.offset);
}

const NrbfValue& SaveGraphReader::Need(const NrbfObject& o, const char* name) {
    const NrbfValue* v = o.Member(name);
    // Fail must not return, since the next line dereferences v; the other checks here count on the
    // same.
    if (!v) _r.Fail(std::string("missing member ") + name + " in " + o.className, o.offset);
    return *v;
}

const NrbfObject& SaveGraphReader::Deref(const NrbfValue& v, const char* what) {
    if (v.kind != NrbfValue::Kind::Reference) _r.Fail(std::string("expected an object for ") + what, v.offset);
    return _r.Get(v.ref, v.offset);
}

// No conversion between primitive types: a Boolean or a wider integer is refused even if its value
// would fit.
int32_t SaveGraphReader::Int(const NrbfValue& v) {
    if (v.kind != NrbfValue::Kind::Primitive || v.primitiveType != Nrbf::Int32) _r.Fail("expected an Int32", v.offset);
    return static_cast<int32_t>(v.integer);
}

int32_t SaveGraphReader::Enum(const NrbfValue& v, const char* type) {
    // A plain primitive still goes through Int, so only an Int32 is taken.
    if (v.kind == NrbfValue::Kind::Primitive) return Int(v);
    const NrbfObject& o = Deref(v, type);
    Expect(o, type);
    Members(o, {"value__"});
    return Int(*o.Member("value__"));
}

bool SaveGraphReader::Bool(const NrbfValue& v) {
    if (v.kind != NrbfValue::Kind::Primitive || v.primitiveType != Nrbf::Boolean) _r.Fail("expected a Boolean", v.offset);
    return v.integer != 0;
}

float SaveGraphReader::Single(const NrbfValue& v) {
    if (v.kind != NrbfValue::Kind::Primitive || v.primitiveType != Nrbf::Single) _r.Fail("expected a Single", v.offset);
    return static_cast<float>(v.real);
}

template <class V>
void SaveGraphReader::Dictionary(const NrbfValue& v, SaveDictionary<V>& out) {
    // The value class is fixed by V, not by the stream, so each value must be of exactly that
    // record type.
    const char* valueType = SaveType<V>::kName;
    const NrbfObject& d = Deref(v, "a dictionary");
    if (d.isArray || d.className.rfind(kDictionaryPrefix, 0) != 0) _r.Fail("expected a dictionary", d.offset);
    for (auto& n : d.memberNames)
        if (n != "Version" && n != "Comparer" && n != "HashSize" && n != "KeyValuePairs")
            _r.Fail("unexpected member '" + n + "' in a dictionary", d.offset);
    // Version has to be present and an Int32, but its value is not used. HashSize and Comparer are
    // allowed and not looked at, as SaveDictionary builds its own index.
    Int(Need(d, "Version"));
    const NrbfValue* pairs = d.Member("KeyValuePairs");
    // An empty dictionary is stored without its pairs, so an absent or null array is valid and
    // leaves out as it was.
    if (!pairs || pairs->kind == NrbfValue::Kind::Null) return;
    const NrbfObject& array = Deref(*pairs, "KeyValuePairs");
    if (!array.isArray) _r.Fail("KeyValuePairs is not an array", array.offset);
    for (auto& element : array.values) {
        // A null element is not a reference, so Deref refuses it.
        const NrbfObject& pair = Deref(element, "a key/value pair");
        if (pair.isArray || pair.className.rfind(kPairPrefix, 0) != 0) _r.Fail("expected a key/value pair", pair.offset);
        Members(pair, {"key", "value"});
        int32_t key = Int(*pair.Member("key"));
        const NrbfObject& value = Deref(*pair.Member("value"), valueType);
        Expect(value, valueType);
        // Add returns false for a key already present; the whole read then fails instead of
        // quietly keeping the first record.
        if (!out.Add(key, Object<V>(value))) _r.Fail("duplicate key " + std::to_string(key), pair.offset);
    }
}

template <class T>
void SaveGraphReader::Read(const NrbfValue& v, T& out) {
    // The C++ type of the field picks the branch at compile time. Nesting therefore follows our
    // own types and not the stream, whatever its references point to.
    constexpr SaveKind kind = KindOf<T>();
    if constexpr (kind == SaveKind::Int32) out = Int(v);
    else if constexpr (kind == SaveKind::Boolean) out = Bool(v);
    else if constexpr (kind == SaveKind::Single) out = Single(v);
    else if constexpr (kind == SaveKind::Enum) out = static_cast<T>(Enum(v, SaveType<T>::kName));
    else Dictionary(v, out);
}

template <class C>
C SaveGraphReader::Object(const NrbfObject& o) {
    // The field table gives both the names to demand and the members to fill. Members must run
    // first, because the reads below dereference each Member result unchecked. The order in the
    // stream does not matter.
    std::vector<std::string> names;
    ForEachSaveField<C>([&](const auto& field) { names.emplace_back(field.name); });
    Members(o, names);
    C c;
    ForEachSaveField<C>([&](const auto& field) { Read(*o.Member(field.name), c.*field.member); });
    // Only types that define Invalid have this check. It runs once all fields are filled, so it
    // can compare them with each other; a null result means the record is accepted.
    if constexpr (requires { SaveType<C>::Invalid(c); })
        if (const char* why = SaveType<C>::Invalid(c)) _r.Fail(why, o.offset);
    return c;
}

SaveDataContent SaveGraphReader::Root() {
    const NrbfObject& o = _r.Get(_r.rootId(), 0);
    // Object checks member names but not the class name, so the root's class is checked here.
    Expect(o, SaveType<SaveDataContent>::kName);
    return Object<SaveDataContent>(o);
}
