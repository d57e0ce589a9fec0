// LoadingResDialogTest.cpp -- loading points: the screen lifts once all are complete, handlers in take order.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptTargets.h"
#include "engine/core/DebugState.h"
#include "game/config/LanguageManager.h"
#include "game/ui/LoadingResDialog.h"
#include "game/ui/UIManager.h"
#include "tests/TestWorld.h"

namespace {
// Works the singleton loading screen through its points: PaddingLodingPoint takes one and brings
// the screen up, CompeletePoint hands in the handler that runs once every taken point is complete.
// Time moves only through Step and RunSeconds, so each test picks which clip is playing when it
// acts.
class LoadingResDialogTest : public TestWorld {
protected:
    LoadingResDialog& screen() { return LoadingResDialog::Instance(); }
    void SetUp() override {
        TestWorld::SetUp();
        // The result is dropped; the call is there so the manager is reached before the test body
        // uses the screen.
        UIManager::Instance();
    }
    // Frames until the screen has hidden (at most a few seconds).
    int StepUntilHidden() {
        // Steps before it looks, so a success is at least 1, and a timeout gives -1; callers
        // therefore test for a value above 0.
        for (int i = 1; i <= 300; ++i) {
            Step();
            if (!screen().IsVisble()) return i;
        }
        return -1;
    }
};
}  // namespace

TEST_F(LoadingResDialogTest, PointsCompletedOutOfOrderLiftTheScreenOnceWithHandlersInTakeOrder) {
    std::vector<int> ran;
    std::vector<bool> shows;
    screen().OnShowOrHideEvent.Add(&shows, [&](bool v) { shows.push_back(v); });
    auto first = screen().PaddingLodingPoint();
    auto second = screen().PaddingLodingPoint();
    EXPECT_TRUE(screen().IsVisble());
    RunSeconds(1);
    // The later point completes first. Its handler has to wait, because the first point is still
    // open.
    second->CompeletePoint([&] { ran.push_back(2); });
    RunSeconds(1);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(screen().IsVisble());
    first->CompeletePoint([&] { ran.push_back(1); });
    // Two seconds have passed and the in-clip is over, so this one frame both runs the handlers
    // and starts the out-clip.
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(screen().IsPlayingHideAnim());
    EXPECT_GT(StepUntilHidden(), 0);
    // Counted again after the out-clip, so a handler that ran a second time while the screen faded
    // would show here.
    EXPECT_EQ(ran.size(), 2u);
    // Two points were taken but only one show is reported: the second joined a screen that was
    // already up.
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    EXPECT_TRUE(UIManager::Instance()->UiEventSystem()->enabled());
    // The texts come from the language table.
    auto* tips = screen().PanelGo()->Find("TxtTips")->GetComponent<engine::Text>();
    EXPECT_EQ(tips->text(), LanguageManager::Instance().GetValue(LoadingResDialog::TXT_TIPS_ID));
}

TEST_F(LoadingResDialogTest, AHandlerWaitsForTheEndOfTheInClip) {
    bool ran = false;
    auto p = screen().PaddingLodingPoint();
    p->CompeletePoint([&] { ran = true; });
    // Five frames end inside the in-clip; the 0.4 seconds after them carry past its end.
    Step(5);
    EXPECT_FALSE(ran);
    RunSeconds(0.4f);
    EXPECT_TRUE(ran);
}

TEST_F(LoadingResDialogTest, APointTakenDuringTheOutClipKeepsTheScreenUp) {
    auto p = screen().PaddingLodingPoint();
    RunSeconds(0.5f);
    p->CompeletePoint({});  // an empty handler lifts the screen too
    Step(3);
    ASSERT_TRUE(screen().IsPlayingHideAnim());
    auto late = screen().PaddingLodingPoint();
    // Checked with no Step in between: taking the point stops the out-clip by itself, not on the
    // next frame.
    EXPECT_FALSE(screen().IsPlayingHideAnim());
    RunSeconds(2);
    EXPECT_TRUE(screen().IsVisble());
    // The broken-off out-clip must leave no partial fade behind.
    EXPECT_EQ(screen().PanelCanvasGroup()->alpha, 1);
    bool ran = false;
    late->CompeletePoint([&] { ran = true; });
    EXPECT_GT(StepUntilHidden(), 0);
    EXPECT_TRUE(ran);
}

TEST_F(LoadingResDialogTest, TouchesAreIgnoredWhileTheScreenIsUp) {
    // A button on the UI canvas, below where the loading panel will go.
    engine::Node* n = engine::Node::Create("Probe", UIManager::Instance()->CanvasNode());
    n->AddComponent<engine::RectTransform>()->sizeDelta = {300, 300};
    n->AddComponent<engine::Image>();
    auto* btn = n->AddComponent<engine::Button>();
    int clicks = 0;
    btn->onClick.Add(&clicks, [&] { ++clicks; });
    // Down and up land on separate frames, so each is processed by its own Step.
    auto tap = [&] {
        engine::Vec2 c = n->GetComponent<engine::RectTransform>()->ScreenCenter();
        engine::Input::FeedTouchDown(0, c);
        Step();
        engine::Input::FeedTouchUp(0, c);
        Step();
    };
    auto p = screen().PaddingLodingPoint();
    tap();
    RunSeconds(1);
    tap();
    p->CompeletePoint({});
    Step();
    tap();  // during the out-clip
    EXPECT_EQ(clicks, 0);
    ASSERT_GT(StepUntilHidden(), 0);
    // This tap is the control: it proves the probe can be hit, so the zero above came from the
    // screen and not from a missed button.
    tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoadingResDialogTest, ScriptsFindItsWidgetsAndTheDumpListsItWhileVisible) {
    auto* targets = engine::ScriptTargets::Get();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->Resolve("LoadingResDialog/TxtTips"), nullptr);  // no panel before the first show
    EXPECT_EQ(engine::DebugState::Dump()["dialogs"], nlohmann::json::array());
    auto p = screen().PaddingLodingPoint();
    Step();
    engine::Node* tips = targets->Resolve("LoadingResDialog/TxtTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(targets->Resolve("LoadingResDialog"), screen().PanelGo());
    EXPECT_EQ(targets->Resolve("NoSuchDialog/TxtTips"), nullptr);
    auto centre = targets->ScreenCenter(*tips);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 640, 1);
    EXPECT_EQ(targets->TopmostAt(*centre), screen().PanelGo());  // the text takes no touches; the panel does
    EXPECT_EQ(engine::DebugState::Dump()["dialogs"], nlohmann::json::array({"LoadingResDialog"}));
    p->CompeletePoint({});
    // The returned count is not needed; if the screen never hid, the dump below would still list
    // it.
    StepUntilHidden();
    EXPECT_EQ(engine::DebugState::Dump()["dialogs"], nlohmann::json::array());
}
