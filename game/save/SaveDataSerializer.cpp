// SaveDataSerializer.cpp -- writing and reading the save record's object graph.
#include "game/save/SaveDataSerializer.h"

#include <array>
#include <climits>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"

using Nrbf::MemberType;

namespace {
constexpr int32_t kLibraryId = 2;
const std::string kInt32Type = "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[System.Int32,";
const std::string kPairPrefix = "System.Collections.Generic.KeyValuePair`2[[System.Int32,";
const std::string kComparer = "System.Collections.Generic.GenericEqualityComparer`1[[" + kInt32Type + "]]";

std::string generic(const std::string& name, const std::string& valueType, const std::string& library) {
    return name + "[[" + kInt32Type + "],[" + valueType + ", " + library + "]]";
}

// The bucket count .NET's Dictionary reaches after count single adds: 3, then the next prime of twice the size.
int32_t hashSize(size_t count) {
    static const std::array<int32_t, 24> primes = {3,   7,   11,  17,  23,   29,   37,   47,   59,   71,   89,   107,
                                                   131, 163, 197, 239, 293,  353,  431,  521,  631,  761,  919,  1103};
    auto nextPrime = [](int64_t min) -> int32_t {
        for (int32_t p : primes)
            if (p >= min) return p;
        for (int64_t c = min | 1;; c += 2) {
            bool prime = true;
            for (int64_t d = 3; d * d <= c && prime; d += 2) prime = c % d != 0;
            if (prime) return static_cast<int32_t>(c);
        }
    };
    if (count == 0) return 0;
    int32_t size = 3;
    for (size_t n = 1; n < count; ++n)
        if (static_cast<int32_t>(n) == size) size = nextPrime(2 * static_cast<int64_t>(size));
    return size;
}

// Writes the graph in the order the .NET formatter does: an object's members, then the objects they reference.
class GraphWriter {
public:
    GraphWriter(const SaveDataContent& r, std::string library, bool withMemberTypes)
        : _r(r), _library(std::move(library)), _w(withMemberTypes) {}

    std::vector<uint8_t> Write() {
        _w.Header(1, -1);
        _w.Library(kLibraryId, _library);
        Root();
        while (!_pending.empty()) {
            auto job = std::move(_pending.front());
            _pending.pop_front();
            job();
        }
        _w.End();
        return _w.bytes();
    }

private:
    int32_t NewId() { return _nextId++; }
    void Later(std::function<void()> fn) { _pending.push_back(std::move(fn)); }

    void Enum(const char* typeName, int32_t value) {
        _w.ClassRecord(-NewId(), typeName, {"value__"}, {MemberType::Of(Nrbf::Int32)}, kLibraryId);
        _w.Int32(value);
    }

    void Root() {
        const std::string vehicleDict = generic("System.Collections.Generic.Dictionary`2", "VehicleInfo", _library);
        const std::string taskDict = generic("System.Collections.Generic.Dictionary`2", "TaskInfo", _library);
        const std::string itemDict = generic("System.Collections.Generic.Dictionary`2", "ItemInfo", _library);
        _w.ClassRecord(NewId(), "SaveDataContent",
                       {"DicVehicleInfo", "CurDriveVehicleId", "CurControlMode", "DicTaskInfo", "DicItemInfo",
                        "LastLoginDay", "LastLoginYear", "LastLoginMonth"},
                       {MemberType::System(vehicleDict), MemberType::Of(Nrbf::Int32),
                        MemberType::ClassOf("ControlMode", kLibraryId), MemberType::System(taskDict),
                        MemberType::System(itemDict), MemberType::Of(Nrbf::Int32), MemberType::Of(Nrbf::Int32),
                        MemberType::Of(Nrbf::Int32)},
                       kLibraryId);
        Dictionary(vehicleDict, "VehicleInfo", _r.DicVehicleInfo, [this](const VehicleInfo& v) { Vehicle(v); });
        _w.Int32(_r.CurDriveVehicleId);
        Enum("ControlMode", static_cast<int32_t>(_r.CurControlMode));
        Dictionary(taskDict, "TaskInfo", _r.DicTaskInfo, [this](const TaskInfo& t) { Task(t); });
        Dictionary(itemDict, "ItemInfo", _r.DicItemInfo, [this](const ItemInfo& i) { Item(i); });
        _w.Int32(_r.LastLoginDay);
        _w.Int32(_r.LastLoginYear);
        _w.Int32(_r.LastLoginMonth);
    }

