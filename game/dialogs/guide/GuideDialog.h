// GuideDialog.h -- the guide's full-screen overlay: one sub-dialog per stage, each with its own copies of the
// buttons the stage asks for.
#pragma once
#include <memory>

#include "game/guide/GuideStage.h"
#include "game/ui/BaseDialog.h"

// Declares the overlay that owns the guide's steps and hands them out either by stage or through a
// typed getter. The step classes are only forward-declared, which keeps their headers away from
// includers and moves the constructor, destructor and bind into the source file. The pointers are
// null until Init has run, and callers receive them without ownership.
class GuideStageSubDialog;
class GuideOpenMainmenuSubDialog;
class GuideOpenEnterTaskSubDialog;
class GuideBeltUpSubDialog;
class GuideSelectGearToDSubDialog;
class GuideMiniGameSubDialog;
class GuideBackHospitalSubDialog;
class GuideGoGarageSubDialog;
class GuideInGarageSubDialog;
class GuideBackToFreeSubDialog;

class GuideDialog : public BaseDialog<GuideDialog> {
public:
    GuideDialog();
    ~GuideDialog() override;

    void Init() override;
    void AfterShow() override;
    void AfterHide() override;

    // Does nothing before Init, when each lookup gives null.
    void HideAllGuide();
    // The stage's sub-dialog; null before the panel exists.
    GuideStageSubDialog* StageSubDialog(GuideStage stage) const;

    // The typed getters return the same objects as StageSubDialog. A caller that uses more than
    // the pointer has to include the step's own header.
    GuideOpenMainmenuSubDialog* GuideOpenMainmenu() const { return _guideOpenMainmenu.get(); }
    GuideOpenEnterTaskSubDialog* GuideOpenEnterTask() const { return _guideOpenEnterTask.get(); }
    GuideBeltUpSubDialog* GuideBeltUp() const { return _guideBeltUp.get(); }
    GuideSelectGearToDSubDialog* GuideSelectGearToD() const { return _guideSelectGearToD.get(); }
    GuideMiniGameSubDialog* GuideMiniGame() const { return _guideMiniGame.get(); }
    GuideBackHospitalSubDialog* GuideBackHospital() const { return _guideBackHospital.get(); }
    GuideGoGarageSubDialog* GuideGoGarage() const { return _guideGoGarage.get(); }
    GuideInGarageSubDialog* GuideInGarage() const { return _guideInGarage.get(); }
    GuideBackToFreeSubDialog* GuideBackToFree() const { return _guideBackToFree.get(); }

private:
    // The body is in the source file, so it can be instantiated only there.
    template <class S>
    std::unique_ptr<S> bind(const char* child);

    // A new stage needs a pointer here, a bind in Init and a case in StageSubDialog; without the
    // case HideAllGuide would pass it over.
    std::unique_ptr<GuideOpenMainmenuSubDialog> _guideOpenMainmenu;
    std::unique_ptr<GuideOpenEnterTaskSubDialog> _guideOpenEnterTask;
    std::unique_ptr<GuideBeltUpSubDialog> _guideBeltUp;
    std::unique_ptr<GuideSelectGearToDSubDialog> _guideSelectGearToD;
    std::unique_ptr<GuideMiniGameSubDialog> _guideMiniGame;
    std::unique_ptr<GuideBackHospitalSubDialog> _guideBackHospital;
    std::unique_ptr<GuideGoGarageSubDialog> _guideGoGarage;
    std::unique_ptr<GuideInGarageSubDialog> _guideInGarage;
    std::unique_ptr<GuideBackToFreeSubDialog> _guideBackToFree;
};
