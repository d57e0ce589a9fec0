// FxControlManagerTest.cpp -- pooled effects: reuse, the cap per id and take-over, one-shots and loops, errors.
#include <gmock/gmock.h>

#include "engine/core/Node.h"
#include "game/config/ContentManager.h"
#include "game/props/FxControlManager.h"
#include "game/props/FxObject.h"
#include "tests/TestWorld.h"

using engine::Vec3;

namespace {
// Plays two effects from the config table and follows their FxObject instances from in use to idle
// and back. PlayFx takes an idle instance of the id or makes a new one, and once the id is at its
// cap it takes over one that is playing. The manager gives an instance back in the frame after its
// particles stop, so the tests step once more between the end of an effect and the check that it
// is free. Durations and caps in the expectations follow the two records named here.
constexpr int kWater = 1001001;  // looping, at most 4
constexpr int kBurst = 2001001;  // one-shot of 1.6 s, at most 3

class FxControlManagerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Each test starts with a new content manager, not one left over from an earlier test.
        ContentManager::ResetInstance();
    }
    FxControlManager& fx() { return *FxControlManager::Instance(); }
};
}  // namespace

TEST_F(FxControlManagerTest, PlaysAtAWorldPositionAndReusesAnIdleInstance) {
    FxObject* a = fx().PlayFx(kBurst, Vec3{1, 2, 3});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ID(), kBurst);
    EXPECT_TRUE(a->IsInUse());
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->node()->position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(a->node()->parent(), fx().node());
    EXPECT_FALSE(a->MainParticleSystem()->looping);

    RunSeconds(3);  // the burst is over: recycled
    EXPECT_FALSE(a->IsInUse());
    EXPECT_FALSE(a->node()->activeSelf());
    // The same pointer and a list of one show that the idle instance was reused, with its new
    // position set.
    EXPECT_EQ(fx().PlayFx(kBurst, Vec3{4, 5, 6}), a);
    EXPECT_EQ(fx().FxObjects(kBurst).size(), 1u);
}

TEST_F(FxControlManagerTest, AOneShotIsFreeAgainOneFrameAfterItsParticlesEnd) {
    FxObject* a = fx().PlayFx(kBurst, Vec3{});
    int frames = 0;
    // The frame limit ends the loop if the effect never stops; the check on 60 frames below
    // catches one that stops too early.
    while (a->IsPlaying() && frames < 600) {
        EXPECT_TRUE(a->IsInUse());
        Step();
        ++frames;
    }
    EXPECT_GT(frames, 60);
    // The step that ended the particles left the instance in use; this one recycles it.
    Step();
    EXPECT_FALSE(a->IsInUse());
}

TEST_F(FxControlManagerTest, AtTheCapTheLastInstanceThatHasPlayedAWhileIsTakenOver) {
    FxObject* first = fx().PlayFx(kBurst, Vec3{0, 0, 0});
    // Gives the first instance some play time. Only instances with a play time can be taken over,
    // so without these steps there would be no candidate at the cap.
    Step(5);
    FxObject* second = fx().PlayFx(kBurst, Vec3{1, 0, 0});
    Step(5);
    FxObject* third = fx().PlayFx(kBurst, Vec3{2, 0, 0});
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // third has not played a frame yet: the last one with a play time is second.
    FxObject* fourth = fx().PlayFx(kBurst, Vec3{3, 0, 0});
    // With the cap of 3 reached, first and second have played and third has not. The search
    // settles on the later of the two, and its play time starts again from 0.
    EXPECT_EQ(fourth, second);
    EXPECT_EQ(fourth->PlayTime(), 0.0f);
    EXPECT_EQ(fourth->node()->position(), (Vec3{3, 0, 0}));
    EXPECT_TRUE(fourth->IsPlaying());
    EXPECT_EQ(fx().FxObjects(kBurst).size(), 3u);
}

TEST_F(FxControlManagerTest, ALoopStaysInUseUntilStoppedAndIsRecycledTheFrameAfter) {
    FxObject* w = fx().PlayFx(kWater, Vec3{});
    EXPECT_TRUE(w->MainParticleSystem()->looping);
    RunSeconds(5);
    EXPECT_TRUE(w->IsInUse());
    EXPECT_GT(w->PlayTime(), 4.9f);
    w->Stop();
    // Stop ends the playing but not the use. The manager notices on the next step, and only then
    // does PlayTime go back to 0.
    EXPECT_TRUE(w->IsInUse());
    Step();
    EXPECT_FALSE(w->IsInUse());
    EXPECT_EQ(w->PlayTime(), 0.0f);
}

TEST_F(FxControlManagerTest, LocalPlayAttachesUnderTheFatherAndAGoneFatherTakesItsInstanceAlong) {
    engine::Node* dialog = engine::Node::Create("Dialog");
    dialog->SetLocalPosition({10, 0, 0});
    FxObject* a = fx().PlayFx(kBurst, dialog, Vec3{0, 1, 0});
    EXPECT_EQ(a->node()->parent(), dialog);
    // The position is local to the father: (10, 0, 0) plus (0, 1, 0) gives (10, 1, 0).
    EXPECT_EQ(a->node()->position(), (Vec3{10, 1, 0}));
    engine::Destroy(dialog);
    Step();
    // The instance died as a child of the dialog, so the manager must drop its entry. Otherwise
    // the next PlayFx could pick a destroyed object.
    EXPECT_TRUE(fx().FxObjects(kBurst).empty());
    FxObject* b = fx().PlayFx(kBurst, Vec3{});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->node()->parent(), fx().node());
}

TEST_F(FxControlManagerTest, RecyclingTakesAnInstanceBackUnderTheManager) {
    engine::Node* dialog = engine::Node::Create("Dialog");
    FxObject* a = fx().PlayFx(kBurst, dialog, Vec3{});
    // Moves the instance out of the dialog, so that destroying the dialog later does not destroy
    // it too.
    fx().RecycleFxObject(a);
    EXPECT_EQ(a->node()->parent(), fx().node());
    EXPECT_FALSE(a->IsInUse());
    EXPECT_FALSE(a->node()->activeSelf());
}

TEST_F(FxControlManagerTest, OrderingStopsAtTheCapAndClearingDestroysAll) {
    // Ten are asked for, but the id's cap of 4 limits what is made.
    fx().OrderFx(kWater, 10);
    auto& list = fx().FxObjects(kWater);
    ASSERT_EQ(list.size(), 4u);
    for (auto& f : list) {
        EXPECT_FALSE(f->IsInUse());
        EXPECT_FALSE(f->node()->activeSelf());
    }
    // Taken before clearing, because list refers to the manager's own list, which is empty
    // afterwards. The handle reads as false once the object is destroyed, which takes a step.
    engine::Ref<FxObject> one = list[0];
    fx().ClearFxObjects(kWater);
    EXPECT_TRUE(fx().FxObjects(kWater).empty());
    Step();
    EXPECT_FALSE(one);
}

TEST_F(FxControlManagerTest, AnIdWithoutARecordIsAnErrorAndPlaysNothing) {
    try {
        fx().PlayFx(9999999, Vec3{});
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "字典找不到9999999的特效配置");
    }
    // The failed call must leave no trace: no instance under the id and no half-built child under
    // the manager.
    EXPECT_TRUE(fx().FxObjects(9999999).empty());
    EXPECT_EQ(fx().node()->childCount(), 0u);
}
