// LoadingResDialog.cpp -- loading points, the in/wait/out clips and the event system switched off meanwhile.
#include "game/ui/LoadingResDialog.h"

#include <algorithm>

#include "game/config/LanguageManager.h"
#include "game/core/TimerManager.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"
#include "game/ui/UIManager.h"

// Keeps the loading screen up while handed-out points are pending. PaddingLodingPoint adds a point
// and shows the screen, the in-clip's event calls playWait, and that opens the check made in
// Update. Once all points are complete, Update runs their handlers and starts the out-clip, whose
// event calls Hide. AfterShow and AfterHide pair the update binding with closing and reopening the
// event system.
RD_REGISTER_DIALOG(LoadingResDialog, UIDialogType::LoadingRes);

std::shared_ptr<LoadingPoint> LoadingResDialog::PaddingLodingPoint() {
    auto point = std::make_shared<LoadingPoint>();
    // The list and the caller share the point: the caller marks it complete, and Update sees that
    // through the list's pointer.
    _listLoadingPoints.push_back(point);
    if (!IsVisble()) {
        Show(true, 0);
        if (auto* a = _anim.get()) a->Play(ANIM_NAME_IN);
    } else if (_isPlayingHideAnim) {
        // The out-clip's event calls Hide, so the clip is stopped before it can take the screen
        // down with the new point still pending.
        if (auto* a = _anim.get()) a->Stop(ANIM_NAME_OUT);
        playWait();
    }
    return point;
}

void LoadingResDialog::Init() {
    _anim = GetCom<engine::Animation>("");
    _txtTips = GetCom<engine::Text>("TxtTips");
    _txtLoading = GetCom<engine::Text>("TxtLoading");
    _spinAnim = GetCom<engine::Animation>("TxtLoading");
    auto* loader = AnimationEventLoader::BuildBind(_anim.get());
    loader->AddAnimationEvent(_anim->GetClip(ANIM_NAME_IN), 1, [this] { playWait(); });
    loader->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
}

void LoadingResDialog::AfterShow() {
    auto& lang = LanguageManager::Instance();
    _txtTips->SetText(lang.GetValue(TXT_TIPS_ID));
    _txtLoading->SetText(lang.GetValue(TXT_LOADING_ID));
    // The check stays shut until playWait, so points completed during the in-clip do not cut it
    // short.
    _isOpenLoadingPointCheck = false;
    _isPlayingHideAnim = false;
    TimerManager::Instance()->UpdateDelegateEvent.Bind(this, &LoadingResDialog::Update);
    UIManager::Instance()->CloseEventSystem();
}

// Waiting clips; from here the points are checked each frame.
void LoadingResDialog::playWait() {
    if (auto* a = _anim.get()) a->Play(ANIM_NAME_WAIT);
    if (auto* s = _spinAnim.get()) s->Play(ANIM_NAME_SPIN);
    _isPlayingHideAnim = false;
    _isOpenLoadingPointCheck = true;
}

void LoadingResDialog::Update() {
    if (!_isOpenLoadingPointCheck) return;
    if (!std::all_of(_listLoadingPoints.begin(), _listLoadingPoints.end(),
                     [](const std::shared_ptr<LoadingPoint>& p) { return p->IsCompelete(); }))
        return;
    // A handler may take a new point: it joins a fresh list and keeps the screen up.
    std::vector<std::shared_ptr<LoadingPoint>> done;
    done.swap(_listLoadingPoints);
    for (auto& p : done) engine::SafeCall([&] { p->InvokeCompeleteHandle(); });
    if (!_listLoadingPoints.empty()) return;
    if (auto* a = _anim.get()) a->Play(ANIM_NAME_OUT);
    _isPlayingHideAnim = true;
}

void LoadingResDialog::CanvasHideLogic() {
    if (auto* a = _anim.get()) a->Stop();
    BaseDialogCore::CanvasHideLogic();
}

// Undoes AfterShow; without the reopening, touches would still reach no widget once the screen is
// gone.
void LoadingResDialog::AfterHide() {
    if (auto* s = _spinAnim.get()) s->Stop(ANIM_NAME_SPIN);
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(this, &LoadingResDialog::Update);
    _isOpenLoadingPointCheck = false;
    UIManager::Instance()->OpenEventSystem();
}
