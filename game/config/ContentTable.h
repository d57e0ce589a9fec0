// ContentTable.h -- the records of one table by Id, listed in the file's row order.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

template <class T>
class ContentTable {
public:
    // False when the Id is already present (the record is not added).
    bool Add(T record) {
        if (index_.count(record.Id)) return false;
        index_.emplace(record.Id, records_.size());
        records_.push_back(std::move(record));
        return true;
    }
    const T* Find(int id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &records_[it->second];
    }
    bool Contains(int id) const { return index_.count(id) != 0; }
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<T> records_;
    std::unordered_map<int, size_t> index_;
};
