// Layers.cpp -- layer names.
#include "engine/core/Layers.h"

namespace engine::Layers {
namespace {
// Finds a layer number by comparing the name with a fixed table; the match is exact, case
// included, so "Ground" gives 12 and "ground" gives -1.
struct Named {
    std::string_view name;
    int layer;
};
constexpr Named kNames[] = {{"Default", Default},      {"UI", UI},         {"DriveVehicle", DriveVehicle},
                            {"ExhibitionVehicle", ExhibitionVehicle}, {"MiniMap", MiniMap}, {"Building", Building},
                            {"Ground", Ground}};
}  // namespace

int NameToLayer(std::string_view name) {
    for (auto& n : kNames)
        if (n.name == name) return n.layer;
    return -1;
}
}  // namespace engine::Layers
