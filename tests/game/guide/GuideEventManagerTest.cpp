// GuideEventManagerTest.cpp -- the guide's hooks: ignored before a guide exists, then each fires its callback
// once per arming.
#include <gtest/gtest.h>

#include "game/guide/GuideEventManager.h"
#include "game/guide/GuideManager.h"
#include "tests/TestWorld.h"

namespace {
// Runs the same checks over a table that pairs each guide hook with the function that fires it. A
// callback is stored in the hook's member of the GuideEventManager instance, and the matching
// Invoke function calls it and leaves the hook empty. Firing depends on GuideManager existing, so
// the tests differ first in whether they create it.
class GuideEventManagerTest : public TestWorld {};

struct Slot {
    const char* name;
    // Pointer to the hook's data member, applied with ->* to the instance, so one loop can arm and
    // query every row.
    GuideEventHandle GuideEventManager::*slot;
    void (*invoke)();
};
// The Invoke names do not follow one pattern, so each is paired with its hook by hand; a hook
// without a row escapes both loops.
const Slot kSlots[] = {
    {"AfterShowMainMenu", &GuideEventManager::AfterShowMainMenuHandle, &GuideEventManager::InvokeAfterShowMainMenuEvent},
    {"AfterStartGuideMission", &GuideEventManager::AfterStartGuideMissionHandle, &GuideEventManager::InvokeAfterStartGuideMissionHandle},
    {"BeforePlayMiniGame", &GuideEventManager::BeforePlayMiniGameHandle, &GuideEventManager::InvokeBeforePlayMiniGameHandle},
    {"StartMiniGame", &GuideEventManager::StartMiniGameHandle, &GuideEventManager::InvokeStartMinGameHandle},
    {"AfterMiniGameComplete", &GuideEventManager::AfterMiniGameCompleteHandle, &GuideEventManager::InvokeAfterMiniGameCompleteHandle},
    {"GuideMissionBackFreeDrive", &GuideEventManager::GuideMissionBackFreeDriveHandle, &GuideEventManager::InvokeGuideMissionBackFreeDriveHandle},
    {"AfterShowGarage", &GuideEventManager::AfterShowGarageHandle, &GuideEventManager::InvokeAfterShowGarageHandle},
    {"GarageBackToFreeDrive", &GuideEventManager::GarageBackToFreeDriveHandle, &GuideEventManager::InvokeGarageBackToFreeDriveHandle},
};
}  // namespace

TEST_F(GuideEventManagerTest, WithoutAGuideManagerNoHookFires) {
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.name);
        int calls = 0;
        GuideEventManager::Instance()->*s.slot = [&] { ++calls; };
        // The callback is stored, yet the hook does not count as armed while there is no guide
        // manager.
        EXPECT_FALSE(GuideEventManager::IsArmed(s.slot));
        s.invoke();
        EXPECT_EQ(calls, 0);
    }
    // Neither arming nor invoking may create the guide manager as a side effect.
    EXPECT_FALSE(GuideManager::IsInstantiate);
}

TEST_F(GuideEventManagerTest, EachHookFiresItsCallbackOnceAndAnEmptyHookDoesNothing) {
    // Called only for its side effect: it creates the manager, without which no hook fires.
    GuideManager::Instance();
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.name);
        s.invoke();  // empty: nothing happens, nothing breaks
        int calls = 0;
        GuideEventManager::Instance()->*s.slot = [&] { ++calls; };
        EXPECT_TRUE(GuideEventManager::IsArmed(s.slot));
        s.invoke();
        // The second call finds the hook already emptied, so calls stays at 1.
        s.invoke();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(GuideEventManager::IsArmed(s.slot));
    }
}

TEST_F(GuideEventManagerTest, ACallbackMayArmAnotherHook) {
    GuideManager::Instance();
    GuideEventManager* events = GuideEventManager::Instance();
    int started = 0;
    events->BeforePlayMiniGameHandle = [&] { events->StartMiniGameHandle = [&] { ++started; }; };
    GuideEventManager::InvokeBeforePlayMiniGameHandle();
    // The fired hook has left the list, and the one armed from inside its callback has survived
    // the firing.
    auto armed = events->ArmedSlotNames();
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_STREQ(armed[0], "StartMiniGameHandle");
    GuideEventManager::InvokeStartMinGameHandle();
    EXPECT_EQ(started, 1);
}
