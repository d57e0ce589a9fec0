// GameBoot.cpp -- the scene list of the game and the first load.
#include "game/flow/GameBoot.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "game/flow/SceneNames.h"

namespace game {
namespace {
struct SceneFile {
    int index;
    const char* path;
};
constexpr SceneFile kScenes[] = {
    {SceneNames::FirstIn, "Scenes/FirstIn"}, {SceneNames::Loading, "Scenes/Loading"}, {SceneNames::City, "Scenes/City"}};
}  // namespace

void RegisterScenes() {
    for (auto& s : kScenes) engine::SceneManagerEngine::Register(s.index, engine::SceneFromFile(s.path));
}

bool Boot(std::string& error) {
    for (auto& s : kScenes)
        if (engine::Resources::FileFor(s.path, ".json").empty()) {
            error = std::string("missing scene file ") + s.path + ".json under " + engine::Resources::root().string();
            return false;
        }
    RegisterScenes();
    engine::SceneManagerEngine::LoadScene(SceneNames::FirstIn);
    return true;
}

}  // namespace game
