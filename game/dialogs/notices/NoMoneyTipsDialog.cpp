// NoMoneyTipsDialog.cpp -- the money-for-video offer; the reward arrives through the host bridge.
#include "game/dialogs/notices/NoMoneyTipsDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Offers money for a watched video and pays it when the host's reward callback runs. Init looks up
// the widgets and ties the end of the window to its out clip, and AfterShow fills the texts and
// picks which buttons are visible. A click on close goes through the clip, while a click on
// recharge hides the window at once and asks for the video.
RD_REGISTER_DIALOG(NoMoneyTipsDialog, UIDialogType::NoMoneyTips);

void NoMoneyTipsDialog::Init() {
    _txtTitle = GetCom<engine::Text>("Window/Title/TxtTitle");
    _txtContent = GetCom<engine::Text>("Window/TxtContent");
    _txtInfo = GetCom<engine::Text>("Window/TxtInfo");
    _btnRechargeCenter = BindBtn("Window/BtnRechargeCenter");
    _btnRecharge = BindBtn("Window/BtnRecharge");
    _btnVideo = BindBtn("Window/BtnVideo");
    _btnClose = BindBtn("Window/BtnClose");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // The event on the out clip does the hiding, so HIdeByAnim only has to start that clip. The
    // handler captures this and must not outlive the dialog.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip("UI_Window_Out"), 1, [this] { Hide(); });
}

void NoMoneyTipsDialog::CanvasShowLogic() {
    BaseAdDialog::CanvasShowLogic();
    _anim->Play("UI_Window_In");
}

void NoMoneyTipsDialog::CanvasHideLogic() {
    // The recharge branch hides without the out clip, so the in clip can still be running here.
    if (_anim) _anim->Stop();
    BaseAdDialog::CanvasHideLogic();
}

void NoMoneyTipsDialog::AfterShow() {
    LanguageManager& lang = LanguageManager::Instance();
    _txtTitle->SetText(lang.GetValue(1018001));
    _txtContent->SetText(lang.GetValue(1018002));
    _txtInfo->SetText(lang.GetValue(1018003));
    GetCom<engine::Text>("Window/BtnRechargeCenter/TxtBtn")->SetText(lang.GetValue(1018004));
    GetCom<engine::Text>("Window/BtnRecharge/TxtBtn")->SetText(lang.GetValue(1018004));
    GetCom<engine::Text>("Window/BtnVideo/TxtBtn")->SetText(lang.GetValue(1018005));
    // Both buttons are switched off on every show, leaving the centre button to make the offer.
    _btnRecharge->node()->SetActive(false);
    _btnVideo->node()->SetActive(false);
}

void NoMoneyTipsDialog::HIdeByAnim() { _anim->Play("UI_Window_Out"); }

void NoMoneyTipsDialog::OnBtnClick(engine::Button* btn) {
    // The centre button is handled, and reported, as the side button.
    engine::Button* reported = btn == _btnRechargeCenter.get() ? _btnRecharge.get() : btn;
    BaseAdDialog::OnBtnClick(reported);
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    if (reported == _btnClose.get()) {
        HIdeByAnim();
    } else if (reported == _btnRecharge.get()) {
        Hide();
        // The callback captures nothing from the dialog, which is already hidden by then; each run
        // adds 1000 to the saved money.
        SendMsgAndroidUtil::ClickWatchAdBtn("_btnRecharge", [] { SaveDataManager::Instance().AddMoney(AD_REWARD_MONEY); });
    }
}
