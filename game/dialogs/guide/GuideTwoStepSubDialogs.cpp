// GuideTwoStepSubDialogs.cpp -- the second button waits until the screen it belongs to is up.
#include "game/dialogs/guide/GuideTwoStepSubDialogs.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/config/GameConfig.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/guide/GuideDialog.h"
#include "game/dialogs/menu/MainMenuDialog.h"
#include "game/dialogs/mission/NormalPickPatientTaskInfoDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/mission/MissionManager.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/sound/UISounds.h"

// Leads the player through two guide stages of two presses each, and keeps each press's panel
// hidden until it is wanted. Both classes take the same path: Init finds the panels and buttons,
// OnStageShow hides both panels, OnPlotEnd reveals the first, and OnBtnClick acts on the press.
// They differ in what reveals the second panel: a fixed delay after the task info opens, or a
// callback held by GuideEventManager once the main menu is up. The second press calls Done before
// it starts the mission or opens the garage.
GuideOpenEnterTaskSubDialog::GuideOpenEnterTaskSubDialog() : GuideStageSubDialog(GuideStage::GuideOpenEnterTask, 1003, 1.5f) {}

void GuideOpenEnterTaskSubDialog::Init() {
    _step1 = Find("Step1");
    _step2 = Find("Step2");
    _btnChooseTask = BindBtn("Step1/Viewport/Content/BtnChoooseTask");
    _btnEnterTask = BindBtn("Step2/BtnEnterTask");
    // The target path names Task1001 literally, while the task that opens comes from
    // GameConfig::GuideTaskId. Changing that id alone leaves this button laid over the old spot.
    Mirror("Step1/Viewport/Content/BtnChoooseTask",
           Under<MainMenuDialog>("TaskPanel/TaskItemSrollRect/Viewport/Content/Task1001/TackSpot/TackBottom/BtnEnterTask"));
    Mirror("Step2/BtnEnterTask", Under<NormalPickPatientTaskInfoDialog>("Window/BtnStart"));
}

void GuideOpenEnterTaskSubDialog::OnStageShow() {
    _taskId = SaveDataManager::Instance().GetTaskInfo(GameConfig::GuideTaskId).TaskId;
    AddHint("Step1/Viewport/Content/BtnChoooseTask");
    AddHint("Step2/BtnEnterTask");
    // Both panels stay hidden while the story is told, so neither button can be pressed before
    // OnPlotEnd.
    _step1->SetActive(false);
    _step2->SetActive(false);
}

void GuideOpenEnterTaskSubDialog::OnPlotEnd() { _step1->SetActive(true); }

void GuideOpenEnterTaskSubDialog::OnBtnClick(engine::Button* btn) {
    GuideStageSubDialog::OnBtnClick(btn);
    if (btn == _btnChooseTask.get()) {
        ChooseTask();
    } else if (btn == _btnEnterTask.get()) {
        UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
        Done();
        MissionManager::Instance()->EnterGuideMission();
        Hide();
    }
}

void GuideOpenEnterTaskSubDialog::ChooseTask() {
    NormalPickPatientTaskInfoDialog& info = NormalPickPatientTaskInfoDialog::Instance();
    info.ShowByAnim(SaveDataManager::Instance().GetTaskInfo(_taskId));
    // Moved to the overlay's own place, the overlay slides up over it: the task info is drawn right below
    // the overlay and above the menu. One place lower would put it under the menu, out of sight.
    info.SetHierarchy(false, GuideDialog::Instance().OffsetSiblingIndex());
    _step1->SetActive(false);
    // For one second neither panel is up, which gives the task info time to animate in before a
    // button is laid over its start button.
    Delay(DELAY_SHOW_STEP2, [this] { _step2->SetActive(true); });
}

GuideGoGarageSubDialog::GuideGoGarageSubDialog() : GuideStageSubDialog(GuideStage::GuideGoGarage, 1008, 1) {}

void GuideGoGarageSubDialog::Init() {
    _step1 = Find("Step1");
    _step2 = Find("Step2");
    _btnMainmenu = BindBtn("Step1/BtnMainmenu");
    _btnGarage = BindBtn("Step2/BtnGarage");
    Mirror("Step1/BtnMainmenu", Under<ControlDialog>("BtnMenu"));
    Mirror("Step2/BtnGarage", Under<MainMenuDialog>("MenuBar/BtnGarage"));
}

void GuideGoGarageSubDialog::OnStageShow() {
    _step1->SetActive(false);
    _step2->SetActive(false);
    AddHint("Step1/BtnMainmenu");
    AddHint("Step2/BtnGarage");
}

void GuideGoGarageSubDialog::OnPlotEnd() { _step1->SetActive(true); }

void GuideGoGarageSubDialog::OnBtnClick(engine::Button* btn) {
    GuideStageSubDialog::OnBtnClick(btn);
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    if (btn == _btnMainmenu.get()) {
        // Set before the menu is opened, since an opening that calls the handle at once would
        // otherwise find nothing to run.
        GuideEventManager::Instance()->AfterShowMainMenuHandle = [this] { ShowStep2(); };
        ControlDialog::Instance().GuideOpenMainmenu();
        _step1->SetActive(false);
    } else if (btn == _btnGarage.get()) {
        // GuideOpenGarageDialog ends by invoking the after-show-garage handle, so this stage is
        // already marked done when that handle runs.
        Done();
        MainMenuDialog::Instance().GuideOpenGarageDialog();
    }
}

// Runs from the handle set in OnBtnClick. The guide dialog is shown again first, so that the
// second panel appears inside a visible parent.
void GuideGoGarageSubDialog::ShowStep2() {
    GuideDialog::Instance().Show(true, 0);
    _step2->SetActive(true);
}
