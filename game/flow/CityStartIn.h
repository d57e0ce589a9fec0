// CityStartIn.h -- the city scene's start-up: builds the managers in order and opens the start screen.
#pragma once
#include "engine/core/Component.h"

class CityConfig;
class MiniMap;

class CityStartIn : public engine::Component {
public:
    // Set in the scene file.
    CityConfig* cityConfig = nullptr;
    MiniMap* miniMap = nullptr;

    void Deserialize(const engine::FieldReader& r) override;
    // When created, before any component of the scene first becomes active: bind and build managers.
    void Awake() override;
    // When first active: place the vehicle and camera, show the start screen, music, first props.
    void Start() override;
};
