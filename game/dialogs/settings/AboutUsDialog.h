// AboutUsDialog.h -- the about window: the contact rows and the version of this build.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/dialogs/notices/BaseAdDialog.h"

namespace engine {
class Animation;
class Button;
class Text;
}  // namespace engine

class AboutUsDialog : public BaseAdDialog<AboutUsDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Out";

    // The version the build was made as ("1.0.0").
    static std::string AppVersion();

    void Init() override;
    using BaseAdDialog::AfterShow;
    void AfterShow() override;
    void CanvasHideLogic() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowByAnim();
    void HideByAnim();

private:
    engine::Ref<engine::Text> _txtTitle, _txtQQTitle, _txtTelTitle, _txtEmailTitle, _txtWechatTitle, _txtBtnWechat,
        _txtVersion;
    engine::Ref<engine::Button> _btnQQ, _btnTel, _btnEmail, _btnWechat, _btnClose;
    engine::Ref<engine::Animation> _anim;
};