    // A reference now; the dictionary record, its key/value array and the values follow in queue order.
    template <class V, class F>
    void Dictionary(const std::string& typeName, const char* valueType, const SaveDictionary<V>& dict, F writeValue) {
        int32_t id = NewId();
        _w.Reference(id);
        Later([=, this, &dict] {
            const std::string pair = generic("System.Collections.Generic.KeyValuePair`2", valueType, _library);
            std::vector<std::string> names = {"Version", "Comparer", "HashSize"};
            std::vector<MemberType> types = {MemberType::Of(Nrbf::Int32), MemberType::System(kComparer),
                                             MemberType::Of(Nrbf::Int32)};
            if (!dict.empty()) {  // an empty .NET dictionary has no buckets and stores no pairs
                names.push_back("KeyValuePairs");
                types.push_back(MemberType::System(pair + "[]"));
            }
            _w.ClassRecord(id, typeName, names, types, 0);
            _w.Int32(static_cast<int32_t>(dict.size()));  // version: one change per add
            if (!_comparerId) {
                _comparerId = NewId();
                Later([this] { _w.ClassRecord(_comparerId, kComparer, {}, {}, 0); });
            }
            _w.Reference(_comparerId);
            _w.Int32(hashSize(dict.size()));
            if (dict.empty()) return;
            int32_t arrayId = NewId();
            _w.Reference(arrayId);
            Later([=, this, &dict] {
                _w.ClassArray(arrayId, static_cast<int32_t>(dict.size()), MemberType::System(pair));
                for (auto& [key, value] : dict) {
                    _w.ClassRecord(-NewId(), pair, {"key", "value"},
                                   {MemberType::Of(Nrbf::Int32), MemberType::ClassOf(valueType, kLibraryId)}, 0);
                    _w.Int32(key);
                    int32_t valueId = NewId();
                    _w.Reference(valueId);
                    Later([=, this, &value] {
                        _valueId = valueId;
                        writeValue(value);
                    });
                }
            });
        });
    }

    void Vehicle(const VehicleInfo& v) {
        using namespace Nrbf;
        _w.ClassRecord(_valueId, "VehicleInfo",
                       {"Id", "PowerLv", "ControlLv", "DurableLv", "IsUnlock", "IsOwn", "CurDurableCoef", "IsLowDurableWarn"},
                       {MemberType::Of(Int32), MemberType::Of(Int32), MemberType::Of(Int32), MemberType::Of(Int32),
                        MemberType::Of(Boolean), MemberType::Of(Boolean), MemberType::Of(Single), MemberType::Of(Boolean)},
                       kLibraryId);
        _w.Int32(v.Id);
        _w.Int32(v.PowerLv);
        _w.Int32(v.ControlLv);
        _w.Int32(v.DurableLv);
        _w.Bool(v.IsUnlock);
        _w.Bool(v.IsOwn);
        _w.Single(v.CurDurableCoef);
        _w.Bool(v.IsLowDurableWarn);
    }

    void Task(const TaskInfo& t) {
        using namespace Nrbf;
        _w.ClassRecord(_valueId, "TaskInfo",
                       {"TaskId", "IsUnlock", "PriorityWeight", "EnterCount", "FinishCount", "TaskType", "DayFinishCount",
                        "Record"},
                       {MemberType::Of(Int32), MemberType::Of(Boolean), MemberType::Of(Int32), MemberType::Of(Int32),
                        MemberType::Of(Int32), MemberType::ClassOf("TaskType", kLibraryId), MemberType::Of(Int32),
                        MemberType::Of(Int32)},
                       kLibraryId);
        _w.Int32(t.TaskId);
        _w.Bool(t.IsUnlock);
        _w.Int32(t.PriorityWeight);
        _w.Int32(t.EnterCount);
        _w.Int32(t.FinishCount);
        Enum("TaskType", static_cast<int32_t>(t.TaskType));
        _w.Int32(t.DayFinishCount);
        _w.Int32(t.Record);
    }

