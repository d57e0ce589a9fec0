// StartDialog.h -- the start screen: the game's title, the player's vehicle on its turntable and the start button.
#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class RawImage;
class RenderTexture;
class Text;
}  // namespace engine

class StartDialog : public BaseDialog<StartDialog> {
public:
    void Init() override;
    void AfterShow() override;
    void AfterHide() override;
    void CanvasHideLogic() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowByAnim();
    void HideByAnim();

private:
    engine::Ref<engine::Button> _btnStart;
    engine::Ref<engine::Text> _txtBtnStart;
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::RawImage> _cameraShowTexture;
    engine::Ref<engine::Animation> _anim;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
};
