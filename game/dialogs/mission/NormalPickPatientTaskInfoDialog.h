// NormalPickPatientTaskInfoDialog.h -- a numbered task's details before the player enters it: name, best time,
// today's rewarded finishes, description, reward; Start enters the mission.
#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class Node;
class Text;
}  // namespace engine
class TaskInfo;

class NormalPickPatientTaskInfoDialog : public BaseDialog<NormalPickPatientTaskInfoDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_Role_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Role_Out";

    void Init() override;
    void AfterShow() override;
    void CanvasHideLogic() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowByAnim(const TaskInfo& taskInfo);
    void HideByAnim();
    // The task last given, 0 before any.
    int TaskId() const { return _taskId; }

private:
    void OnAnimOutEnd();
    void EnterTask();
    engine::Text* text(const char* path) const;

    int _taskId = 0;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Button> _btnStart, _btnClose, _btnUnlock;
    engine::Ref<engine::Node> _remainder, _unlockDes, _noBouns;
};
