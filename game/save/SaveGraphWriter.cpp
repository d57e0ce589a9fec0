// SaveGraphWriter.cpp -- ids and record order as the .NET formatter assigns them; one class record per type.
#include "game/save/SaveGraphWriter.h"

#include <array>

#include "game/save/SaveRecordFields.h"
#include "game/save/SaveTypeNames.h"

using Nrbf::MemberType;
using namespace SaveTypeNames;

namespace {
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
    // Growth happens when an add finds the table full. Three entries still fit in 3; the fourth
    // asks for a prime of at least 6 and gets 7, and the eighth asks for 14 and gets 17.
    if (count == 0) return 0;
    int32_t size = 3;
    for (size_t n = 1; n < count; ++n)
        if (static_cast<int32_t>(n) == size) size = nextPrime(2 * static_cast<int64_t>(size));
    return size;
}
}  // namespace

SaveGraphWriter::SaveGraphWriter(const SaveDataContent& record, std::string libraryName, bool withMemberTypes)
    : _r(record), _library(std::move(libraryName)), _w(withMemberTypes) {}

std::vector<uint8_t> SaveGraphWriter::Write() {
    _w.Header(1, -1);
    _w.Library(kLibraryId, _library);
    // The header has already named 1 as the root id, so the record must draw the first id, before
    // anything else calls NewId.
    Object(NewId(), _r);
    // First in, first out: with two filled dictionaries A and B, the order is A, B, the shared
    // comparer, array A, array B, values of A, values of B. A job leaves the queue before it runs,
    // since it may queue more. Ids are drawn as jobs run, so changing the order changes the ids
    // too.
    while (!_pending.empty()) {
        auto job = std::move(_pending.front());
        _pending.pop_front();
        job();
    }
    _w.End();
    return _w.bytes();
}

void SaveGraphWriter::Enum(const char* typeName, int32_t value) {
    // Records written in place, as here and for the pairs, take a negative id; those reached
    // through a reference take a positive one.
    _w.ClassRecord(-NewId(), typeName, {"value__"}, {MemberType::Of(Nrbf::Int32)}, kLibraryId);
    _w.Int32(value);
}

// A reference now; the dictionary record, its key/value array and the values follow in queue order.
template <class V>
void SaveGraphWriter::Dictionary(const SaveDictionary<V>& dict) {
    int32_t id = NewId();
    _w.Reference(id);
    // The job keeps a reference to the dictionary, not a copy, so the record must stay alive and
    // unchanged until Write has finished.
    Later([=, this, &dict] {
        const char* valueType = SaveType<V>::kName;
        const std::string pair = Generic("System.Collections.Generic.KeyValuePair`2", valueType, _library);
        // The class record carries only names and types; the values written after it must follow
        // in this same order.
        std::vector<std::string> names = {"Version", "Comparer", "HashSize"};
        std::vector<MemberType> types = {MemberType::Of(Nrbf::Int32), MemberType::System(kComparer),
                                         MemberType::Of(Nrbf::Int32)};
        if (!dict.empty()) {  // an empty .NET dictionary has no buckets and stores no pairs
            names.push_back("KeyValuePairs");
            types.push_back(MemberType::System(pair + "[]"));
        }
        _w.ClassRecord(id, TypeOf<SaveDictionary<V>>().className, names, types, 0);
        _w.Int32(static_cast<int32_t>(dict.size()));  // version: one change per add
        // Zero means no comparer yet. The first dictionary draws the id and queues the record;
        // later ones only refer to it.
        if (!_comparerId) {
            _comparerId = NewId();
            Later([this] { _w.ClassRecord(_comparerId, kComparer, {}, {}, 0); });
        }
        _w.Reference(_comparerId);
        _w.Int32(hashSize(dict.size()));
        // Must agree with the test above: without the KeyValuePairs name, no reference may follow.
        if (dict.empty()) return;
        int32_t arrayId = NewId();
        _w.Reference(arrayId);
        Later([=, this, &dict] {
            _w.ClassArray(arrayId, static_cast<int32_t>(dict.size()), MemberType::System(pair));
            for (auto& [key, value] : dict) {
                // Each entry draws two ids, the pair's and then its value's. The pair stands
                // inside the array, while the value's record waits in the queue until the array is
                // complete.
                _w.ClassRecord(-NewId(), pair, {"key", "value"},
                               {MemberType::Of(Nrbf::Int32), MemberType::ClassOf(valueType, kLibraryId)}, 0);
                _w.Int32(key);
                int32_t valueId = NewId();
                _w.Reference(valueId);
                // value refers to the entry inside the dictionary's vector, so it outlives this
                // loop.
                Later([=, this, &value] { Object(valueId, value); });
            }
        });
    });
}

template <class T>
MemberType SaveGraphWriter::TypeOf() const {
    // These branches must match those in Value, or the declared member types would not fit the
    // bytes that follow.
    constexpr SaveKind kind = KindOf<T>();
    if constexpr (kind == SaveKind::Int32) return MemberType::Of(Nrbf::Int32);
    else if constexpr (kind == SaveKind::Boolean) return MemberType::Of(Nrbf::Boolean);
    else if constexpr (kind == SaveKind::Single) return MemberType::Of(Nrbf::Single);
    else if constexpr (kind == SaveKind::Enum) return MemberType::ClassOf(SaveType<T>::kName, kLibraryId);
    else return MemberType::System(Generic("System.Collections.Generic.Dictionary`2", SaveType<typename T::Value>::kName, _library));
}

template <class T>
void SaveGraphWriter::Value(const T& v) {
    constexpr SaveKind kind = KindOf<T>();
    if constexpr (kind == SaveKind::Int32) _w.Int32(v);
    else if constexpr (kind == SaveKind::Boolean) _w.Bool(v);
    else if constexpr (kind == SaveKind::Single) _w.Single(v);
    else if constexpr (kind == SaveKind::Enum) Enum(SaveType<T>::kName, static_cast<int32_t>(v));
    else Dictionary(v);
}

template <class C>
void SaveGraphWriter::Object(int32_t id, const C& c) {
    // Both passes walk the same field table, which keeps names, types and values in step.
    // Reordering the table changes the layout written, but the reader still finds members by name.
    std::vector<std::string> names;
    std::vector<MemberType> types;
    ForEachSaveField<C>([&](const auto& field) {
        names.emplace_back(field.name);
        types.push_back(TypeOf<typename std::decay_t<decltype(field)>::Type>());
    });
    _w.ClassRecord(id, SaveType<C>::kName, names, types, kLibraryId);
    ForEachSaveField<C>([&](const auto& field) { Value(c.*field.member); });
}
