// LoadingScene.cpp -- starts the background load of SceneManager.NextScene and asks for the switch once.
#include "game/flow/LoadingScene.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/ui/Image.h"
#include "game/flow/CityStartIn.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneManager.h"

// Connects the loading screen to a background load. Start obtains a loader, binds it to the index
// in NextScene and sets it running; each Update then copies its progress to the bar and, when the
// load is complete, requests the switch once.
RD_REGISTER_COMPONENT(LoadingScene);

void LoadingScene::Start() {
    auto& sm = SceneMoudle::SceneManager::Instance();
    SceneLoader* loader = sm.CreateSceneLoader();
    _loader = loader;
    loader->BindScene(SceneMoudle::SceneManager::NextScene);
    // Warm-ups go in after BindScene, which clears the loader's list.
    if (SceneMoudle::SceneManager::NextScene == SceneNames::City) CityStartIn::AddWarmUps(*loader);
    loader->StartLoading();
    engine::Node* img = node()->Find("ImgProcess");
    if (!img || !img->GetComponent<engine::Image>())
        throw engine::Error("LoadingScene: child ImgProcess with an Image is missing");
    _imgProcess = img->GetComponent<engine::Image>();
    _imgProcess->SetFillAmount(0);
}

void LoadingScene::Update() {
    SceneLoader* loader = _loader.get();
    if (!loader) return;
    if (engine::Image* img = _imgProcess.get()) img->SetFillAmount(loader->CurProcess());
    // IsLoadComplete stays true while the switch is pending, so without the flag each further
    // frame would schedule another activation.
    if (!_showDone && loader->IsLoadComplete()) {
        loader->ShowScene();
        _showDone = true;
    }
}
