// TouchQueueTest.cpp -- fed touches become the frame's touch list; a finger lifted and pressed again between two
// frames ends first and begins anew on the next frame.
#include "engine/input/Input.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
class TouchQueueTest : public TestWorld {
protected:
    const Touch* Finger(int id) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }
};
}  // namespace

TEST_F(TouchQueueTest, UpThenDownOnOneFingerEndsThenBeginsAgain) {
    Input::FeedTouchDown(1, {10, 10});
    Step();
    Input::FeedTouchUp(1, {10, 10});
    Input::FeedTouchDown(1, {300, 40});
    Step();
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(Finger(1)->position, Vec2(10, 10));
    Step();
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Began);
    EXPECT_EQ(Finger(1)->position, Vec2(300, 40));
    Step();
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Stationary);
}
