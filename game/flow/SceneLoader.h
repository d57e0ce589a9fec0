// SceneLoader.h -- loads a scene in the background and shows a smoothed progress that ends at exactly 1.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class SceneLoader : public engine::Component {
public:
    enum class Stage { One = 0, Two = 1, Three = 2, Complete = 3 };

    void BindScene(int nextSceneIndex);
    void StartLoading();
    float CurProcess() const { return _curProcess; }
    // Work the next scene would do in the frame it starts (reading files, opening devices), done one piece a
    // frame once the scene is built and before it may start, so that its first frame is short.
    void AddWarmUp(std::function<void()> work) { _warmUps.push_back(std::move(work)); }
    bool IsLoadComplete() const { return _stage == Stage::Complete && _nextWarmUp == _warmUps.size(); }
    Stage CurStage() const { return _stage; }
    // Allows the scene's activation 0.5 s (game time) from now.
    void ShowScene();

    void Update() override;

private:
    float smooth(float current, float target);

    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    float _curProcess = 0;
    float _aimProcess = 0;
    Stage _stage = Stage::One;
    float _smoothTime = 1;
    float _proVelocity = 0;
    bool _isInit = false;
    std::vector<std::function<void()>> _warmUps;
    size_t _nextWarmUp = 0;
};
