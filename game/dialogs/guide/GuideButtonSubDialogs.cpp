// GuideButtonSubDialogs.cpp -- each button appears once its story has been read and does what the real one does.
#include "game/dialogs/guide/GuideButtonSubDialogs.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/config/UtilsTools.h"
#include "game/core/BroadcastMessageManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/guide/GuideExplainDialog.h"
#include "game/sound/UISounds.h"

// Implements three guide steps that each wait for one press on a copied button. Init binds the
// copy and mirrors a widget of ControlDialog, OnStageShow keeps the copy unusable while the story
// runs, and OnPlotEnd releases it. The press reports the stage done, passes the action on to
// ControlDialog and hides the step.
GuideOpenMainmenuSubDialog::GuideOpenMainmenuSubDialog() : GuideStageSubDialog(GuideStage::GuideOpenMainmenu, 1001, 0) {}

void GuideOpenMainmenuSubDialog::Init() {
    _btnMainmenu = BindBtn("BtnMainmenu");
    Mirror("BtnMainmenu", Under<ControlDialog>("BtnMenu"));
}

void GuideOpenMainmenuSubDialog::OnStageShow() {
    _btnMainmenu->node()->SetActive(false);
    AddHint("BtnMainmenu");
}

void GuideOpenMainmenuSubDialog::OnPlotEnd() { _btnMainmenu->node()->SetActive(true); }

void GuideOpenMainmenuSubDialog::OnBtnClick(engine::Button* btn) {
    GuideStageSubDialog::OnBtnClick(btn);
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    Done();
    ControlDialog::Instance().GuideOpenMainmenu();
    Hide();
}

// Story 1004 starts 2.5 seconds after the step is shown; the main menu step, with a delay of 0,
// starts its story at once.
GuideBeltUpSubDialog::GuideBeltUpSubDialog() : GuideStageSubDialog(GuideStage::GuideBeltUp, 1004, 2.5f) {}

void GuideBeltUpSubDialog::Init() {
    _btnSafety = BindBtn("BtnSafety");
    Mirror("BtnSafety", Under<ControlDialog>("BtnSafety"));
}

void GuideBeltUpSubDialog::OnStageShow() {
    AddHint("BtnSafety");
    _btnSafety->node()->SetActive(false);
}

void GuideBeltUpSubDialog::OnPlotEnd() { _btnSafety->node()->SetActive(true); }

void GuideBeltUpSubDialog::OnBtnClick(engine::Button* btn) {
    GuideStageSubDialog::OnBtnClick(btn);
    Done();
    // The press lands on the copy, not on the real button, so the drive controls and the belt
    // event have to be triggered from here.
    ControlDialog::Instance().OpenDriveControl();
    BroadcastMessageManager::Instance()->InvokeWearSafyBeltEvent();
    Hide();
}

GuideSelectGearToDSubDialog::GuideSelectGearToDSubDialog() : GuideStageSubDialog(GuideStage::GuideSelectGearToD, 1005, 1) {}

void GuideSelectGearToDSubDialog::Init() {
    _btnGearD = BindBtn("GearSelect/GearD");
    // The whole selector is mirrored, since the bound button is a child of it and moves along.
    Mirror("GearSelect", Under<ControlDialog>("GearSelect"));
}

void GuideSelectGearToDSubDialog::OnStageShow() {
    // This button stays visible during the story; only its response to presses is held back.
    _btnGearD->SetInteractable(false);
    AddHint("GearSelect/GearD");
}

void GuideSelectGearToDSubDialog::OnPlotEnd() {
    _btnGearD->SetInteractable(true);
    // No end callback is passed: the press on D completes this step, not the closing of the
    // explanation.
    GuideExplainDialog::Instance().ShowGuideExplain(UtilsTools::FindGuideExplainContent(EXPLAIN_DRIVE), nullptr);
}

void GuideSelectGearToDSubDialog::OnBtnClick(engine::Button* btn) {
    GuideStageSubDialog::OnBtnClick(btn);
    ControlDialog::Instance().GuideToSelectGearD();
    Done();
    Hide();
}
