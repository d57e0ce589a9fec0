// MapIconFollowRota.h -- keeps a map icon turned towards the map camera that currently draws it.
#pragma once
#include "engine/core/Component.h"

class MapIconFollowRota : public engine::Component {
public:
    void LateUpdate() override;
};
