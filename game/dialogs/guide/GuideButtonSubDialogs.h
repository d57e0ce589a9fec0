// GuideButtonSubDialogs.h -- the guide steps that ask for one button: open the main menu, fasten the belt,
// select gear D.
#pragma once
#include "engine/core/Object.h"
#include "game/dialogs/guide/GuideStageSubDialog.h"

// Declares three steps of the same shape: a bound copy of a button, a start that holds it back, a
// story end that releases it and a press that completes the step. The base class drives that
// sequence, so each constructor only hands it a stage, a story id and a delay.
class GuideOpenMainmenuSubDialog : public GuideStageSubDialog {
public:
    GuideOpenMainmenuSubDialog();
    void Init() override;
    void OnBtnClick(engine::Button* btn) override;

protected:
    void OnStageShow() override;
    void OnPlotEnd() override;

private:
    engine::Ref<engine::Button> _btnMainmenu;
};

class GuideBeltUpSubDialog : public GuideStageSubDialog {
public:
    GuideBeltUpSubDialog();
    void Init() override;
    void OnBtnClick(engine::Button* btn) override;

protected:
    void OnStageShow() override;
    void OnPlotEnd() override;

private:
    engine::Ref<engine::Button> _btnSafety;
};

class GuideSelectGearToDSubDialog : public GuideStageSubDialog {
public:
    // An explanation page id, looked up apart from the story ids: the 1001 of the main menu step
    // is a story.
    static constexpr int EXPLAIN_DRIVE = 1001;

    GuideSelectGearToDSubDialog();
    void Init() override;
    void OnBtnClick(engine::Button* btn) override;

protected:
    void OnStageShow() override;
    void OnPlotEnd() override;

private:
    engine::Ref<engine::Button> _btnGearD;
};
