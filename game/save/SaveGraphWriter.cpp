// SaveGraphWriter.cpp -- ids and record order as the .NET formatter assigns them; one class record per type.
#include "game/save/SaveGraphWriter.h"

#include <array>

#include "game/save/SaveTypeNames.h"

using Nrbf::MemberType;
using namespace SaveTypeNames;

namespace {
// The bucket count .NET's Dictionary reaches after count single adds: 3, then the next prime of twice the size.
int32_t hashSize(size_t count) {
    // Bucket counts are picked from this ascending table, which nextPrime scans for the first
    // entry not below min.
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
    // Growth comes with the add that finds every bucket taken, not with the one that fills the
    // last. Three entries keep size 3; the fourth asks for a prime of at least 6 and gets 7; the
    // eighth asks for at least 14 and gets 17.
    for (size_t n = 1; n < count; ++n)
        if (static_cast<int32_t>(n) == size) size = nextPrime(2 * static_cast<int64_t>(size));
    return size;
}
}  // namespace

// The record is kept by reference and the queued jobs point into its dictionaries, so it must
// outlive the writer and stay unchanged until Write returns.
SaveGraphWriter::SaveGraphWriter(const SaveDataContent& record, std::string libraryName, bool withMemberTypes)
    : _r(record), _library(std::move(libraryName)), _w(withMemberTypes) {}

// Root writes the record with references in place of its dictionaries and queues their contents.
// Call it once per writer: _nextId and _comparerId are not reset, so a second run would not number
// its objects from 1 again.
std::vector<uint8_t> SaveGraphWriter::Write() {
    // The 1 names the root object, so Root must be the first to call NewId.
    _w.Header(1, -1);
    _w.Library(kLibraryId, _library);
    Root();
    // A job may queue more jobs, and first in, first out gives the layout: the three dictionary
    // records, the shared comparer, the pair arrays, then the vehicles, tasks and items.
    while (!_pending.empty()) {
        auto job = std::move(_pending.front());
        _pending.pop_front();
        job();
    }
    _w.End();
    return _w.bytes();
}

// The enumeration is written in place, as a class record with one member, instead of being queued.
// It uses up an id like any object, but negated, since no Reference is written to it.
void SaveGraphWriter::Enum(const char* typeName, int32_t value) {
    _w.ClassRecord(-NewId(), typeName, {"value__"}, {MemberType::Of(Nrbf::Int32)}, kLibraryId);
    _w.Int32(value);
}

// A reference now; the dictionary record, its key/value array and the values follow in queue order.
template <class V, class F>
void SaveGraphWriter::Dictionary(const std::string& typeName, const char* valueType, const SaveDictionary<V>& dict, F writeValue) {
    // The id is taken when the reference is written, not when the record is, so numbering follows
    // the order of first reference.
    int32_t id = NewId();
    _w.Reference(id);
    // The job runs after this call has returned, so the type name and writeValue are captured by
    // copy. Only dict is held by reference, which works because it is a member of the record.
    Later([=, this, &dict] {
        const std::string pair = Generic("System.Collections.Generic.KeyValuePair`2", valueType, _library);
        std::vector<std::string> names = {"Version", "Comparer", "HashSize"};
        std::vector<MemberType> types = {MemberType::Of(Nrbf::Int32), MemberType::System(kComparer),
                                         MemberType::Of(Nrbf::Int32)};
        if (!dict.empty()) {  // an empty .NET dictionary has no buckets and stores no pairs
            names.push_back("KeyValuePairs");
            types.push_back(MemberType::System(pair + "[]"));
        }
        _w.ClassRecord(id, typeName, names, types, 0);
        _w.Int32(static_cast<int32_t>(dict.size()));  // version: one change per add
        // All dictionaries share one comparer object. The first one written allots its id and
        // queues its record; later ones only refer to it. Ids start at 1, so 0 can mean that none
        // is allotted yet.
        if (!_comparerId) {
            _comparerId = NewId();
            Later([this] { _w.ClassRecord(_comparerId, kComparer, {}, {}, 0); });
        }
        _w.Reference(_comparerId);
        _w.Int32(hashSize(dict.size()));
        if (dict.empty()) return;
        // The array's id is taken after the comparer's, matching the order in which the two
        // references are written.
        int32_t arrayId = NewId();
        _w.Reference(arrayId);
        Later([=, this, &dict] {
            _w.ClassArray(arrayId, static_cast<int32_t>(dict.size()), MemberType::System(pair));
            for (auto& [key, value] : dict) {
                // Pairs sit inside the array, so they carry negated ids, while the value in each
                // is a reference to a later record. Ids alternate: if the next free id is n, two
                // entries use -n, n+1, -(n+2) and n+3.
                _w.ClassRecord(-NewId(), pair, {"key", "value"},
                               {MemberType::Of(Nrbf::Int32), MemberType::ClassOf(valueType, kLibraryId)}, 0);
                _w.Int32(key);
                int32_t valueId = NewId();
                _w.Reference(valueId);
                // The value is captured by reference to the dictionary's own element, not to a
                // loop copy, so it is still valid when the job runs.
                Later([=, this, &value] {
                    // Vehicle, Task and Item read their object id from _valueId. It has to be set
                    // here, right before the call, because by now many values with different ids
                    // have been queued.
                    _valueId = valueId;
                    writeValue(value);
                });
            }
        });
    });
}

void SaveGraphWriter::Root() {
    const std::string vehicleDict = Generic("System.Collections.Generic.Dictionary`2", "VehicleInfo", _library);
    const std::string taskDict = Generic("System.Collections.Generic.Dictionary`2", "TaskInfo", _library);
    const std::string itemDict = Generic("System.Collections.Generic.Dictionary`2", "ItemInfo", _library);
    // Names, types and the writes below are three parallel lists: a member added or moved in one
    // must be added or moved in the others, or values land under the wrong member.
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
    // Written in full between two dictionary references, so its id falls between those of the
    // vehicle and task dictionaries.
    Enum("ControlMode", static_cast<int32_t>(_r.CurControlMode));
    Dictionary(taskDict, "TaskInfo", _r.DicTaskInfo, [this](const TaskInfo& t) { Task(t); });
    Dictionary(itemDict, "ItemInfo", _r.DicItemInfo, [this](const ItemInfo& i) { Item(i); });
    _w.Int32(_r.LastLoginDay);
    _w.Int32(_r.LastLoginYear);
    _w.Int32(_r.LastLoginMonth);
}

void SaveGraphWriter::Vehicle(const VehicleInfo& v) {
    using namespace Nrbf;
    // Uses the id reserved when the pair array was written; a new one here would leave the pair's
    // reference pointing at nothing.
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

void SaveGraphWriter::Task(const TaskInfo& t) {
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
    // The nested record takes its id only now, as the task is written, so the ids of tasks and
    // items, reserved earlier with their arrays, are not shifted by it.
    Enum("TaskType", static_cast<int32_t>(t.TaskType));
    _w.Int32(t.DayFinishCount);
    _w.Int32(t.Record);
}

void SaveGraphWriter::Item(const ItemInfo& i) {
    _w.ClassRecord(_valueId, "ItemInfo", {"ItemId", "Count"},
                   {MemberType::Of(Nrbf::Int32), MemberType::Of(Nrbf::Int32)}, kLibraryId);
    _w.Int32(i.ItemId);
    _w.Int32(i.Count);
}
