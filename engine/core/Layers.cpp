// Layers.cpp -- layer names.
#include "engine/core/Layers.h"

#include <array>
#include <string>

#include "engine/core/Error.h"

namespace engine::Layers {
namespace {
// Filled from the game's static initialisers, so it lives in a function rather than at namespace scope.
std::array<std::string, Count>& names() {
    static std::array<std::string, Count> n{"Default"};
    return n;
}
}  // namespace

void SetName(int layer, std::string_view name) {
    if (layer < 0 || layer >= Count) throw Error("layer " + std::to_string(layer) + " is outside 0.." + std::to_string(Count - 1));
    if (name.empty()) throw Error("layer " + std::to_string(layer) + " needs a name");
    names()[layer] = name;
}

int NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& n = names();
    for (int i = 0; i < Count; ++i)
        if (n[i] == name) return i;
    return -1;
}
}  // namespace engine::Layers
