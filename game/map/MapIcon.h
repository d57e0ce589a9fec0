// MapIcon.h -- an icon in the city that the map cameras see; it is listed with the minimap while enabled.
#pragma once
#include "engine/core/Component.h"
#include "game/config/GameEnums.h"

class MapIcon : public engine::Component {
public:
    MapIconType IconType = MapIconType::Vehicle;

    void Deserialize(const engine::FieldReader& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
