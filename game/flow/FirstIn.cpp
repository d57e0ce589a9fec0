// FirstIn.cpp -- boots into the city scene.
#include "game/flow/FirstIn.h"

#include "engine/assets/Prefab.h"
#include "game/flow/SceneManager.h"
#include "game/flow/SceneNames.h"

RD_REGISTER_COMPONENT(FirstIn);

void FirstIn::Start() { SceneMoudle::SceneManager::Instance().LoadSceneByIndex(SceneNames::City); }
