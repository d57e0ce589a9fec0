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
    template <class V>
    void Dictionary(const SaveDictionary<V>& dict);
    // One of our classes: its class record, then its members as its field table lists them.
    template <class C>
    void Object(int32_t id, const C& c);
    template <class T>
    Nrbf::MemberType TypeOf() const;
    template <class T>
    void Value(const T& v);

    const SaveDataContent& _r;
    std::string _library;
    NrbfWriter _w;
    int32_t _nextId = 1;
    int32_t _comparerId = 0;
    std::deque<std::function<void()>> _pending;
};
