// FirstIn.h -- the first scene's only job: go to the city through the loading scene.
#pragma once
#include "engine/core/Component.h"

class FirstIn : public engine::Component {
public:
    void Start() override;
};
