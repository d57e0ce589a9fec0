// GuideManager.h -- the first-run guide: its stages in order, the pause lock while it runs, completion in the
// settings store.
#pragma once
#include "game/core/BaseSinglton.h"
#include "game/guide/GuideStage.h"

class GuideManager : public BaseSinglton<GuideManager> {
public:
    static constexpr std::string_view kFullTypeName = "GuideManager";

    // Set by the first touch of the singleton; until then every guide hook is ignored.
    static inline bool IsInstantiate = false;
    bool IsInGuide = false;
    // The stage shown last (the dump); meaningful while IsInGuide.
    GuideStage CurStage = GuideStage::GuideOpenMainmenu;

    void Init() override;
    void Build() override {}

    void StartGuide();
    // Arms or starts the stage after the one that ended.
    void OnGuideDone(GuideStage stage);

    void StartGuideOpenMainmenu();
    void StartGuideEnterTask();
    void StartGuideBeltUp();
    void StartGuideSelectGearToD();
    void StartGuideMiniGame();
    void StartBackHospital();
    void StartGoGarage();
    void StartInGarage();
    void StartGuideBackToFree();
    void CompleteGuide();

private:
    void startStage(GuideStage stage);
};
