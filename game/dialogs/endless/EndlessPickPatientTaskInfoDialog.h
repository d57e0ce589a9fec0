// EndlessPickPatientTaskInfoDialog.h -- the endless mode's details from the task list: best score, what it
// is, and either Start or the money unlock.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class Node;
class Text;
}  // namespace engine
class TaskInfo;

class EndlessPickPatientTaskInfoDialog : public BaseDialog<EndlessPickPatientTaskInfoDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_Role_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Role_Out";

    void Init() override;
    void AfterShow() override;
    void CanvasHideLogic() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowByAnim(const TaskInfo& taskInfo);
    void HideByAnim();
    // Redraws from the kept task (after an unlock).
    void RefreshShow();
    int TaskId() const { return _taskId; }

private:
    void OnAnimOutEnd() { Hide(); }
    void TryUnlock();
    engine::Text* text(const char* path) const { return GetCom<engine::Text>(path); }

    int _taskId = 0;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Button> _btnStart, _btnBuy, _btnClose;
    engine::Ref<engine::Node> _unlockInfo;
};
