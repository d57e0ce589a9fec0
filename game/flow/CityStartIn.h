// CityStartIn.h -- the city scene's start-up: builds the managers in order and opens the start screen.
#pragma once
#include "engine/core/Component.h"

class CityConfig;
class MiniMap;
class SceneLoader;

class CityStartIn : public engine::Component {
public:
    // Set in the scene file.
    CityConfig* cityConfig = nullptr;
    MiniMap* miniMap = nullptr;

    // What the city's start reads and opens that does not depend on its scene (the audio device, the driven
    // vehicle's files, the start screen's music), for the loading screen to do while it waits.
    static void AddWarmUps(SceneLoader& loader);

    void Deserialize(const engine::FieldReader& r) override;
    // When created, before any component of the scene first becomes active: bind and build managers.
    void Awake() override;
    // When first active: place the vehicle and camera, show the start screen, music, first props.
    void Start() override;
};
