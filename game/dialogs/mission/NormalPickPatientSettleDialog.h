// NormalPickPatientSettleDialog.h -- the result of a finished numbered task: best time, a new-record tip, the
// time used and the reward paid; its button leads back to free driving.
#pragma once
#include "engine/core/Object.h"
#include "game/dialogs/notices/BaseAdDialog.h"

namespace engine {
class Animation;
class Button;
class Node;
class Text;
}  // namespace engine
class DelayHandleInstance;
class FxObject;
class NormalPickPatientMission;

class NormalPickPatientSettleDialog : public BaseAdDialog<NormalPickPatientSettleDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_Role_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Role_Out";
    static constexpr int FX_GET_MONEY = 2001001;
    static constexpr float FX_DELAY = 0.5f;

    using BaseAdDialog::AfterShow;
    ~NormalPickPatientSettleDialog() override;
    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void AfterHide() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowAndBindMission(NormalPickPatientMission* normalMission);
    void HideByAnim();

    // Whole seconds a mission used: its time less the countdown left, the fraction dropped.
    static int TimeUsed(float missionTime, float countDown);

private:
    void OnHideAnimEnd();
    void PlayMoneyFx();
    engine::Text* text(const char* path) const;

    engine::Ref<NormalPickPatientMission> _mission;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Button> _btnConfirm, _btnConfirmCenter, _btnVideo, _btnClose;
    engine::Ref<engine::Node> _newRecord, _infoBonus, _noBouns, _fxPos;
    engine::Ref<FxObject> _moneyFx;
    std::shared_ptr<DelayHandleInstance> _fxDelay;
};
