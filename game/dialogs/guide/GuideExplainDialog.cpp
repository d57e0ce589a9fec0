// GuideExplainDialog.cpp -- pages change with a fade whose middle swaps the page; the window leaves on OK.
#include "game/dialogs/guide/GuideExplainDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/ContentChecks.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ContentManager.h"
#include "game/config/GuideExplainContent.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/MultiImageButton.h"
#include "game/ui/UIContent.h"
#include "game/ui/UITools.h"

// Leads the player through a chain of explanation pages in one window. ShowGuideExplain stores the
// first page and the end callback; OK follows the link to the next page until a page has none,
// then the window leaves and the callback runs. The current page is replaced at once but drawn
// later, by AfterShow when the window opens or by an event of the change clip when it is already
// open. OK is locked while such a change is pending.
RD_REGISTER_DIALOG(GuideExplainDialog, UIDialogType::GuideExplain);

void GuideExplainDialog::Init() {
    _txtTitle = GetCom<engine::Text>("Window/Title/TxtTitle");
    _imgGuide = GetCom<engine::Image>("Window/ExplainInfo/ImgGuide");
    _txtExplain = GetCom<engine::Text>("Window/ExplainInfo/TxtContent");
    _btnOk = GetCom<MultiImageButton>("Window/ExplainInfo/BtnOk");
    _btnOk->onClick.Add(this, [this] { OnBtnClick(_btnOk.get()); });
    _txtBtnOk = GetCom<engine::Text>("Window/ExplainInfo/BtnOk/TxtBtn");
    _explainInfoCanvasGroup = GetCom<engine::CanvasGroup>("Window/ExplainInfo");
    _anim = GetCom<engine::Animation>("");
    _animChangeExplain = GetCom<engine::Animation>("Window/ExplainInfo");
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
    // The event draws whatever page is current when it fires. It also unlocks OK, so a clip
    // stopped before this point leaves the button locked until the next AfterShow.
    AnimationEventLoader::BuildBind(_animChangeExplain.get())->AddAnimationEvent(_animChangeExplain->GetClip(ANIM_NAME_CHANGE), 0.5f, [this] {
        fillPage();
        _btnOk->SetInteractable(true);
    });
}

void GuideExplainDialog::ShowGuideExplain(const GuideExplainContent& content, OnGuideExplainEndHandle onEnd) {
    // Only the address is kept, so the content must outlive its time on screen; a temporary must
    // not be passed.
    _curContent = &content;
    // A callback still waiting from an earlier call is dropped without being run.
    _onGuideExplainEndHandle = std::move(onEnd);
    // Either path draws the stored page later, so it has to be set before this line.
    if (IsVisble()) ShowNextGuideExplain(content);
    else Show(true, 0);
}

void GuideExplainDialog::ShowNextGuideExplain(const GuideExplainContent& nextContent) {
    _curContent = &nextContent;
    _animChangeExplain->Play(ANIM_NAME_CHANGE);
    // The new page is already current but not yet drawn; a press now would follow its link and
    // skip it unread.
    _btnOk->SetInteractable(false);
}

void GuideExplainDialog::HideByAnim() {
    if (IsVisble()) _anim->Play(ANIM_NAME_OUT);
}

void GuideExplainDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void GuideExplainDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    if (_animChangeExplain) _animChangeExplain->Stop();
    BaseDialog::CanvasHideLogic();
}

void GuideExplainDialog::AfterShow() {
    _txtTitle->SetText(LanguageManager::Instance().GetValue(TXT_TITLE));
    // Hiding can stop the change clip midway, which may leave the page faded and OK locked, so
    // both are reset on each show.
    _explainInfoCanvasGroup->alpha = 1;
    _btnOk->SetInteractable(true);
    if (_curContent) fillPage();
}

// Needs a current page: AfterShow tests for one, and the change clip is started only after one has
// been set.
void GuideExplainDialog::fillPage() {
    _txtExplain->SetText(_curContent->ExplainTxt());
    _imgGuide->SetSprite(UITools::LoadSprite(_curContent->ImagePath));
    _txtBtnOk->SetText(LanguageManager::Instance().GetValue(_curContent->HaveNext ? TXT_NEXT : TXT_OK));
}

void GuideExplainDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    if (btn != _btnOk.get() || !_curContent) return;
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    if (_curContent->HaveNext) {
        // The end callback stays stored while the chain goes on.
        ShowNextGuideExplain(UtilsTools::FindGuideExplainContent(_curContent->NextGuideExplainId));
        return;
    }
    // Locked while the window leaves, so the chain's end is told once.
    _btnOk->SetInteractable(false);
    HideByAnim();
    if (OnGuideExplainEndHandle handle = std::move(_onGuideExplainEndHandle)) {
        // Cleared before the call, since the handler may open another explanation and store a new
        // callback, which a later clearing would erase.
        _onGuideExplainEndHandle = nullptr;
        handle();
    }
}

// 0 means that no page was ever set; after the chain has ended, the last page's id is still
// returned.
int GuideExplainDialog::CurExplainId() const { return _curContent ? _curContent->Id : 0; }

bool GuideExplainDialog::OkInteractable() const { return _btnOk && _btnOk->interactable(); }

std::string GuideExplainDialog::OkText() const { return _txtBtnOk ? _txtBtnOk->text() : ""; }

namespace {
const bool kDump = [] {
    // The explanation page on screen.
    engine::DebugState::Register("guideExplain", [](nlohmann::json& out) {
        if (!GuideExplainDialog::Exists() || !GuideExplainDialog::Instance().IsVisble()) {
            out["guideExplain"] = nullptr;
            return;
        }
        GuideExplainDialog& d = GuideExplainDialog::Instance();
        out["guideExplain"] = {{"id", d.CurExplainId()}, {"ok", d.OkText()}, {"okEnabled", d.OkInteractable()}};
    });
    // A page without its picture would show an empty frame.
    engine::ContentChecks::Register("guide pictures", [](std::vector<std::string>& problems) {
        // Goes through all configured pages and adds a line per missing picture, so one run lists
        // them all.
        for (const GuideExplainContent& page : ContentManager::Instance().DicGuideExplainContents())
            if (!UITools::LoadSprite(page.ImagePath))
                problems.push_back("GuideExplain " + std::to_string(page.Id) + ": missing picture " + page.ImagePath);
    });
    return true;
}();
}  // namespace
