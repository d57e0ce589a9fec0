// SceneManager.cpp -- scene switches through the loading scene.
#include "game/flow/SceneManager.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/SceneNames.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/ui/UIManager.h"

namespace SceneMoudle {

// Passes a scene switch through the loading scene: the target index is kept in the static
// NextScene, which LoadingScene reads when it starts, before it binds the loader made by
// CreateSceneLoader and lets that load the target.
void SceneManager::LoadSceneByIndex(int sceneIndex) {
    UIManager::Instance()->HideAllDialog();
    NextScene = sceneIndex;
    engine::SceneManagerEngine::LoadScene(SceneNames::Loading);
    SendMsgAndroidUtil::LoadScene("LoadingScene");
}

SceneLoader* SceneManager::CreateSceneLoader() {
    engine::Node* n = engine::Node::Create("SceneLoader");
    return n->AddComponent<SceneLoader>();
}

}  // namespace SceneMoudle
