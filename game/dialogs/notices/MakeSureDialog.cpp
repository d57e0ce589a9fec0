// MakeSureDialog.cpp -- the confirmation: an answer runs its action once; the block stops presses while closing.
#include "game/dialogs/notices/MakeSureDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Asks a yes or no question and runs the caller's matching action. ShowInfo opens the dialog and
// stores both actions; a press goes through OnBtnClick to Answer, which runs one and starts the
// closing clip. The actual Hide comes from an event on that clip, and the block takes the touches
// until then.
RD_REGISTER_DIALOG(MakeSureDialog, UIDialogType::MakeSure);

void MakeSureDialog::Init() {
    _txtTitle = GetCom<engine::Text>("Window/Title/TxtTitle");
    _txtInfo = GetCom<engine::Text>("Window/TxtInfo");
    _txtYes = GetCom<engine::Text>("Window/BtnYes/TxtBtn");
    _txtNo = GetCom<engine::Text>("Window/BtnNo/TxtBtn");
    _btnYes = BindBtn("Window/BtnYes");
    _btnNo = BindBtn("Window/BtnNo");
    _btnClose = BindBtn("Window/BtnClose");
    _block = GetCom<engine::CanvasGroup>("Block");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // HideByAnim only plays the clip, so without this event the dialog would stay up behind its
    // block.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip("UI_Window_Out"), 1, [this] { Hide(); });
}

void MakeSureDialog::ShowInfo(const std::string& des, OnMakeSureBtnClickHandle btnYesHandle, OnMakeSureBtnClickHandle btnNoHandle) {
    Show(true, 0);
    _txtInfo->SetText(des);
    _onYes = std::move(btnYesHandle);
    _onNo = std::move(btnNoHandle);
}

void MakeSureDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    _anim->Play("UI_Window_In");
    // Lifts the block that the last HideByAnim left on; otherwise the buttons could not be pressed
    // on a second show.
    _block->blocksRaycasts = false;
}

void MakeSureDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void MakeSureDialog::AfterShow() {
    LanguageManager& lang = LanguageManager::Instance();
    _txtTitle->SetText(lang.GetValue(1016001));
    _txtYes->SetText(lang.GetValue(1016002));
    _txtNo->SetText(lang.GetValue(1016003));
}

void MakeSureDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    if (btn == _btnYes.get()) Answer(_onYes);
    else if (btn == _btnNo.get() || btn == _btnClose.get()) Answer(_onNo);
}

void MakeSureDialog::Answer(OnMakeSureBtnClickHandle& chosen) {
    // Both actions are forgotten before the chosen one runs, so a second press finds nothing to run.
    OnMakeSureBtnClickHandle action = std::move(chosen);
    // The chosen action is a reference to one of these two members, so it had to be moved out
    // before they are cleared.
    _onYes = nullptr;
    _onNo = nullptr;
    // An empty action is allowed; the dialog then just closes.
    if (action) action();
    HideByAnim();
}

void MakeSureDialog::HideByAnim() {
    _block->blocksRaycasts = true;
    _anim->Play("UI_Window_Out");
}
