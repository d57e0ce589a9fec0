// SceneLoader.h -- loads a scene in the background and shows a smoothed progress that ends at exactly 1.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class SceneLoader : public engine::Component {
public:
    enum class Stage { One = 0, Two = 1, Three = 2, Complete = 3 };

    void BindScene(int nextSceneIndex);
    void StartLoading();
    float CurProcess() const { return _curProcess; }
    bool IsLoadComplete() const { return _stage == Stage::Complete; }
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
};
