// EndlessPickPatientPauseDialog.h -- the endless run paused: best and running score, the reward it would
// earn now, the sound switch, restart and give up.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/dialogs/notices/BaseAdDialog.h"

namespace engine {
class Animation;
class Button;
class Text;
}  // namespace engine

class EndlessPickPatientPauseDialog : public BaseAdDialog<EndlessPickPatientPauseDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Out";

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    using BaseAdDialog::AfterShow;
    void AfterShow() override;
    void OnBtnClick(engine::Button* btn) override;
    void HideByAnim();

private:
    void RefreshSoundShow();
    engine::Text* text(const char* path) const { return GetCom<engine::Text>(path); }

    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Button> _btnMusic, _btnRestart, _btnRenounce, _btnClose;
    engine::Ref<engine::Text> _txtOn, _txtOff;
};
