// TimerManagerTest.cpp -- delayed calls on game time, their order, clearing, and pause.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/TimerManager.h"
#include "tests/TestWorld.h"

using engine::Time;

// Adds delayed calls and per-frame handlers to the TimerManager, then moves time on by steps and
// checks what ran and when. The delays count down in scaled game time, while the per-frame event
// follows the frames themselves. Work added from inside a callback waits for the next frame.
class TimerManagerTest : public TestWorld {};

TEST_F(TimerManagerTest, CallsDueInOneFrameRunInReverseOrderOfAddition) {
    std::vector<std::string> calls;
    auto* tm = TimerManager::Instance();
    tm->AddDelayInvoke(0.01f, [&] { calls.push_back("first"); });
    tm->AddDelayInvoke(0.01f, [&] { calls.push_back("second"); });
    tm->AddDelayInvoke(0.0f, [&] { calls.push_back("third"); });
    EXPECT_TRUE(calls.empty());  // never inside AddDelayInvoke
    // One frame of 1/60 s is about 0.017 s, longer than 0.01 s, so all three calls fall due
    // together.
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_EQ(tm->DelayCount(), 0u);
}

TEST_F(TimerManagerTest, FiresAfterItsTimeNotBefore) {
    int fired = 0;
    auto h = TimerManager::Instance()->AddDelayInvoke(0.2f, [&] { ++fired; });
    RunSeconds(0.15f);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(h->WaitTime, 0.05f, 1e-4);  // the remaining time is readable
    // 0.15 + 0.06 = 0.21 s, just past the delay of 0.2 s.
    RunSeconds(0.06f);
    EXPECT_EQ(fired, 1);
    RunSeconds(1.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, ClearedHandleNeverCallsAndLeavesWhenItsTimeRunsOut) {
    int fired = 0;
    auto* tm = TimerManager::Instance();
    auto h = tm->AddDelayInvoke(0.1f, [&] { ++fired; });
    h->ClearHandle();
    Step();
    EXPECT_EQ(tm->DelayCount(), 1u);  // stays until its time would have run out
    RunSeconds(0.2f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(tm->DelayCount(), 0u);
}

TEST_F(TimerManagerTest, PauseFreezesDelaysButNotPerFrameHandlers) {
    int fired = 0, frames = 0;
    auto* tm = TimerManager::Instance();
    tm->AddDelayInvoke(0.1f, [&] { ++fired; });
    tm->UpdateDelegateEvent.Add(this, [&] { ++frames; });
    Time::SetTimeScale(0);
    // At scale 0 the second still has 60 frames, but none of them takes anything off the delay.
    RunSeconds(1.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(frames, 60);
    Time::SetTimeScale(1);
    // The whole 0.1 s was still left after the pause.
    RunSeconds(0.12f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, CallAddedFromAHandlerWaitsForTheNextFrame) {
    std::vector<int> calls;
    auto* tm = TimerManager::Instance();
    tm->AddDelayInvoke(0, [&] {
        calls.push_back(1);
        // Already due when added, so a loop that picked up new entries at once would run it in the
        // same frame.
        tm->AddDelayInvoke(0, [&] { calls.push_back(2); });
    });
    Step();
    EXPECT_EQ(calls, std::vector<int>{1});
    Step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(TimerManagerTest, HandlerSubscribingDuringTheCallStartsNextFrame) {
    int late = 0;
    auto* tm = TimerManager::Instance();
    tm->UpdateDelegateEvent.Add(this, [&] { tm->UpdateDelegateEvent.Add(&late, [&] { ++late; }); }, 1);
    Step();
    EXPECT_EQ(late, 0);
    Step();
    // The outer handler subscribes again in this frame, so the check asks for at least one call
    // and not for an exact count.
    EXPECT_GE(late, 1);
}
