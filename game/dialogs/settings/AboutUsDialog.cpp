// AboutUsDialog.cpp -- texts on show; close leaves, the contact values and the follow button say they are not
// available yet, since nothing stands behind them in this game.
#include "game/dialogs/settings/AboutUsDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Shows the contact rows and the build's version, and answers clicks on them with a notice.
// ShowByAnim shows the panel and starts the in clip; HideByAnim starts the out clip, whose event
// performs the actual Hide. Init must have run before either, since both use the animation it
// looks up.
RD_REGISTER_DIALOG(AboutUsDialog, UIDialogType::AboutUs);

// RD_VERSION is fixed at compile time, so a new version needs this file rebuilt.
std::string AboutUsDialog::AppVersion() { return RD_VERSION; }

void AboutUsDialog::Init() {
    _txtTitle = GetCom<engine::Text>("Window/Title/TxtTitle");
    _txtQQTitle = GetCom<engine::Text>("Window/AboutQQ/TxtInfo");
    _txtTelTitle = GetCom<engine::Text>("Window/AboutTel/TxtInfo");
    _txtEmailTitle = GetCom<engine::Text>("Window/AboutEmail/TxtInfo");
    // The contact values are bound as buttons although their nodes are named as texts, so a tap on
    // a value reaches OnBtnClick.
    _btnQQ = BindBtn("Window/AboutQQ/TxtValue");
    _btnTel = BindBtn("Window/AboutTel/TxtValue");
    _btnEmail = BindBtn("Window/AboutEmail/TxtValue");
    _txtWechatTitle = GetCom<engine::Text>("Window/TxtTessel");
    _btnWechat = BindBtn("Window/BtnTessel");
    _txtBtnWechat = GetCom<engine::Text>("Window/BtnTessel/TxtBtn");
    _txtVersion = GetCom<engine::Text>("Window/TxtVersion");
    _btnClose = BindBtn("Window/BtnClose");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // Without this event the out clip would play and leave the dialog shown, because HideByAnim
    // never calls Hide itself.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
}

void AboutUsDialog::ShowByAnim() {
    Show(true, 0);
    _anim->Play(ANIM_NAME_IN);
}

void AboutUsDialog::HideByAnim() { _anim->Play(ANIM_NAME_OUT); }

void AboutUsDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseAdDialog::CanvasHideLogic();
}

void AboutUsDialog::AfterShow() {
    // Calls the base overload that takes an ad type, so a banner is requested whenever the texts
    // are refreshed.
    BaseAdDialog::AfterShow(AdType::Banner, "main");
    LanguageManager& lang = LanguageManager::Instance();
    _txtTitle->SetText(lang.GetValue(1002001));
    _txtQQTitle->SetText(lang.GetValue(1002002));
    _txtTelTitle->SetText(lang.GetValue(1002003));
    _txtEmailTitle->SetText(lang.GetValue(1002004));
    _txtWechatTitle->SetText(lang.GetValue(1002005));
    _txtBtnWechat->SetText(lang.GetValue(1002006));
    // The version is put into the translated sentence, so with a build of 1.0.0 the text carries
    // "1.0.0" wherever the translation places it.
    _txtVersion->SetText(lang.GetValueToFormat(1002007, {AppVersion()}));
}

void AboutUsDialog::OnBtnClick(engine::Button* btn) {
    // The base handler sees every bound button first; the click sound belongs to the branches
    // below.
    BaseAdDialog::OnBtnClick(btn);
    if (btn == _btnClose.get()) {
        UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
        HideByAnim();
    } else if (btn == _btnQQ.get() || btn == _btnTel.get() || btn == _btnEmail.get() || btn == _btnWechat.get()) {
        UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
        // The about window is not hidden here, so it is still open once the notice is gone.
        InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(InformDialog::TXT_NOT_AVAILABLE), false);
    }
}
