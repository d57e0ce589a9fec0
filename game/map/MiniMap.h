// MiniMap.h -- the city's map area: its node's position is the centre the full map shows, MapSize its side.
#pragma once
#include "engine/core/Component.h"

class MiniMap : public engine::Component {
public:
    float MapSize = 0;  // world units, set in the scene
    float OrthoSize() const { return MapSize * 0.5f; }

    void Deserialize(const engine::FieldReader& r) override;
};
