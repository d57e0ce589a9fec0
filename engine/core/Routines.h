// Routines.h -- node-owned routines: delayed calls that die with their node.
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
    static void Stop(Id id);

    // Engine internal: run by the frame loop after Update.
    static void Tick();
    static void Reset();
};

}  // namespace engine
