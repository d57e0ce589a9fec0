// PrefabJson.h -- the JSON side of node tree files: a loaded file's document, for the code that reads
// documents or nested component fields itself.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Prefab.h"

namespace engine {

// A node tree file:
//   { "name": "Bus", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [x,y,z], "rotation": [ex,ey,ez] (Euler degrees), "scale": [x,y,z],
//     "rect": { "anchorMin": [x,y], "anchorMax": [x,y], "pivot": [x,y], "anchoredPosition": [x,y], "sizeDelta": [w,h] },
//     "components": [ { "type": "BoxCollider", "size": [1,1,1], ... } ],
//     "children": [ ... ],
//     "prefab": "Other/Prefab"  (instead of a body: a copy of that prefab; name/transform/active override) }
// A number that a float holds: beyond a float's range the conversion is undefined, so such a number is as
// wrong in a field as a text.
bool HoldsFloat(const nlohmann::json& v);

struct Prefab {
    std::string path;
    nlohmann::json root;
};

}  // namespace engine
