// CoreDump.cpp -- the engine's own keys of the dump line: frame, time, timeScale, scene.
#include "engine/core/DebugState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const bool kRegistered = [] {
    DebugState::Register("frame", [](nlohmann::json& o) { o["frame"] = Time::frameCount(); });
    DebugState::Register("time", [](nlohmann::json& o) { o["time"] = Time::time(); });
    DebugState::Register("timeScale", [](nlohmann::json& o) { o["timeScale"] = Time::timeScale(); });
    DebugState::Register("scene", [](nlohmann::json& o) { o["scene"] = SceneManagerEngine::activeScene()->buildIndex(); });
    return true;
}();
}  // namespace
}  // namespace engine
