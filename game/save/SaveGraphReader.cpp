// SaveGraphReader.cpp -- the record's own types only; every member checked for its kind and range.
#include "game/save/SaveGraphReader.h"

#include <cmath>
#include <map>
#include <set>

#include "game/save/SaveTypeNames.h"

using Nrbf::MemberType;
using namespace SaveTypeNames;

namespace {
// Our class names, with or without a namespace in front.
bool isOurType(const std::string& name, const char* simple) {
    // Compares the end of the name and requires a dot just before it: "Game.TaskInfo" matches
    // "TaskInfo", "MyTaskInfo" does not. Testing the sizes first keeps the subtraction from
    // wrapping below zero.
    const std::string s = simple;
    return name == s || (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0 &&
                         name[name.size() - s.size() - 1] == '.');
}
}  // namespace

// Handed to NrbfReader by Bytes2Object as the filter for class names. Besides the record's own
// types it lets through the dictionary and pair classes and the int key comparer that a stored
// dictionary refers to. A new type in the save record has to be added here as well.
bool SaveGraphReader::AcceptClass(const std::string& name) {
    for (const char* t : {"SaveDataContent", "VehicleInfo", "TaskInfo", "ItemInfo", "ControlMode", "TaskType"})
        if (isOurType(name, t)) return true;
    // rfind with position 0 tests whether the name starts with the prefix.
    return name.rfind(kDictionaryPrefix, 0) == 0 || name.rfind(kPairPrefix, 0) == 0 ||
           (name.rfind("System.Collections.Generic.", 0) == 0 && name.find("EqualityComparer`1[[System.Int32,") != std::string::npos);
}

// Primitives by member name (the names do not clash across our classes); the other members are records.
bool SaveGraphReader::MemberTypeOf(const std::string&, const std::string& member, MemberType& type) {
    // Tells NrbfReader how to decode members when class records carry names only. A new primitive
    // member of any saved type needs an entry here, or such streams cannot be read.
    static const std::map<std::string, Nrbf::PrimitiveType> primitives = {
        {"CurDriveVehicleId", Nrbf::Int32}, {"LastLoginDay", Nrbf::Int32}, {"LastLoginYear", Nrbf::Int32},
        {"LastLoginMonth", Nrbf::Int32}, {"Id", Nrbf::Int32}, {"PowerLv", Nrbf::Int32}, {"ControlLv", Nrbf::Int32},
        {"DurableLv", Nrbf::Int32}, {"IsUnlock", Nrbf::Boolean}, {"IsOwn", Nrbf::Boolean},
        {"CurDurableCoef", Nrbf::Single}, {"IsLowDurableWarn", Nrbf::Boolean}, {"TaskId", Nrbf::Int32},
        {"PriorityWeight", Nrbf::Int32}, {"EnterCount", Nrbf::Int32}, {"FinishCount", Nrbf::Int32},
        {"DayFinishCount", Nrbf::Int32}, {"Record", Nrbf::Int32}, {"ItemId", Nrbf::Int32}, {"Count", Nrbf::Int32},
        {"value__", Nrbf::Int32}, {"Version", Nrbf::Int32}, {"HashSize", Nrbf::Int32}, {"key", Nrbf::Int32}};
    static const std::set<std::string> records = {"DicVehicleInfo", "CurControlMode", "DicTaskInfo", "DicItemInfo",
                                                  "TaskType", "Comparer", "KeyValuePairs", "value"};
    if (auto it = primitives.find(member); it != primitives.end()) {
        type = MemberType::Of(it->second);
        return true;
    }
    // False reports a member that belongs to none of the known classes.
    if (!records.count(member)) return false;
    // Object leaves the concrete kind to the record found in the stream; Expect and Dictionary
    // check it later.
    type.binary = Nrbf::Object;
    return true;
}

// Arrays are refused before the class name is looked at. Like the other checks, it relies on Fail
// not returning.
void SaveGraphReader::Expect(const NrbfObject& o, const char* type) {
    if (o.isArray || !isOurType(o.className, type))
        _r.Fail(std::string("expected ") + type + ", found '" + (o.isArray ? "array" : o.className) + "'", o.offset);
}

