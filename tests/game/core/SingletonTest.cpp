// SingletonTest.cpp -- the three singleton forms: node names, one creation, Init once, re-creation when missing.
#include "engine/core/Scene.h"
#include "game/core/BaseSinglton.h"
#include "game/core/BroadcastMessageManager.h"
#include "game/core/TimerManager.h"
#include "tests/TestWorld.h"

namespace Sample {
// Small sample classes count their Init and Build calls, so the tests can tell a first Instance
// call from a later one. The tests then turn to the game's own managers for node names,
// re-creation after a destroyed node, the scene a node lives in, and event subscription.
class SampleManager : public BaseSinglton<SampleManager> {
public:
    static constexpr std::string_view kFullTypeName = "Sample.SampleManager";
    void Init() override { ++inits; }
    void Build() override { ++builds; }
    static inline int inits = 0, builds = 0;
};
}  // namespace Sample

class PlainSample : public PlainSinglton<PlainSample> {
public:
    void Init() override { ++inits; }
    static inline int inits = 0;
};

class SingletonTest : public TestWorld {};

TEST_F(SingletonTest, SceneNodeSingletonIsCreatedOnceWithItsNodeName) {
    // The counters are static and keep their values between tests in one process, so they start
    // from zero here.
    Sample::SampleManager::inits = Sample::SampleManager::builds = 0;
    auto* a = Sample::SampleManager::Instance();
    auto* b = Sample::SampleManager::Instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->node()->name(), "(Singlton)Sample.SampleManager");
    EXPECT_EQ(Sample::SampleManager::inits, 1);
    EXPECT_EQ(Sample::SampleManager::builds, 0);  // Build is the owner's to call
    int named = 0;
    auto* scene = engine::SceneManagerEngine::activeScene();
    // Walks the roots of the scene and adds 1 for each match, so a second node with the same name
    // would give 2.
    for (size_t i = 0; i < scene->rootCount(); ++i) named += scene->root(i)->name() == "(Singlton)Sample.SampleManager";
    EXPECT_EQ(named, 1);
}

TEST_F(SingletonTest, DestroyedNodeCountsAsMissingAndIsMadeAnew) {
    auto* first = BroadcastMessageManager::Instance();
    engine::Destroy(first->node());
    Step();
    // The old and new addresses are not compared, since freed memory can be handed out again.
    auto* second = BroadcastMessageManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->node()->name(), "(Singlton)BroadcastMessageManager");
}

TEST_F(SingletonTest, OwnNodeSingletonKeepsItsNodeAcrossScenes) {
    auto* tm = TimerManager::Instance();
    EXPECT_EQ(tm->node()->name(), "(Singleton)UITimerManager");
    // The persistent scene is not the active one, so loading another scene leaves this node in
    // place.
    EXPECT_EQ(tm->node()->scene(), engine::SceneManagerEngine::persistentScene());
}

TEST_F(SingletonTest, PlainSingletonInitsOnce) {
    // Drops an instance left from before, so the next Instance call has to create one and run Init
    // with the counter at zero.
    PlainSample::ResetInstance();
    PlainSample::inits = 0;
    EXPECT_EQ(&PlainSample::Instance(), &PlainSample::Instance());
    EXPECT_EQ(PlainSample::inits, 1);
}

TEST_F(SingletonTest, SeatBeltEventWithoutSubscribersDoesNothingAndReachesSubscribers) {
    auto* bm = BroadcastMessageManager::Instance();
    bm->InvokeWearSafyBeltEvent();
    int worn = 0;
    bm->WearSafyBeltEvent.Add(this, [&] { ++worn; });
    // Of the three calls just this one has a subscriber, which is why the count ends at 1.
    bm->InvokeWearSafyBeltEvent();
    bm->WearSafyBeltEvent.Remove(this);
    bm->InvokeWearSafyBeltEvent();
    EXPECT_EQ(worn, 1);
}
