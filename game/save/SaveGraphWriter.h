// SaveGraphWriter.h -- writes the save record's object graph as the .NET BinaryFormatter lays it out.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/save/NrbfWriter.h"
#include "game/save/SaveDataContent.h"

class SaveGraphWriter {
public:
    SaveGraphWriter(const SaveDataContent& record, std::string libraryName, bool withMemberTypes);
    // The stream from header to end record, without padding.
    std::vector<uint8_t> Write();

private:
    int32_t NewId() { return _nextId++; }
    // Objects are written after the one that references them, in the order they were first referenced.
    void Later(std::function<void()> fn) { _pending.push_back(std::move(fn)); }
    void Enum(const char* typeName, int32_t value);
    void Root();
    template <class V, class F>
    void Dictionary(const std::string& typeName, const char* valueType, const SaveDictionary<V>& dict, F writeValue);
    void Vehicle(const VehicleInfo& v);
    void Task(const TaskInfo& t);
    void Item(const ItemInfo& i);

    const SaveDataContent& _r;
    std::string _library;
    NrbfWriter _w;
    int32_t _nextId = 1;
    int32_t _comparerId = 0;
    int32_t _valueId = 0;
    std::deque<std::function<void()>> _pending;
};
