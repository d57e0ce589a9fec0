// RedeemDialog.cpp -- its buttons and the out-clip's end are bound once, in Init, so reopening adds nothing.
#include "game/dialogs/settings/RedeemDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Shows the redeem window and answers its button with a "not available" notice. The opening and
// closing calls only start clips around Show and Hide: ShowByAnim shows first and then plays,
// while HideByAnim plays and leaves the hiding to the event bound in Init.
RD_REGISTER_DIALOG(RedeemDialog, UIDialogType::Redeem);

void RedeemDialog::Init() {
    _txtTitle = GetCom<engine::Text>("Window/Title/TxtTitle");
    _txtInputTips = GetCom<engine::Text>("Window/InputField/TxtRedeem");
    _inputCode = GetCom<engine::InputField>("Window/InputField");
    _btnRedeem = BindBtn("Window/BtnRedeem");
    _txtRedeemBtn = GetCom<engine::Text>("Window/BtnRedeem/TxtBtn");
    _txtTesselTips = GetCom<engine::Text>("Window/TxtTesselTips");
    _btnClose = BindBtn("Window/BtnClose");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // Hide is called from the out clip, so renaming the clip means changing ANIM_NAME_OUT, which
    // this binding and HideByAnim share.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
}

void RedeemDialog::ShowByAnim() {
    // The panel is shown before its clip starts, so the in clip plays on a visible window.
    Show(true, 0);
    _anim->Play(ANIM_NAME_IN);
}

void RedeemDialog::HideByAnim() { _anim->Play(ANIM_NAME_OUT); }

void RedeemDialog::CanvasHideLogic() {
    // The dialog can also be hidden from outside, for example by a call that hides all dialogs,
    // while a clip is still running.
    if (_anim) _anim->Stop();
    BaseAdDialog::CanvasHideLogic();
}

void RedeemDialog::AfterShow() {
    // Requests the banner through the base overload before the texts are set; the texts are read
    // anew on each show and so follow a changed language.
    BaseAdDialog::AfterShow(AdType::Banner, "main");
    LanguageManager& lang = LanguageManager::Instance();
    _txtTitle->SetText(lang.GetValue(1024001));
    _txtInputTips->SetText(lang.GetValue(1024002));
    _txtRedeemBtn->SetText(lang.GetValue(1024003));
    _txtTesselTips->SetText(lang.GetValue(1024004));
}

void RedeemDialog::OnBtnClick(engine::Button* btn) {
    BaseAdDialog::OnBtnClick(btn);
    if (btn == _btnClose.get()) {
        UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
        HideByAnim();
    } else if (btn == _btnRedeem.get()) {
        // No code service stands behind the window: the player is told so rather than left with a dead button.
        UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
        // The notice opens over this window, which stays open until the close button is used.
        InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(InformDialog::TXT_NOT_AVAILABLE), false);
    }
}
