// NormalPickPatientPauseDialog.h -- the pause window of a numbered task: the task, its best time and reward,
// the sound switch, restart and give up. The game stands still from the end of its in-clip until it is left.
#pragma once
#include "engine/core/Object.h"
#include "game/dialogs/notices/BaseAdDialog.h"

namespace engine {
class Animation;
class Button;
class Node;
class Text;
}  // namespace engine

class NormalPickPatientPauseDialog : public BaseAdDialog<NormalPickPatientPauseDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Out";

    using BaseAdDialog::AfterShow;
    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void OnBtnClick(engine::Button* btn) override;
    void HideByAnim();

private:
    void OnPlayAnimInEnd();
    void OnHideAnimEnd();
    void RefreshSoundSwitch();
    engine::Text* text(const char* path) const;

    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Button> _btnMusic, _btnRestart, _btnRenounce, _btnClose;
    engine::Ref<engine::Text> _txtOn, _txtOff;
    engine::Ref<engine::Node> _infoBonus, _noBouns;
};
