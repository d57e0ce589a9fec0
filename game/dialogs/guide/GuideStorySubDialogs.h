// GuideStorySubDialogs.h -- the guide steps that only tell a story: before the treatment, back to the
// hospital, in the garage, back to free driving.
#pragma once
#include "game/dialogs/guide/GuideStageSubDialog.h"

class GuideMiniGameSubDialog : public GuideStageSubDialog {
public:
    static constexpr int EXPLAIN_MEDICAL = 1002;
    GuideMiniGameSubDialog() : GuideStageSubDialog(GuideStage::GuideMiniGame, 1006, 1) {}

protected:
    void OnPlotEnd() override;
};

class GuideBackHospitalSubDialog : public GuideStageSubDialog {
public:
    GuideBackHospitalSubDialog() : GuideStageSubDialog(GuideStage::GuideBackHospital, 1007, 1) {}

protected:
    void OnPlotEnd() override;
};

class GuideInGarageSubDialog : public GuideStageSubDialog {
public:
    GuideInGarageSubDialog() : GuideStageSubDialog(GuideStage::GuideInGarage, 1010, 1) {}

protected:
    void OnPlotEnd() override;
};

class GuideBackToFreeSubDialog : public GuideStageSubDialog {
public:
    GuideBackToFreeSubDialog() : GuideStageSubDialog(GuideStage::GuideBackToFree, 1012, 1) {}

protected:
    void OnPlotEnd() override;
};
