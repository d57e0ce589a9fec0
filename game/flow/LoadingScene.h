// LoadingScene.h -- the loading scene's screen: binds a loader and mirrors its progress on "ImgProcess".
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}
class SceneLoader;

class LoadingScene : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Image> _imgProcess;
    engine::Ref<SceneLoader> _loader;
    bool _showDone = false;
};
