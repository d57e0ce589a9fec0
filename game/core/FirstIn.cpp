// FirstIn.cpp -- boots into the city scene.
#include "game/core/FirstIn.h"

#include "engine/assets/Prefab.h"
#include "game/core/SceneManager.h"
#include "game/core/SceneNames.h"

RD_REGISTER_COMPONENT(FirstIn);

void FirstIn::Start() { SceneMoudle::SceneManager::Instance().LoadSceneByIndex(SceneNames::City); }
