// NormalPickPatientFailedDialog.h -- the countdown ran out: the task's best time, try again or give up.
#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class Text;
}  // namespace engine

class NormalPickPatientFailedDialog : public BaseDialog<NormalPickPatientFailedDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Out";

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void OnBtnClick(engine::Button* btn) override;
    void HideByAnim();

private:
    void OnAnimOutEnd();
    engine::Text* text(const char* path) const;

    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Button> _btnRecharge, _btnRestart, _btnClose;
};
