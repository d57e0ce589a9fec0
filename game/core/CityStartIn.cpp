// CityStartIn.cpp -- the city start-up steps, in their fixed order.
#include "game/core/CityStartIn.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"

RD_REGISTER_COMPONENT(CityStartIn);

void CityStartIn::Deserialize(const engine::FieldReader&) {}

void CityStartIn::Awake() { engine::Log::Info("CityStartIn", "city scene started"); }

void CityStartIn::Start() {}
