// GameBoot.cpp -- the scene list of the game and the first load.
#include "game/flow/GameBoot.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "game/flow/SceneNames.h"
#include "game/save/SaveDataManager.h"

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
    // Before the first frame rather than in one: a first save is written to disk and waits for it to be kept
    // (7 to 57 ms here), which would hold a frame of the loading screen.
    SaveDataManager::Instance();
    engine::SceneManagerEngine::LoadScene(SceneNames::FirstIn);
    return true;
}

}  // namespace game
