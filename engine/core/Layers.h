// Layers.h -- layer masks, and the layer names the game gives the engine at start-up.
#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

namespace Layers {
constexpr int Default = 0;
constexpr int Count = 32;

// Lets asset files and camera masks name a layer; the engine itself knows only "Default".
void SetName(int layer, std::string_view name);
// -1 for an unknown name.
int NameToLayer(std::string_view name);
constexpr uint32_t Mask(int layer) { return 1u << layer; }
constexpr uint32_t AllMask = 0xffffffffu;
}  // namespace Layers

}  // namespace engine
