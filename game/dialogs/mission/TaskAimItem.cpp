// TaskAimItem.cpp -- a done line shows its tick for a second, slides out and goes back to the pool.
#include "game/dialogs/mission/TaskAimItem.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/mission/TaskAimDialog.h"
#include "game/ui/AnimationEventLoader.h"

namespace {
// Walks an objective line through its life: bound to an aim, redrawn on its events, then handed
// back to the dialog. BindTaskAim fills the widgets and subscribes; the done event starts a delay,
// after which the out clip plays and its clip event calls CallRecycle. Recycle can cut in at any
// stage, so it undoes the subscription, the timer and the clip event before the line is given up.
constexpr float kLeaveDelay = 1.0f;
}

TaskAimItem::TaskAimItem(UIComType type, engine::Node* parent, TaskAimDialog* dialog)
    : BaseComponet(type, parent), _dialog(dialog) {}

void TaskAimItem::Init() {
    engine::Node* root = _comGo.get();
    if (!root) return;
    if (engine::Node* n = root->Find("Content/TxtTips")) _txtTipsDes = n->GetComponent<engine::Text>();
    _doneActive = root->Find("Content/TipsDone/Active");
    _doneUnActive = root->Find("Content/TipsDone/UnActive");
    if (engine::Node* n = root->Find("Content")) _anim = n->GetComponent<engine::Animation>();
    if (_anim) _animationEventLoader = AnimationEventLoader::BuildBind(_anim.get());
}

void TaskAimItem::BindTaskAim(std::shared_ptr<TaskAim> aim) {
    _taskAim = std::move(aim);
    if (_txtTipsDes) _txtTipsDes->SetText(_taskAim->TaskAnimDes);
    RefreshDoneTIpsActive(_taskAim->CurAimState());
    // Both subscriptions are keyed by this, which is how unlisten finds them again.
    _taskAim->OnStageChangeEvent.Add(this, [this](TaskAimState s) { RefreshDoneTIpsActive(s); });
    _taskAim->OnAimDoneEvent.Add(this, [this] { OnTaskAimDone(); });
    SetVisble(true);
    if (_anim) _anim->Play(ANIM_NAME_IN);
}

void TaskAimItem::RefreshDoneTIpsActive(TaskAimState state) { SetTaskAimTipsVisble(state == TaskAimState::Done); }

void TaskAimItem::SetTaskAimTipsVisble(bool isDone) {
    if (_doneActive) _doneActive->SetActive(isDone);
    if (_doneUnActive) _doneUnActive->SetActive(!isDone);
}

void TaskAimItem::OnTaskAimDone() {
    unlisten();
    _leaveDelay = TimerManager::Instance()->AddDelayInvoke(kLeaveDelay, [this] {
        // The timer has fired, so its handle is dropped first; a Recycle from here on finds
        // nothing to cancel.
        _leaveDelay.reset();
        if (!_anim) {
            CallRecycle();
            return;
        }
        engine::AnimationClip* out = _anim->GetClip(ANIM_NAME_OUT);
        if (_animationEventLoader && out) {
            // Events left on the clip by an earlier run are removed, so one play leads to one
            // CallRecycle.
            _animationEventLoader->ClearAnimationEvent(out);
            _animationEventLoader->AddAnimationEvent(out, 1, [this] { CallRecycle(); });
        }
        // Without a playing clip the event would not come, so the line is handed back directly.
        if (!out || !_anim->Play(ANIM_NAME_OUT)) CallRecycle();
    });
}

void TaskAimItem::unlisten() {
    if (!_taskAim) return;
    _taskAim->OnStageChangeEvent.Remove(this);
    _taskAim->OnAimDoneEvent.Remove(this);
}

void TaskAimItem::Recycle() {
    unlisten();
    // A line cleared while it waits to leave must not leave a second time.
    if (_leaveDelay) _leaveDelay->ClearHandle();
    _leaveDelay.reset();
    if (_anim) {
        if (_animationEventLoader)
            if (engine::AnimationClip* out = _anim->GetClip(ANIM_NAME_OUT)) _animationEventLoader->ClearAnimationEvent(out);
        _anim->Stop();
    }
    BaseComponet::Recycle();
    // Released last, because unlisten needs the aim to remove its callbacks.
    _taskAim.reset();
}

void TaskAimItem::CallRecycle() { _dialog->RecycleTaskAimItem(this); }

std::string TaskAimItem::Text() const { return _txtTipsDes ? _txtTipsDes->text() : std::string(); }
