// GuideDialog.cpp -- binding the stage sub-dialogs to the panel's children of the same names.
#include "game/dialogs/guide/GuideDialog.h"

#include "game/dialogs/guide/GuideButtonSubDialogs.h"
#include "game/dialogs/guide/GuideStorySubDialogs.h"
#include "game/dialogs/guide/GuideTwoStepSubDialogs.h"
#include "game/ui/UIContent.h"

// Builds one sub-dialog for each guide stage and maps stages to them. Init creates and binds them,
// StageSubDialog finds the one for a stage, and HideAllGuide walks the stages through that lookup.
// Showing the overlay hides all the steps, so a step has to be shown after the dialog itself.
RD_REGISTER_DIALOG(GuideDialog, UIDialogType::Guide);

// Constructor and destructor are defined here because unique_ptr needs the complete step types to
// delete them, and the header only forward-declares those.
GuideDialog::GuideDialog() = default;
GuideDialog::~GuideDialog() = default;

// S needs a default constructor, which is where each step fixes its own stage, story and delay.
template <class S>
std::unique_ptr<S> GuideDialog::bind(const char* child) {
    auto sub = std::make_unique<S>();
    sub->BindSubDialog(FindNode(child));
    return sub;
}

void GuideDialog::Init() {
    _guideOpenMainmenu = bind<GuideOpenMainmenuSubDialog>("GuideOpenMainmenu");
    _guideOpenEnterTask = bind<GuideOpenEnterTaskSubDialog>("GuideOpenEnterTask");
    _guideBeltUp = bind<GuideBeltUpSubDialog>("GuideBeltUp");
    _guideSelectGearToD = bind<GuideSelectGearToDSubDialog>("GuideSelectGearToD");
    _guideMiniGame = bind<GuideMiniGameSubDialog>("GuideMiniGame");
    _guideBackHospital = bind<GuideBackHospitalSubDialog>("GuideBackHospital");
    _guideGoGarage = bind<GuideGoGarageSubDialog>("GuideGoGarage");
    _guideInGarage = bind<GuideInGarageSubDialog>("GuideInGarage");
    _guideBackToFree = bind<GuideBackToFreeSubDialog>("GuideBackToFree");
}

GuideStageSubDialog* GuideDialog::StageSubDialog(GuideStage stage) const {
    switch (stage) {
        case GuideStage::GuideOpenMainmenu: return _guideOpenMainmenu.get();
        case GuideStage::GuideOpenEnterTask: return _guideOpenEnterTask.get();
        case GuideStage::GuideBeltUp: return _guideBeltUp.get();
        case GuideStage::GuideSelectGearToD: return _guideSelectGearToD.get();
        case GuideStage::GuideMiniGame: return _guideMiniGame.get();
        case GuideStage::GuideBackHospital: return _guideBackHospital.get();
        case GuideStage::GuideGoGarage: return _guideGoGarage.get();
        case GuideStage::GuideInGarage: return _guideInGarage.get();
        case GuideStage::GuideBackToFree: return _guideBackToFree.get();
    }
    // Reached only by a value that matches no stage. With no default label, a compiler can warn
    // when a new stage lacks its case.
    return nullptr;
}

void GuideDialog::HideAllGuide() {
    // The bound is inclusive, so GuideBackToFree must stay the highest stage value; a value
    // without a sub-dialog gives null and is skipped.
    for (int s = 0; s <= static_cast<int>(GuideStage::GuideBackToFree); ++s)
        if (GuideStageSubDialog* sub = StageSubDialog(static_cast<GuideStage>(s))) sub->Hide();
}

void GuideDialog::AfterShow() { HideAllGuide(); }

void GuideDialog::AfterHide() {
    if (_guideOpenMainmenu) _guideOpenMainmenu->Hide();
}
