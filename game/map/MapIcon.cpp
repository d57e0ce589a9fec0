// MapIcon.cpp -- registers with the minimap manager on enable, removes itself on disable and on destroy.
#include "game/map/MapIcon.h"

#include "engine/assets/Prefab.h"
#include "game/map/MiniMapManager.h"

RD_REGISTER_COMPONENT(MapIcon);

void MapIcon::Deserialize(const engine::FieldReader& r) { r.GetEnum("IconType", IconType); }

void MapIcon::OnEnable() { MiniMapManager::Instance()->RegisterMapIcon(this); }

// Removal never creates the manager: an icon may go away while the world is torn down.
void MapIcon::OnDisable() {
    if (MiniMapManager::Exists()) MiniMapManager::Instance()->RemoveMapIcon(this);
}

void MapIcon::OnDestroy() {
    if (MiniMapManager::Exists()) MiniMapManager::Instance()->RemoveMapIcon(this);
}
