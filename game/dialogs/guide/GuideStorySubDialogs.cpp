// GuideStorySubDialogs.cpp -- what happens when each story has been read.
#include "game/dialogs/guide/GuideStorySubDialogs.h"

#include "game/config/UtilsTools.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/guide/GuideExplainDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/guide/GuideManager.h"
#include "game/ui/UIManager.h"

// Completes the steps that ask for no press: when the story ends, each hides itself and reports
// its stage done, the treatment step only once its explanation chain is closed.
void GuideMiniGameSubDialog::OnPlotEnd() {
    Hide();
    GuideExplainDialog::Instance().ShowGuideExplain(UtilsTools::FindGuideExplainContent(EXPLAIN_MEDICAL), [] {
        // Reported by stage name, so the callback needs no pointer to the step.
        GuideManager::Instance()->OnGuideDone(GuideStage::GuideMiniGame);
    });
}

void GuideBackHospitalSubDialog::OnPlotEnd() {
    Done();
    Hide();
}

void GuideInGarageSubDialog::OnPlotEnd() {
    Done();
    Hide();
    // Must come before Show, or it would hide the control dialog again.
    UIManager::Instance()->HideAllDialog();
    ControlDialog::Instance().Show(true, 0);
    GuideEventManager::InvokeGarageBackToFreeDriveHandle();
}

void GuideBackToFreeSubDialog::OnPlotEnd() {
    Done();
    Hide();
}
