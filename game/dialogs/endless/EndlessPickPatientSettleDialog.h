// EndlessPickPatientSettleDialog.h -- the end of an endless run: score, best score, the money it earned.
#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/dialogs/notices/BaseAdDialog.h"

namespace engine {
class Animation;
class Button;
class Text;
}  // namespace engine
class DelayHandleInstance;
class EndlessPickPatientMission;
class FxObject;

// One showing spans ShowAndBindMission to AfterHide; the mission reference may be empty, in which
// case AfterShow fills just the fixed labels.
class EndlessPickPatientSettleDialog : public BaseAdDialog<EndlessPickPatientSettleDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_Role_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Role_Out";
    static constexpr int GET_MONEY_FX_ID = 2001001;

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    using BaseAdDialog::AfterShow;
    void AfterShow() override;
    void AfterHide() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowAndBindMission(EndlessPickPatientMission* endlessPickPatientMission);
    void HideByAnim();

private:
    engine::Text* text(const char* path) const { return GetCom<engine::Text>(path); }

    engine::Ref<EndlessPickPatientMission> _mission;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Button> _btnConfirm, _btnClose;
    // Empty until the delayed callback has run, and cleared again in AfterHide, so a value here
    // means an effect was started during this showing.
    engine::Ref<FxObject> _moneyFx;
    // Handle of the scheduled effect start. Its callback holds a raw pointer to this dialog, so it
    // has to be cleared before the dialog goes away.
    std::shared_ptr<DelayHandleInstance> _fxDelay;
};
