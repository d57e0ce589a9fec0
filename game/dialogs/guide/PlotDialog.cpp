// PlotDialog.cpp -- lines change with a clip whose middle swaps the texts; the last press leaves and calls back.
#include "game/dialogs/guide/PlotDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/PlotContent.h"
#include "game/config/UtilsTools.h"
#include "game/core/TimerManager.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

RD_REGISTER_DIALOG(PlotDialog, UIDialogType::Plot);

void PlotDialog::Init() {
    _txtPrefix = GetCom<engine::Text>("DialogBox/TxtPrefix");
    _txtName = GetCom<engine::Text>("DialogBox/TxtPrefix/TxtName");
    _txtContent = GetCom<engine::Text>("DialogBox/TxtContent");
    _nextTips = FindNode("DialogBox/ImgNext");
    _btnNext = BindBtn("BtnNext");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    if (!_anim) throw engine::Error("PlotDialog: the panel has no animation");
    AnimationEventLoader* events = AnimationEventLoader::BuildBind(_anim.get());
    events->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
    events->AddAnimationEvent(_anim->GetClip(ANIM_NAME_POLT_CHANGE), 0.5f, [this] { ShowCacheTxt(); });
}

void PlotDialog::setContent(const PlotContent& content) {
    _curContent = &content;
    _cachePlotDes = content.PlotDes();
    _cachePrefix = content.Prefix();
    _cacheName = content.Name();
    if (IsVisble()) {
        // The press that brought this line must not count for it: locked until the texts change.
        _btnNext->SetInteractable(false);
        _anim->Play(ANIM_NAME_POLT_CHANGE);
    } else {
        Show(true, 0);
    }
}

void PlotDialog::PaddingPlot(const PlotContent& content, OnPlotEndHandle onPlotEndHandle) {
    _onPlotEndHandle = std::move(onPlotEndHandle);
    setContent(content);
}

void PlotDialog::PaddingNextPlot(const PlotContent& content) { setContent(content); }

void PlotDialog::HideByAnim() {
    if (IsVisble()) _anim->Play(ANIM_NAME_OUT);
}

void PlotDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void PlotDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void PlotDialog::AfterShow() {
    _nextTips->SetActive(true);
    ShowCacheTxt();
}

void PlotDialog::AfterHide() {
    _nextTips->SetActive(false);
    if (_allowClickDelay) _allowClickDelay->ClearHandle();
}

void PlotDialog::ShowCacheTxt() {
    _btnNext->SetInteractable(false);
    _txtContent->SetText(_cachePlotDes);
    _txtPrefix->SetText(_cachePrefix);
    _txtName->SetText(_cacheName);
    // A line replaced before its hold ran out must not unlock the new one early.
    if (_allowClickDelay) _allowClickDelay->ClearHandle();
    _allowClickDelay = TimerManager::Instance()->AddDelayInvoke(DELAY_ALLOW_CLICK, [this] { _btnNext->SetInteractable(true); });
}

void PlotDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    if (btn != _btnNext.get() || !_curContent) return;
    if (_curContent->HaveNextPlot) {
        PaddingNextPlot(UtilsTools::FindPlotContent(_curContent->NextPlotId));
        return;
    }
    // Locked while the box leaves, so the story's end runs once.
    _btnNext->SetInteractable(false);
    HideByAnim();
    if (_onPlotEndHandle) {
        OnPlotEndHandle handle = _onPlotEndHandle;  // the handle may start the next story and replace it
        handle();
    }
}

int PlotDialog::CurPlotId() const { return _curContent ? _curContent->Id : 0; }

bool PlotDialog::NextEnabled() const { return _btnNext && _btnNext->interactable(); }

std::string PlotDialog::ContentText() const { return _txtContent ? _txtContent->text() : ""; }

namespace {
const bool kDump = [] {
    // The line on screen and whether the next button takes a press yet.
    engine::DebugState::Register("plot", [](nlohmann::json& out) {
        if (!PlotDialog::Exists() || !PlotDialog::Instance().IsVisble()) {
            out["plot"] = nullptr;
            return;
        }
        PlotDialog& plot = PlotDialog::Instance();
        out["plot"] = {{"id", plot.CurPlotId()}, {"nextEnabled", plot.NextEnabled()}};
    });
    return true;
}();
}  // namespace
