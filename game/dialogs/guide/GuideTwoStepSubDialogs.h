// GuideTwoStepSubDialogs.h -- the guide steps that take two taps: choose and enter the first task; open the
// main menu, then its garage.
#pragma once
#include "engine/core/Object.h"
#include "game/dialogs/guide/GuideStageSubDialog.h"

class GuideOpenEnterTaskSubDialog : public GuideStageSubDialog {
public:
    static constexpr float DELAY_SHOW_STEP2 = 1.0f;

    GuideOpenEnterTaskSubDialog();
    void Init() override;
    void OnBtnClick(engine::Button* btn) override;

protected:
    void OnStageShow() override;
    void OnPlotEnd() override;

private:
    void ChooseTask();

    engine::Ref<engine::Node> _step1, _step2;
    engine::Ref<engine::Button> _btnChooseTask, _btnEnterTask;
    int _taskId = 0;
};

class GuideGoGarageSubDialog : public GuideStageSubDialog {
public:
    GuideGoGarageSubDialog();
    void Init() override;
    void OnBtnClick(engine::Button* btn) override;

protected:
    void OnStageShow() override;
    void OnPlotEnd() override;

private:
    void ShowStep2();

    engine::Ref<engine::Node> _step1, _step2;
    engine::Ref<engine::Button> _btnMainmenu, _btnGarage;
};