// Demands exactly the given names, in any order, without extras or repeats. Callers may then
// dereference o.Member(name) for a listed name without a null check, so each list must stay in
// step with the reads below it.
void SaveGraphReader::Members(const NrbfObject& o, std::initializer_list<const char*> names) {
    std::set<std::string> want(names.begin(), names.end()), seen;
    for (auto& n : o.memberNames)
        if (!want.count(n) || !seen.insert(n).second) _r.Fail("unexpected member '" + n + "' in " + o.className, o.offset);
    // Every name in seen is also in want by now, so equal sizes mean equal sets.
    if (seen.size() != want.size()) _r.Fail("missing member in " + o.className, o.offset);
}

// Checked lookup that also works where Members was not run, as for a dictionary's Version.
const NrbfValue& SaveGraphReader::Need(const NrbfObject& o, const char* name) {
    const NrbfValue* v = o.Member(name);
    if (!v) _r.Fail(std::string("missing member ") + name + " in " + o.className, o.offset);
    return *v;
}

const NrbfObject& SaveGraphReader::Deref(const NrbfValue& v, const char* what) {
    // Null and primitive values stop here, so the result is always an object the reader knows by
    // id.
    if (v.kind != NrbfValue::Kind::Reference) _r.Fail(std::string("expected an object for ") + what, v.offset);
    return _r.Get(v.ref, v.offset);
}

int32_t SaveGraphReader::Int(const NrbfValue& v) {
    // No conversion takes place: a value stored as another primitive type is refused even if it
    // would fit.
    if (v.kind != NrbfValue::Kind::Primitive || v.primitiveType != Nrbf::Int32) _r.Fail("expected an Int32", v.offset);
    return static_cast<int32_t>(v.integer);
}

