// Routines.h -- node-owned routines: delayed calls and per-frame steps that die with their node.
#pragma once
#include <cstdint>
#include <functional>

namespace engine {

class Node;

class Routines {
public:
    using Id = uint64_t;
    // Calls fn once after `seconds` (game time, or unscaled time). Dropped if the owner is destroyed or
    // deactivated first.
    static Id After(Node& owner, float seconds, std::function<void()> fn, bool unscaled = false);
    // Calls step each frame until it returns false or the owner goes away.
    static Id Every(Node& owner, std::function<bool()> step);
    static void Stop(Id id);
    static void StopAll(const Node& owner);
    static size_t count();

    // Engine internal: run by the frame loop after Update.
    static void Tick();
    static void Reset();
};

}  // namespace engine
