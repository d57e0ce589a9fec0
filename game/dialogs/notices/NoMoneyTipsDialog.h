// NoMoneyTipsDialog.h -- "not enough money": offers money for watching a rewarded video.
#pragma once
#include "engine/core/Object.h"
#include "game/dialogs/notices/BaseAdDialog.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

class NoMoneyTipsDialog : public BaseAdDialog<NoMoneyTipsDialog> {
public:
    // Added to the player's money each time the reward callback runs.
    static constexpr int AD_REWARD_MONEY = 1000;

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    using BaseAdDialog::AfterShow;
    // Declaring this overload alone would hide the base's AfterShow that takes an ad type, hence
    // the using-declaration above.
    void AfterShow() override;
    void OnBtnClick(engine::Button* btn) override;

    // Only starts the out clip; the clip's event calls Hide.
    void HIdeByAnim();

private:
    engine::Ref<engine::Text> _txtTitle, _txtContent, _txtInfo;
    engine::Ref<engine::Button> _btnRechargeCenter, _btnRecharge, _btnVideo, _btnClose;
    engine::Ref<engine::Animation> _anim;
};