int32_t SaveGraphReader::Enum(const NrbfValue& v, const char* type) {
    // An enum may come as a bare Int32 or as an object of the enum's class with the single member
    // value__; both give the same number.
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

// Follows the chain from dictionary to pair array to pair to value object, checking each link, and
// adds the entries to out in stream order. readValue converts one value object, which lets
// vehicles, tasks and items share this code.
template <class V, class F>
void SaveGraphReader::Dictionary(const NrbfValue& v, const char* valueType, SaveDictionary<V>& out, F readValue) {
    const NrbfObject& d = Deref(v, "a dictionary");
    if (d.isArray || d.className.rfind(kDictionaryPrefix, 0) != 0) _r.Fail("expected a dictionary", d.offset);
    // Members does not fit here because it would demand all four names, while a dictionary without
    // KeyValuePairs is accepted below.
    for (auto& n : d.memberNames)
        if (n != "Version" && n != "Comparer" && n != "HashSize" && n != "KeyValuePairs")
            _r.Fail("unexpected member '" + n + "' in a dictionary", d.offset);
    // The number itself is not used; the call only insists that it is present and an Int32.
    Int(Need(d, "Version"));
    const NrbfValue* pairs = d.Member("KeyValuePairs");
    // Absent or null pairs mean an empty dictionary, so out stays as it was.
    if (!pairs || pairs->kind == NrbfValue::Kind::Null) return;
    const NrbfObject& array = Deref(*pairs, "KeyValuePairs");
    if (!array.isArray) _r.Fail("KeyValuePairs is not an array", array.offset);
    for (auto& element : array.values) {
        const NrbfObject& pair = Deref(element, "a key/value pair");
        if (pair.isArray || pair.className.rfind(kPairPrefix, 0) != 0) _r.Fail("expected a key/value pair", pair.offset);
        Members(pair, {"key", "value"});
        int32_t key = Int(*pair.Member("key"));
        const NrbfObject& value = Deref(*pair.Member("value"), valueType);
        Expect(value, valueType);
        // Add refuses a key it already holds, so a repeated key fails the whole load instead of
        // silently dropping an entry.
        if (!out.Add(key, readValue(value))) _r.Fail("duplicate key " + std::to_string(key), pair.offset);
    }
}

VehicleInfo SaveGraphReader::Vehicle(const NrbfObject& o) {
    Members(o, {"Id", "PowerLv", "ControlLv", "DurableLv", "IsUnlock", "IsOwn", "CurDurableCoef", "IsLowDurableWarn"});
    VehicleInfo v;
    v.Id = Int(*o.Member("Id"));
    v.PowerLv = Int(*o.Member("PowerLv"));
    v.ControlLv = Int(*o.Member("ControlLv"));
    v.DurableLv = Int(*o.Member("DurableLv"));
    v.IsUnlock = Bool(*o.Member("IsUnlock"));
    v.IsOwn = Bool(*o.Member("IsOwn"));
    v.CurDurableCoef = Single(*o.Member("CurDurableCoef"));
    v.IsLowDurableWarn = Bool(*o.Member("IsLowDurableWarn"));
    // Levels start at 0 in a fresh save, so a negative one marks damaged data.
    if (v.PowerLv < 0 || v.ControlLv < 0 || v.DurableLv < 0) _r.Fail("negative vehicle level", o.offset);
    // Refuses infinities as well as NaN, so the repair cost is worked out from a finite number.
    if (!std::isfinite(v.CurDurableCoef)) _r.Fail("durability is not a number", o.offset);
    return v;
}

TaskInfo SaveGraphReader::Task(const NrbfObject& o) {
    Members(o, {"TaskId", "IsUnlock", "PriorityWeight", "EnterCount", "FinishCount", "TaskType", "DayFinishCount", "Record"});
    TaskInfo t;
    t.TaskId = Int(*o.Member("TaskId"));
    t.IsUnlock = Bool(*o.Member("IsUnlock"));
    t.PriorityWeight = Int(*o.Member("PriorityWeight"));
    t.EnterCount = Int(*o.Member("EnterCount"));
    t.FinishCount = Int(*o.Member("FinishCount"));
    // Enum yields a plain int32, hence the cast to the member's own type.
    t.TaskType = static_cast<TaskType>(Enum(*o.Member("TaskType"), "TaskType"));
    t.DayFinishCount = Int(*o.Member("DayFinishCount"));
    t.Record = Int(*o.Member("Record"));
    return t;
}

ItemInfo SaveGraphReader::Item(const NrbfObject& o) {
    Members(o, {"ItemId", "Count"});
    ItemInfo i{Int(*o.Member("ItemId")), Int(*o.Member("Count"))};
    // Keeps the lower bound that Additem maintains for counts.
    if (i.Count < 0) _r.Fail("negative item count", o.offset);
    return i;
}

// Entry point: starts at the root object and pulls in all the rest through references. Members are
// fetched by name, so their order in the stream does not matter. The result is built in a local,
// so when a check fails the caller gets an exception and no half-filled record.
SaveDataContent SaveGraphReader::Root() {
    const NrbfObject& o = _r.Get(_r.rootId(), 0);
    Expect(o, "SaveDataContent");
    // The list must match the fields of SaveDataContent; a stream that lacks one or has another is
    // refused, so a changed field set also shuts out older saves.
    Members(o, {"DicVehicleInfo", "CurDriveVehicleId", "CurControlMode", "DicTaskInfo", "DicItemInfo", "LastLoginDay",
                "LastLoginYear", "LastLoginMonth"});
    SaveDataContent s;
    // Each dictionary gets its own converter, which checks the members of its value type.
    Dictionary(Need(o, "DicVehicleInfo"), "VehicleInfo", s.DicVehicleInfo, [this](const NrbfObject& v) { return Vehicle(v); });
    s.CurDriveVehicleId = Int(Need(o, "CurDriveVehicleId"));
    s.CurControlMode = static_cast<ControlMode>(Enum(Need(o, "CurControlMode"), "ControlMode"));
    Dictionary(Need(o, "DicTaskInfo"), "TaskInfo", s.DicTaskInfo, [this](const NrbfObject& t) { return Task(t); });
    Dictionary(Need(o, "DicItemInfo"), "ItemInfo", s.DicItemInfo, [this](const NrbfObject& i) { return Item(i); });
    s.LastLoginDay = Int(Need(o, "LastLoginDay"));
    s.LastLoginYear = Int(Need(o, "LastLoginYear"));
    s.LastLoginMonth = Int(Need(o, "LastLoginMonth"));
    return s;
}
