// MapIconFollowRota.cpp -- takes the minimap manager's icon rotation each frame after the updates.
#include "game/map/MapIconFollowRota.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "game/map/MiniMapManager.h"

RD_REGISTER_COMPONENT(MapIconFollowRota);

void MapIconFollowRota::LateUpdate() {
    if (MiniMapManager::Exists()) node()->SetRotation(MiniMapManager::Instance()->CurMiniMapIconRotation());
}
