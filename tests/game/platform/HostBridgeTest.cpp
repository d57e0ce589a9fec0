// HostBridgeTest.cpp -- outgoing host messages, one reward payout per request, custom reward amounts.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/HostLink.h"
#include "game/platform/ReciveAndroidMsgUtil.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "tests/TestWorld.h"

namespace {
// Sends requests through the static calls of SendMsgAndroidUtil, plays the host's part with
// HostLink::Post, and reads the outcome from the captured log and from local counters that the
// reward callbacks change. A reward request for "_btnRecharge" is registered, logged and answered
// under one string, "Reward_btnRecharge". After a Post the tests step the world once before they
// look at the result.
class HostBridgeTest : public TestWorld {
protected:
    bool logged(const std::vector<std::string>& log, const std::string& line) {
        for (auto& l : log)
            if (l == line) return true;
        return false;
    }
};
}  // namespace

TEST_F(HostBridgeTest, OutgoingMessagesAreHandedToTheHost) {
    auto& log = CaptureLog();
    SendMsgAndroidUtil::ClickSelectBtn("OnClickBtnBack");
    SendMsgAndroidUtil::ClickOpenUIBtn("FinishMission", true);
    SendMsgAndroidUtil::ClickOpenUIBtn("FinishMission", false);
    SendMsgAndroidUtil::LoadScene("LoadingScene");
    EXPECT_TRUE(logged(log, "[host] ClickOnClickBtnBack"));
    EXPECT_TRUE(logged(log, "[host] OpenFinishMission"));
    EXPECT_TRUE(logged(log, "[host] CloseFinishMission"));
    EXPECT_TRUE(logged(log, "[host] LoadLoadingScene"));
    EXPECT_EQ(SendMsgAndroidUtil::Instance()->node()->name(), "Util");
}

TEST_F(HostBridgeTest, TwoRequestsBeforeTheAnswerPayOutOnceAndASecondAnswerOnlyLogs) {
    auto& log = CaptureLog();
    int money = 0;
    auto pay = [&money] { money += 1000; };
    SendMsgAndroidUtil::ClickWatchAdBtn("_btnRecharge", pay);
    // This second request goes out before any answer. The one answer below must then add 1000, not
    // 2000, and leave the name unregistered, so that a repeated answer finds nothing to run and
    // only logs the error.
    SendMsgAndroidUtil::ClickWatchAdBtn("_btnRecharge", pay);
    EXPECT_TRUE(logged(log, "[host] Reward_btnRecharge"));
    engine::HostLink::Post("GetAndroidMsg", "Reward_btnRecharge");
    Step();
    EXPECT_EQ(money, 1000);
    EXPECT_FALSE(SendMsgAndroidUtil::CheckRegister("Reward_btnRecharge"));
    engine::HostLink::Post("GetAndroidMsg", "Reward_btnRecharge");
    Step();
    EXPECT_EQ(money, 1000);
    EXPECT_TRUE(logged(log, "[error] 参数异常或未注册Action:Reward_btnRecharge"));
}

TEST_F(HostBridgeTest, ASecondCallbackOfTheSameTypePaysItsOwnReward) {
    int money = 0;
    auto reward = [&money](int amount) { return [&money, amount] { money += amount; }; };
    SendMsgAndroidUtil::ClickWatchAdBtn("_btnRecharge", reward(1000));
    // The later request replaces the earlier one: 50 is expected, where keeping the first would
    // give 1000 and keeping both 1050.
    SendMsgAndroidUtil::ClickWatchAdBtn("_btnRecharge", reward(50));  // same closure type, other amount
    engine::HostLink::Post("GetAndroidMsg", "Reward_btnRecharge");
    Step();
    EXPECT_EQ(money, 50);
}

TEST_F(HostBridgeTest, EmptyAdNameSendsNothing) {
    auto& log = CaptureLog();
    SendMsgAndroidUtil::ClickWatchAdBtn("", [] {});
    EXPECT_FALSE(SendMsgAndroidUtil::CheckRegister("Reward"));
    // Searches for the bare prefix, so a reward message with any name after it would fail the test
    // too.
    for (auto& l : log) EXPECT_EQ(l.find("[host] Reward"), std::string::npos);
}

TEST_F(HostBridgeTest, CustomRewardAmounts) {
    SendMsgAndroidUtil::Instance();
    // A null line means that the log is not checked. The last amount has only digits but lies
    // above the int maximum of 2147483647, so it must be reported as a format error like "abc".
    struct Case {
        const char* msg;
        int paid;
        const char* line;
    } cases[] = {
        {"custom_m100", 100, nullptr},
        {"custom_m0", 0, "[error] 数量异常:0"},
        {"custom_m", 0, "[error] 未添加数量!"},
        {"custom_mabc", 0, "[error] 数量格式错误:abc"},
        {"custom_m99999999999", 0, "[error] 数量格式错误:99999999999"},
    };
    for (auto& c : cases) {
        auto& log = CaptureLog();
        // Without the clearing, an error line from an earlier case could satisfy this one.
        log.clear();
        int paid = 0;
        // The callback holds a reference to this round's paid, so each round installs its own, and
        // the static is emptied after the loop before it can outlive the variable.
        SendMsgAndroidUtil::custRewardAct = [&](int n) { paid = n; };
        engine::HostLink::Post("CustomReward", c.msg);
        Step();
        EXPECT_EQ(paid, c.paid) << c.msg;
        if (c.line) {
            EXPECT_TRUE(logged(log, c.line)) << c.msg;
        }
    }
    SendMsgAndroidUtil::custRewardAct = nullptr;
}
