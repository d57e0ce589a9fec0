// SceneLoader.cpp -- the three smoothing stages of the loading bar and the held activation.
#include "game/flow/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routines.h"
#include "engine/core/Time.h"

void SceneLoader::BindScene(int nextSceneIndex) {
    _aimProcess = 0;
    _stage = Stage::One;
    _curProcess = 0;
    _warmUps.clear();
    _nextWarmUp = 0;
    _asyncOperation = engine::SceneManagerEngine::LoadSceneAsync(nextSceneIndex);
    _asyncOperation->allowSceneActivation = false;
}

void SceneLoader::StartLoading() {
    if (!_asyncOperation) {
        engine::Log::Error("加载的场景为NULL,检查是否未绑定场景索引。请调用BingScene函数");
        return;
    }
    _isInit = true;
}

float SceneLoader::smooth(float current, float target) {
    return engine::Mathf::SmoothDamp(current, target, _proVelocity, _smoothTime, engine::Time::deltaTime());
}

void SceneLoader::Update() {
    if (!_isInit) return;
    // Only once the scene is built, so that no warm-up shares a frame with a build step.
    if (_stage != Stage::One && _nextWarmUp < _warmUps.size()) _warmUps[_nextWarmUp++]();
    switch (_stage) {
        case Stage::One:
            _curProcess = smooth(_curProcess, _aimProcess);
            _aimProcess = _asyncOperation->progress();
            if (_aimProcess >= 0.9f) _stage = Stage::Two;
            break;
        case Stage::Two:
            // Aiming past 1 makes the bar reach 1 in finite time.
            _curProcess = smooth(_curProcess, 1.1f);
            if (_curProcess >= 1.0f) {
                _curProcess = 1.0f;
                _stage = Stage::Three;
            }
            break;
        case Stage::Three:
            if (_curProcess == 1.0f) _stage = Stage::Complete;
            break;
        case Stage::Complete:
            break;
    }
}

void SceneLoader::ShowScene() {
    auto op = _asyncOperation;
    engine::Routines::After(*node(), 0.5f, [op] {
        if (op) op->allowSceneActivation = true;
    });
}
