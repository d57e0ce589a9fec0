// GuideEventManager.h -- the guide's one-shot hooks: a stage leaves a callback in a slot, the game code at that
// point fires it.
#pragma once
#include <functional>
#include <vector>

#include "game/core/BaseSinglton.h"

using GuideEventHandle = std::function<void()>;

class GuideEventManager : public BaseSinglton<GuideEventManager> {
public:
    static constexpr std::string_view kFullTypeName = "GuideEventManager";

    GuideEventHandle AfterShowMainMenuHandle;
    GuideEventHandle AfterStartGuideMissionHandle;
    GuideEventHandle BeforePlayMiniGameHandle;
    GuideEventHandle StartMiniGameHandle;
    GuideEventHandle AfterMiniGameCompleteHandle;
    GuideEventHandle GuideMissionBackFreeDriveHandle;
    GuideEventHandle AfterShowGarageHandle;
    GuideEventHandle GarageBackToFreeDriveHandle;

    void Build() override {}

    // Each calls its slot's callback, if any, then empties the slot; nothing before the guide manager exists.
    static void InvokeAfterShowMainMenuEvent();
    static void InvokeAfterStartGuideMissionHandle();
    static void InvokeBeforePlayMiniGameHandle();
    static void InvokeStartMinGameHandle();
    static void InvokeAfterMiniGameCompleteHandle();
    static void InvokeGuideMissionBackFreeDriveHandle();
    static void InvokeAfterShowGarageHandle();
    static void InvokeGarageBackToFreeDriveHandle();

    // True when the slot holds a callback; false too while no guide runs in this process.
    static bool IsArmed(GuideEventHandle GuideEventManager::*slot);
    // Names of the slots that hold a callback, in declaration order (the dump).
    std::vector<const char*> ArmedSlotNames() const;

private:
    static void invoke(GuideEventHandle GuideEventManager::*slot);
};
