// RedeemDialog.h -- the redeem window: a code field and a button that only clicks (no codes are checked).
#pragma once
#include "engine/core/Object.h"
#include "game/dialogs/notices/BaseAdDialog.h"

namespace engine {
class Animation;
class Button;
class InputField;
class Text;
}  // namespace engine

class RedeemDialog : public BaseAdDialog<RedeemDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Out";

    void Init() override;
    using BaseAdDialog::AfterShow;
    void AfterShow() override;
    void CanvasHideLogic() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowByAnim();
    void HideByAnim();

private:
    engine::Ref<engine::Text> _txtTitle, _txtInputTips, _txtRedeemBtn, _txtTesselTips;
    engine::Ref<engine::InputField> _inputCode;
    engine::Ref<engine::Button> _btnRedeem, _btnClose;
    engine::Ref<engine::Animation> _anim;
};
