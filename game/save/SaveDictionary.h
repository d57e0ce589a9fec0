// SaveDictionary.h -- an int-keyed dictionary of the save record that keeps insertion order.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// Keeps the entries in a vector in the order they were added and finds them through a map from key
// to vector position. Nothing here removes or reorders entries, so a stored position stays right.
template <class V>
class SaveDictionary {
public:
    using Value = V;

    // False (and nothing changes) when the key is present.
    bool Add(int key, V value) {
        if (_index.count(key)) return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    // The pointer holds only until the next Add, which may move the entries.
    V* Find(int key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* Find(int key) const { return const_cast<SaveDictionary*>(this)->Find(key); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    // Order counts: the same pairs added as 1, 2 and as 2, 1 compare unequal.
    bool operator==(const SaveDictionary& o) const { return _entries == o._entries; }

private:
    std::vector<std::pair<int, V>> _entries;
    std::unordered_map<int, size_t> _index;
};
