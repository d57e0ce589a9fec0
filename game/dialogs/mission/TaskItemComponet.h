// TaskItemComponet.h -- what the normal and the endless task spot of the task list share: the task it stands for,
// its link lines, markers and enter button, and the redraw when its task is unlocked.
#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseComponet.h"

namespace engine {
class Animation;
class Button;
class Node;
class Text;
}  // namespace engine
class TaskContent;
class TaskInfo;

// Which link line an item shows: towards the previous spot or towards the next one.
enum class TaskItemComponetLinkType { Up = 0, Down = 1 };

class TaskItemComponet : public BaseComponet {
public:
    using BaseComponet::BaseComponet;
    ~TaskItemComponet() override;

    // Finds the widgets and takes over the enter button (the node may come from the pool with old listeners).
    void Init() override;
    using BaseComponet::SetCom;
    // Binds the item to a task and draws it; it redraws itself while bound whenever that task is unlocked.
    void SetCom(const TaskInfo& taskInfo, TaskItemComponetLinkType linkType);
    virtual void RefreshComShow() = 0;
    void SwitchLinkByLinkType(TaskItemComponetLinkType linkType);
    // Only tasks drawn with finished links show them, and only on the item's own link.
    void SetFinishLinkTipsVisble(bool isVisble);
    void OnUnlockTaskCllBack(int taskId);
    void Recycle() override;

    int TaskId() const { return _taskId; }
    TaskItemComponetLinkType LinkType() const { return _linkType; }

protected:
    const TaskInfo& CurTaskInfo() const;
    const TaskContent& CurTaskContent() const;
    virtual void OnBtnEnterTask() = 0;
    // The markers every state sets the same way: the open marker, the state light, the flag clip and the
    // unlock signal (shown and pulsing only on a locked task the player may unlock).
    void ShowCommonState(bool open, bool light, bool flag);

    int _taskId = 0;
    TaskItemComponetLinkType _linkType = TaskItemComponetLinkType::Down;
    bool _isSubscribed = false;
    engine::Ref<engine::Node> _lineUp, _lineUpFinish, _lineDown, _lineDownFinish;
    engine::Ref<engine::Node> _unlockTips, _stateLight, _imgSignal;
    engine::Ref<engine::Animation> _rootAnim, _signalAnim;
    engine::Ref<engine::Button> _btnEnterTask;
    engine::Ref<engine::Text> _txtName;
};
