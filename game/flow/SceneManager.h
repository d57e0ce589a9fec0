// SceneManager.h -- the way into a scene through the loading scene, and the loader's factory.
#pragma once
#include "game/core/BaseSinglton.h"

class SceneLoader;

namespace SceneMoudle {

class SceneManager : public PlainSinglton<SceneManager> {
public:
    // Index of the scene the loading scene is to load; survives the switch.
    static inline int NextScene = 0;
    // Hides all dialogs, remembers the target, switches to the loading scene and tells the host.
    void LoadSceneByIndex(int sceneIndex);
    // A new node "SceneLoader" with a new SceneLoader on it.
    SceneLoader* CreateSceneLoader();
};

}  // namespace SceneMoudle
