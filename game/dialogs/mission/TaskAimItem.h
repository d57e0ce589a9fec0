// TaskAimItem.h -- one objective line on the task aim screen: its text, its tick, its slide in and out.
#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "game/mission/TaskAim.h"
#include "game/ui/BaseComponet.h"

namespace engine {
// Declares a line that shares ownership of its aim while bound, but only points back at the dialog
// that owns the line and takes it back.
class Animation;
class Text;
}  // namespace engine
class AnimationEventLoader;
class DelayHandleInstance;
class TaskAimDialog;

class TaskAimItem : public BaseComponet {
public:
    static constexpr const char* ANIM_NAME_IN = "TaskAimIn";
    static constexpr const char* ANIM_NAME_OUT = "TaskAimOut";
    static constexpr float MAX_WIDTH = 350;

    TaskAimItem(UIComType type, engine::Node* parent, TaskAimDialog* dialog);
    void Init() override;

    void BindTaskAim(std::shared_ptr<TaskAim> aim);
    void RefreshDoneTIpsActive(TaskAimState state);
    void SetTaskAimTipsVisble(bool isDone);
    void OnTaskAimDone();
    void Recycle() override;
    void CallRecycle();
    // Null before the first BindTaskAim and again after Recycle.
    const TaskAim* BoundAim() const { return _taskAim.get(); }
    std::string Text() const;

private:
    void unlisten();

    // Not owned; CallRecycle uses it unchecked, so the dialog must outlive the line.
    TaskAimDialog* _dialog;
    engine::Ref<engine::Text> _txtTipsDes;
    engine::Ref<engine::Node> _doneActive, _doneUnActive;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<AnimationEventLoader> _animationEventLoader;
    std::shared_ptr<TaskAim> _taskAim;
    // Set only between the done event and the start of the slide out; Recycle cancels it.
    std::shared_ptr<DelayHandleInstance> _leaveDelay;
};