    void Item(const ItemInfo& i) {
        _w.ClassRecord(_valueId, "ItemInfo", {"ItemId", "Count"},
                       {MemberType::Of(Nrbf::Int32), MemberType::Of(Nrbf::Int32)}, kLibraryId);
        _w.Int32(i.ItemId);
        _w.Int32(i.Count);
    }

    const SaveDataContent& _r;
    std::string _library;
    NrbfWriter _w;
    int32_t _nextId = 1;
    int32_t _comparerId = 0;
    int32_t _valueId = 0;
    std::deque<std::function<void()>> _pending;
};

// Our class names, with or without a namespace in front.
bool isOurType(const std::string& name, const char* simple) {
    const std::string s = simple;
    return name == s || (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0 &&
                         name[name.size() - s.size() - 1] == '.');
}

bool acceptClass(const std::string& name) {
    for (const char* t : {"SaveDataContent", "VehicleInfo", "TaskInfo", "ItemInfo", "ControlMode", "TaskType"})
        if (isOurType(name, t)) return true;
    return name.rfind(kDictionaryPrefix, 0) == 0 || name.rfind(kPairPrefix, 0) == 0 ||
           (name.rfind("System.Collections.Generic.", 0) == 0 && name.find("EqualityComparer`1[[System.Int32,") != std::string::npos);
}

// The record's member types, for class records written without them: primitives by member name, the rest records.
bool memberTypeOf(const std::string&, const std::string& member, MemberType& type) {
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
    if (!records.count(member)) return false;
    type.binary = Nrbf::Object;
    return true;
}

// Maps the object graph onto the record, member by name, each of its own type.
class GraphReader {
public:
    explicit GraphReader(const NrbfReader& r) : _r(r) {}

    SaveDataContent Root() {
        const NrbfObject& o = _r.Get(_r.rootId(), 0);
        Expect(o, "SaveDataContent");
        Members(o, {"DicVehicleInfo", "CurDriveVehicleId", "CurControlMode", "DicTaskInfo", "DicItemInfo", "LastLoginDay",
                    "LastLoginYear", "LastLoginMonth"});
        SaveDataContent s;
        Dictionary(Need(o, "DicVehicleInfo"), "VehicleInfo", s.DicVehicleInfo, [this](const NrbfObject& v) { return Vehicle(v); });
        s.CurDriveVehicleId = Int(Need(o, "CurDriveVehicleId"));
        s.CurControlMode = static_cast<ControlMode>(Enum(Need(o, "CurControlMode"), "ControlMode", 0, 3));
        Dictionary(Need(o, "DicTaskInfo"), "TaskInfo", s.DicTaskInfo, [this](const NrbfObject& t) { return Task(t); });
        Dictionary(Need(o, "DicItemInfo"), "ItemInfo", s.DicItemInfo, [this](const NrbfObject& i) { return Item(i); });
        s.LastLoginDay = Int(Need(o, "LastLoginDay"));
        s.LastLoginYear = Int(Need(o, "LastLoginYear"));
        s.LastLoginMonth = Int(Need(o, "LastLoginMonth"));
        return s;
    }

private:
    void Expect(const NrbfObject& o, const char* type) {
        if (o.isArray || !isOurType(o.className, type))
            _r.Fail(std::string("expected ") + type + ", found '" + (o.isArray ? "array" : o.className) + "'", o.offset);
    }
    // Exactly these members, in any order.
    void Members(const NrbfObject& o, std::initializer_list<const char*> names) {
        std::set<std::string> want(names.begin(), names.end()), seen;
        for (auto& n : o.memberNames)
            if (!want.count(n) || !seen.insert(n).second) _r.Fail("unexpected member '" + n + "' in " + o.className, o.offset);
        if (seen.size() != want.size()) _r.Fail("missing member in " + o.className, o.offset);
    }
    const NrbfValue& Need(const NrbfObject& o, const char* name) {
        const NrbfValue* v = o.Member(name);
        if (!v) _r.Fail(std::string("missing member ") + name + " in " + o.className, o.offset);
        return *v;
    }
    const NrbfObject& Deref(const NrbfValue& v, const char* what) {
        if (v.kind != NrbfValue::Kind::Reference) _r.Fail(std::string("expected an object for ") + what, v.offset);
        return _r.Get(v.ref, v.offset);
    }
    int32_t Int(const NrbfValue& v) {
        if (v.kind != NrbfValue::Kind::Primitive || v.primitiveType != Nrbf::Int32) _r.Fail("expected an Int32", v.offset);
        return static_cast<int32_t>(v.integer);
    }
    bool Bool(const NrbfValue& v) {
        if (v.kind != NrbfValue::Kind::Primitive || v.primitiveType != Nrbf::Boolean) _r.Fail("expected a Boolean", v.offset);
        return v.integer != 0;
    }
    float Single(const NrbfValue& v) {
        if (v.kind != NrbfValue::Kind::Primitive || v.primitiveType != Nrbf::Single) _r.Fail("expected a Single", v.offset);
        return static_cast<float>(v.real);
    }
    int32_t Enum(const NrbfValue& v, const char* type, int32_t min, int32_t max) {
        int32_t value;
        if (v.kind == NrbfValue::Kind::Primitive) {
            value = Int(v);
        } else {
            const NrbfObject& o = Deref(v, type);
            Expect(o, type);
            Members(o, {"value__"});
            value = Int(*o.Member("value__"));
        }
        if (value < min || value > max) _r.Fail(std::string(type) + " value " + std::to_string(value) + " out of range", v.offset);
        return value;
    }

