// MiniMap.cpp -- reads the map area's size from the scene.
#include "game/map/MiniMap.h"

#include "engine/assets/Prefab.h"

RD_REGISTER_COMPONENT(MiniMap);

void MiniMap::Deserialize(const engine::FieldReader& r) { r.Get("MapSize", MapSize); }
