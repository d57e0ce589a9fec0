// CityStartIn.cpp -- the city start-up steps, in their fixed order.
#include "game/core/CityStartIn.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "game/map/MiniMap.h"
#include "game/vehicle/CityConfig.h"

// Makes the component available to assets, reads its two references by field name and logs one
// line when it wakes; Start does nothing further.
RD_REGISTER_COMPONENT(CityStartIn);

void CityStartIn::Deserialize(const engine::FieldReader& r) {
    r.GetRef("CityConfig", cityConfig);
    r.GetRef("MiniMap", miniMap);
}

void CityStartIn::Awake() { engine::Log::Info("CityStartIn", "city scene started"); }

void CityStartIn::Start() {}
