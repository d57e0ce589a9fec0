// RenderSettings.h -- the scene's ambient light and fog; a component so that a scene file can carry them.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Fields: "ambientLight": [r,g,b], "fog": true, "fogColor": [r,g,b], "fogMode": "Linear" | "Exponential",
// "fogStartDistance": 0, "fogEndDistance": 300, "fogDensity": 0.01, "skyColor": [r,g,b] (Skybox clear, top),
// "horizonColor": [r,g,b] (Skybox clear, horizon). Reading a scene's component sets the values for the run;
// Application::Reset restores the defaults.
class RenderSettings : public Component {
public:
    enum class FogMode { Linear, Exponential };
    struct Values {
        Color ambientLight{0.45f, 0.47f, 0.52f, 1};
        bool fog = false;
        Color fogColor{0.7f, 0.76f, 0.84f, 1};
        FogMode fogMode = FogMode::Linear;
        float fogStartDistance = 0, fogEndDistance = 300, fogDensity = 0.01f;
        Color skyColor{0.35f, 0.55f, 0.85f, 1};
        Color horizonColor{0.75f, 0.82f, 0.9f, 1};
    };
    static Values& current();
    static void ResetToDefaults();

    void Deserialize(const FieldReader& r) override;
};

}  // namespace engine
