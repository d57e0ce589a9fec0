// RenderSettings.cpp -- reading ambient and fog from a scene file.
#include "engine/render/RenderSettings.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"

namespace engine {
// Every instance of the component shares one static set of values: Deserialize writes into it, the
// renderer reads it through current(), and a reset hook replaces it with the defaults.
RD_REGISTER_COMPONENT(RenderSettings);

namespace {
// The bool exists only so that its initialiser registers the hook during static initialisation.
const bool kResetHook = [] {
    Application::AddResetHook([] { RenderSettings::ResetToDefaults(); });
    return true;
}();
}  // namespace

RenderSettings::Values& RenderSettings::current() {
    static Values v;
    return v;
}

void RenderSettings::ResetToDefaults() { current() = Values{}; }

void RenderSettings::Deserialize(const FieldReader& r) {
    Values& v = current();
    r.Get("ambientLight", v.ambientLight);
    r.Get("fog", v.fog);
    r.Get("fogColor", v.fogColor);
    std::string mode;
    r.Get("fogMode", mode);
    // Matching is case-sensitive, so "linear" throws, while an empty mode keeps the fogMode
    // already in the shared values.
    if (mode == "Linear") v.fogMode = FogMode::Linear;
    else if (mode == "Exponential") v.fogMode = FogMode::Exponential;
    else if (!mode.empty()) throw Error("fogMode: unknown value \"" + mode + "\"");
    r.Get("fogStartDistance", v.fogStartDistance);
    r.Get("fogEndDistance", v.fogEndDistance);
    r.Get("fogDensity", v.fogDensity);
    r.Get("skyColor", v.skyColor);
    r.Get("horizonColor", v.horizonColor);
}

}  // namespace engine
