// DesktopAdVideoTest.cpp -- on the desktop a reward request plays a short video the player sees, then pays.
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/ui/UIManager.h"
#include "tests/TestWorld.h"

namespace {
class DesktopAdVideoTest : public TestWorld {};
}  // namespace

TEST_F(DesktopAdVideoTest, TheRewardArrivesWhenTheVideoEnds) {
    int money = 0;
    SendMsgAndroidUtil::ClickWatchAdBtn("_btnRecharge", [&money] { money += 1000; });
    engine::Node* canvas = UIManager::Instance()->CanvasNode();
    engine::Node* video = canvas->Find("DesktopAdVideo");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetSiblingIndex(), static_cast<int>(canvas->childCount()) - 1);  // drawn over every dialog
    Step();
    EXPECT_EQ(video->Find("TxtVideo")->GetComponent<engine::Text>()->text(), "Video ad  -  reward in 3 s");
    RunSeconds(2.8f);
    EXPECT_EQ(money, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(money, 1000);
    EXPECT_EQ(canvas->Find("DesktopAdVideo"), nullptr);
}