    template <class V, class F>
    void Dictionary(const NrbfValue& v, const char* valueType, SaveDictionary<V>& out, F readValue) {
        const NrbfObject& d = Deref(v, "a dictionary");
        if (d.isArray || d.className.rfind(kDictionaryPrefix, 0) != 0) _r.Fail("expected a dictionary", d.offset);
        for (auto& n : d.memberNames)
            if (n != "Version" && n != "Comparer" && n != "HashSize" && n != "KeyValuePairs")
                _r.Fail("unexpected member '" + n + "' in a dictionary", d.offset);
        Int(Need(d, "Version"));
        const NrbfValue* pairs = d.Member("KeyValuePairs");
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
            if (!out.Add(key, readValue(value))) _r.Fail("duplicate key " + std::to_string(key), pair.offset);
        }
    }

    VehicleInfo Vehicle(const NrbfObject& o) {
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
        if (v.PowerLv < 0 || v.ControlLv < 0 || v.DurableLv < 0) _r.Fail("negative vehicle level", o.offset);
        if (!std::isfinite(v.CurDurableCoef)) _r.Fail("durability is not a number", o.offset);
        return v;
    }
    TaskInfo Task(const NrbfObject& o) {
        Members(o, {"TaskId", "IsUnlock", "PriorityWeight", "EnterCount", "FinishCount", "TaskType", "DayFinishCount", "Record"});
        TaskInfo t;
        t.TaskId = Int(*o.Member("TaskId"));
        t.IsUnlock = Bool(*o.Member("IsUnlock"));
        t.PriorityWeight = Int(*o.Member("PriorityWeight"));
        t.EnterCount = Int(*o.Member("EnterCount"));
        t.FinishCount = Int(*o.Member("FinishCount"));
        t.TaskType = static_cast<TaskType>(Enum(*o.Member("TaskType"), "TaskType", 0, 1));
        t.DayFinishCount = Int(*o.Member("DayFinishCount"));
        t.Record = Int(*o.Member("Record"));
        return t;
    }
    ItemInfo Item(const NrbfObject& o) {
        Members(o, {"ItemId", "Count"});
        return {Int(*o.Member("ItemId")), Int(*o.Member("Count"))};
    }

    const NrbfReader& _r;
};
}  // namespace

size_t SaveDataSerializer::BufferCapacity(size_t size) {
    size_t capacity = 256;
    while (capacity < size) capacity *= 2;
    return capacity;
}

std::vector<uint8_t> SaveDataSerializer::Object2Bytes(const SaveDataContent& record, const std::string& libraryName,
                                                      bool withMemberTypes) {
    std::vector<uint8_t> bytes = GraphWriter(record, libraryName, withMemberTypes).Write();
    bytes.resize(BufferCapacity(bytes.size()), 0);
    return bytes;
}

SaveDataContent SaveDataSerializer::Bytes2Object(const std::vector<uint8_t>& bytes) {
    NrbfReader reader(bytes.data(), bytes.size(), acceptClass, memberTypeOf);
    reader.Read();
    return GraphReader(reader).Root();
}
