// TaskItemComponet.cpp -- binding a task spot, its links and markers, and its unlock redraw.
#include "game/dialogs/mission/TaskItemComponet.h"

#include "engine/anim/Animation.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/TaskContent.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"

namespace {
// Gives both kinds of task spot their common behaviour on a node that may be reused. Init must run
// first, since SetCom and the redraw use its widgets unchecked. SetCom stores the task id and link
// side, draws through the derived RefreshComShow and subscribes to unlocks; an unlock of the same
// task draws again. Only the id is kept, so each redraw looks the task up afresh in the save.
// Recycle or the destructor ends the subscription.
engine::Node* need(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->Find(path) : nullptr;
    if (!n) throw engine::Error(std::string("task item: node ") + path + " is missing");
    return n;
}
}  // namespace

TaskItemComponet::~TaskItemComponet() {
    // Covers an item destroyed without Recycle. The save manager may already be gone at shutdown,
    // hence the Exists check.
    if (_isSubscribed && SaveDataManager::Exists()) SaveDataManager::Instance().OnUnlockTaskEvent.Unbind(this, &TaskItemComponet::OnUnlockTaskCllBack);
}

void TaskItemComponet::Init() {
    engine::Node* root = _comGo.get();
    _lineUp = need(root, "LineUp");
    _lineUpFinish = need(root, "LineUp/TackLine2");
    _lineDown = need(root, "LineDown");
    _lineDownFinish = need(root, "LineDown/TackLine1");
    _unlockTips = need(root, "TackSpot/TackBottom/UnlockTips");
    _stateLight = need(root, "TackSpot/TackBottom/StateLight");
    _imgSignal = need(root, "TackSpot/TackBottom/ImgSignal");
    _signalAnim = _imgSignal->GetComponent<engine::Animation>();
    _rootAnim = root->GetComponent<engine::Animation>();
    _txtName = need(root, "TxtName")->GetComponent<engine::Text>();
    _btnEnterTask = need(root, "TackSpot/TackBottom/BtnEnterTask")->GetComponent<engine::Button>();
    // A pooled node keeps the listeners of its previous owner.
    _btnEnterTask->onClick.Clear();
    _btnEnterTask->onClick.Add(this, [this] { OnBtnEnterTask(); });
}

const TaskInfo& TaskItemComponet::CurTaskInfo() const { return SaveDataManager::Instance().GetTaskInfo(_taskId); }

const TaskContent& TaskItemComponet::CurTaskContent() const { return CurTaskInfo().Content(); }

void TaskItemComponet::SetCom(const TaskInfo& taskInfo, TaskItemComponetLinkType linkType) {
    // Id and link side are stored before any drawing, because CurTaskContent and
    // SetFinishLinkTipsVisble read them.
    _taskId = taskInfo.TaskId;
    _linkType = linkType;
    // The node takes the task's id as its name, so scripts reach a task's spot by it ("Task1001").
    _comGo->SetName("Task" + std::to_string(_taskId));
    _txtName->SetText(LanguageManager::Instance().GetValue(CurTaskContent().NameId));
    SwitchLinkByLinkType(linkType);
    SetFinishLinkTipsVisble(false);
    RefreshComShow();
    // An item bound again to another task keeps its one subscription, as the callback compares
    // against the current _taskId.
    if (!_isSubscribed) {
        SaveDataManager::Instance().OnUnlockTaskEvent.Bind(this, &TaskItemComponet::OnUnlockTaskCllBack);
        _isSubscribed = true;
    }
}

void TaskItemComponet::SwitchLinkByLinkType(TaskItemComponetLinkType linkType) {
    _lineUp->SetActive(linkType == TaskItemComponetLinkType::Up);
    _lineDown->SetActive(linkType == TaskItemComponetLinkType::Down);
}

void TaskItemComponet::SetFinishLinkTipsVisble(bool isVisble) {
    // Both finished lines go off first, so a reused item does not keep the one of its former side.
    _lineUpFinish->SetActive(false);
    _lineDownFinish->SetActive(false);
    if (!isVisble || !CurTaskContent().HaveFinishLinkLine) return;
    (_linkType == TaskItemComponetLinkType::Up ? _lineUpFinish : _lineDownFinish)->SetActive(true);
}

void TaskItemComponet::OnUnlockTaskCllBack(int taskId) {
    // The event reports any unlocked task, so other ids are ignored.
    if (taskId == _taskId) RefreshComShow();
}

void TaskItemComponet::ShowCommonState(bool open, bool light, bool flag) {
    _unlockTips->SetActive(open);
    _stateLight->SetActive(light);
    if (flag) _rootAnim->Play("UI_TackFlagItam");
    else _rootAnim->Stop();
    // Taken from the save rather than the caller, so an unlock turns the signal off on the next
    // redraw.
    const bool signal = !CurTaskInfo().IsUnlock && CurTaskContent().CanInitiativeUnlock;
    _imgSignal->SetActive(signal);
    // Stopped in either case, so the pulse does not run on behind a hidden signal.
    _signalAnim->Stop();
    if (signal) _signalAnim->Play("UI_ImgSignal");
}

void TaskItemComponet::Recycle() {
    if (_isSubscribed) {
        SaveDataManager::Instance().OnUnlockTaskEvent.Unbind(this, &TaskItemComponet::OnUnlockTaskCllBack);
        _isSubscribed = false;
    }
    // The checks let an item be recycled even if Init never found its animations.
    if (_rootAnim) _rootAnim->Stop();
    if (_signalAnim) _signalAnim->Stop();
    BaseComponet::Recycle();
}
