// Layers.h -- the named layers of the game and layer masks.
#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

namespace Layers {
constexpr int Default = 0;
constexpr int UI = 5;
constexpr int DriveVehicle = 8;
constexpr int ExhibitionVehicle = 9;
constexpr int MiniMap = 10;
constexpr int Building = 11;
constexpr int Ground = 12;
constexpr int Count = 32;

// -1 for an unknown name.
int NameToLayer(std::string_view name);
constexpr uint32_t Mask(int layer) { return 1u << layer; }
constexpr uint32_t AllMask = 0xffffffffu;
}  // namespace Layers

}  // namespace engine
