// TaskListTest.cpp -- the main menu's task page: order and links from the save, spot states, today's reward arc,
// the enter buttons, and a page that shows the same column however often it is opened.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/menu/MainMenuDialog.h"
#include "game/dialogs/endless/EndlessPickPatientTaskInfoDialog.h"
#include "game/dialogs/mission/NormalPickPatientTaskInfoDialog.h"
#include "game/dialogs/mission/TaskEndlessItem.h"
#include "game/dialogs/mission/TaskNormalItem.h"
#include "game/dialogs/mission/TaskSubDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/save/AesEncryptTools.h"
#include "game/save/DatFileTools.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/UIManager.h"
#include "tests/TestWorld.h"

namespace {
// Reads the main menu's task page straight off its nodes after setting up a save. A test that
// needs other progress than the first-start save calls EditSave before it opens the menu, since
// the column is built from the save held at that moment. OpenMenu then builds the page, Normal
// finds a spot by task id, and Click presses its enter button. No test here runs a frame, so
// whatever they check has to happen within the call itself.
class TaskListTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The date source is static and outlives the fixture. Pinning it to one day keeps "today"
        // in these tests from hanging on the date the suite runs.
        SaveDataManager::SetLocalDateSource([] { return LocalDate{2026, 12, 24}; });
    }
    void TearDown() override {
        // Puts back an empty source before the base cleans up, so the pinned day does not leak
        // into later tests.
        SaveDataManager::SetLocalDateSource({});
        TestWorld::TearDown();
    }
    // A first-start save changed by edit, written to the file and read back as the game would on its next run.
    void EditSave(const std::function<void(SaveDataContent&)>& edit) {
        // This is a copy: edit never touches the live save, and the change becomes real only
        // through the file.
        SaveDataContent content = SaveDataManager::Instance().Content();
        edit(content);
        auto& s = SaveDataManager::Settings();
        DatFileTools::SaveToDat(SaveDataManager::Instance().PATH_DATA(),
                                AesEncryptTools::AesEncrypt(DatFileTools::Object2Bytes(content), s.AES_KEY, s.AES_IV));
        // Drops the save held in memory, so the next Instance() has to load the file just written.
        // Without this the edit would go unseen.
        SaveDataManager::ResetInstance();
    }
    TaskSubDialog& OpenMenu() {
        MainMenuDialog::Instance().Show(true, 0);
        return *MainMenuDialog::Instance().TaskPage();
    }
    // Looks up by id because a spot's position depends on the weights. A missing spot throws with
    // its id instead of handing back a null to crash on. Hiding the menu empties the list, so
    // fetch the item again after each opening and don't keep the reference.
    const TaskNormalItem& Normal(int taskId) {
        for (auto& item : MainMenuDialog::Instance().TaskPage()->NormalItems())
            if (item->TaskId() == taskId) return *item;
        throw std::runtime_error("no item for task " + std::to_string(taskId));
    }
    // Fires the button's listeners directly, with no pointer event, so a locked spot can be
    // clicked too and its listener must decide what happens.
    static void Click(engine::Node* spot) {
        spot->Find("TackSpot/TackBottom/BtnEnterTask")->GetComponent<engine::Button>()->onClick.Invoke();
    }
};
}  // namespace

TEST_F(TaskListTest, ColumnFollowsPriorityWeightAndAlternatesLinksOverAllTasks) {
    EditSave([](SaveDataContent& c) {
        for (auto& [id, t] : c.DicTaskInfo) {
            // The smallest weight comes first: 1002 (10), 1003 (20), 1001 (30). This differs from
            // id order on purpose, so a column sorted by id would fail. The other tasks move up by
            // 100 to stay behind these three.
            if (id == 1001) t.PriorityWeight = 30;
            else if (id == 1002) t.PriorityWeight = 10;
            else if (id == 1003) t.PriorityWeight = 20;
            else t.PriorityWeight += 100;
        }
    });
    TaskSubDialog& page = OpenMenu();
    ASSERT_EQ(page.NormalItems().size(), 12u);
    ASSERT_EQ(page.EndlessItems().size(), 1u);
    const int order[] = {1002, 1003, 1001};
    const TaskItemComponetLinkType links[] = {TaskItemComponetLinkType::Down, TaskItemComponetLinkType::Up, TaskItemComponetLinkType::Down};
    // Starts far above any real position, so the first spot passes the strict comparison. Lower
    // spots have smaller y.
    float lastY = 1e9f;
    for (int i = 0; i < 3; ++i) {
        const TaskNormalItem& item = *page.NormalItems()[i];
        EXPECT_EQ(item.TaskId(), order[i]);
        EXPECT_EQ(item.LinkType(), links[i]);
        EXPECT_EQ(item.ComGo()->name(), "Task" + std::to_string(order[i]));
        // Every spot carries both link nodes, and exactly one is switched on, by its place in the
        // column.
        EXPECT_EQ(item.ComGo()->Find("LineDown")->activeSelf(), links[i] == TaskItemComponetLinkType::Down);
        EXPECT_EQ(item.ComGo()->Find("LineUp")->activeSelf(), links[i] == TaskItemComponetLinkType::Up);
        EXPECT_LT(item.ComTran()->anchoredPosition.y, lastY);  // each spot below the one before
        lastY = item.ComTran()->anchoredPosition.y;
    }
}

TEST_F(TaskListTest, SpotStatesFollowTheSave) {
    EditSave([](SaveDataContent& c) {
        for (auto& [id, t] : c.DicTaskInfo) {
            // The commas keep all the assignments under the one if. Split into statements without
            // braces, the later ones would run for every task.
            if (id == 1002) t.IsUnlock = true, t.EnterCount = 2;
            if (id == 1003) t.IsUnlock = true, t.EnterCount = 1, t.FinishCount = 1, t.DayFinishCount = 1;
        }
    });
    OpenMenu();
    struct Case {
        int task;
        TaskNormalItem::TaskState state;
        // Tasks 1001 and 1004 stay as the first-start save has them, open but never entered and
        // locked. The light marks only an open task nobody has entered: 1002, entered twice, has
        // lost it though it is unfinished.
        bool open, light, finished;
    } cases[] = {{1001, TaskNormalItem::TaskState::UnlockNoEnter, true, true, false},
                 {1002, TaskNormalItem::TaskState::EnterNoFinish, true, false, false},
                 {1003, TaskNormalItem::TaskState::Finish, true, false, true},
                 {1004, TaskNormalItem::TaskState::Lock, false, false, false}};
    for (const Case& c : cases) {
        const TaskNormalItem& item = Normal(c.task);
        engine::Node* bottom = item.ComGo()->Find("TackSpot/TackBottom");
        EXPECT_EQ(item.RefreshTaskState(), c.state) << c.task;
        EXPECT_EQ(bottom->Find("UnlockTips")->activeSelf(), c.open) << c.task;
        EXPECT_EQ(bottom->Find("StateLight")->activeSelf(), c.light) << c.task;
        EXPECT_EQ(bottom->Find("FinishTips")->activeSelf(), c.finished) << c.task;
        // Task 1003 is the third spot (link Down) and its record draws finished links: only the lower one lights.
        EXPECT_EQ(item.ComGo()->Find("LineDown/TackLine1")->activeSelf(), c.finished) << c.task;
        EXPECT_FALSE(item.ComGo()->Find("LineUp/TackLine2")->activeSelf()) << c.task;
        // Locked spots show no reward arc; open ones count today's rewarded finishes out of three.
        EXPECT_EQ(item.AwardLimitItems().size(), c.state == TaskNormalItem::TaskState::Lock ? 0u : 3u) << c.task;
    }
    // One rewarded finish today lights segment 0 and leaves segment 1 dark. In the header below,
    // 1003 is the one finished task out of 12; entering 1002 twice does not count.
    EXPECT_TRUE(Normal(1003).AwardLimitItems()[0]->IsTwinkle());
    EXPECT_FALSE(Normal(1003).AwardLimitItems()[1]->IsTwinkle());
    // The header counts finished numbered tasks, coloured, and all their finishes.
    EXPECT_NE(MainMenuDialog::Instance().TaskPage()->ProgressText().find("<color=#FF9400FF>1</color>/<color=#FFFFFF>12</color>"), std::string::npos);
}

TEST_F(TaskListTest, RewardArcSegments) {
    struct Case {
        int maxTime, dayFinish;
        std::vector<float> starts;
        float range;
        int lit;
    } cases[] = {{5, 2, {45, 63.6f, 82.2f, 100.8f, 119.4f}, 15.6f, 2},
                 {3, 0, {45, 76, 107}, 28, 0},
                 {3, 7, {45, 76, 107}, 28, 3},  // more finishes than rewards: all lit
                 {0, 2, {}, 0, 0}};
    for (const Case& c : cases) {
        // The last two arguments are the gap between segments and the whole arc, in degrees. Five
        // segments leave 90 - 4*3 = 78, so 15.6 each and a start every 18.6; three leave 84, so 28
        // each and a start every 31. Both run from 45 to 135.
        auto configs = TaskNormalItem::CreateConfig(c.maxTime, c.dayFinish, 3, 90);
        // Must stop the test on a mismatch, because the loop below indexes starts by the size of
        // configs.
        ASSERT_EQ(configs.size(), c.starts.size()) << c.maxTime;
        int lit = 0;
        for (size_t i = 0; i < configs.size(); ++i) {
            EXPECT_NEAR(configs[i].StartAngle, c.starts[i], 1e-3) << c.maxTime << " segment " << i;
            EXPECT_NEAR(configs[i].AngleRange, c.range, 1e-3) << c.maxTime;
            lit += configs[i].IsTwinkle;
            // Lit segments fill from the first one on, so the place matters as well as the number.
            EXPECT_EQ(configs[i].IsTwinkle, static_cast<int>(i) < c.lit);
        }
        EXPECT_EQ(lit, c.lit);
    }
}

TEST_F(TaskListTest, ReopeningGivesTheSameColumnAndReusesPooledNodes) {
    TaskSubDialog& page = OpenMenu();
    // Sizes are copied out now because hiding clears the lists they come from. The page object
    // itself lives on through the hide.
    const size_t normal = page.NormalItems().size();
    const size_t segments = Normal(1001).AwardLimitItems().size();
    MainMenuDialog::Instance().Hide();
    EXPECT_TRUE(page.NormalItems().empty());
    // Every spot went back to the pool, none lost and none handed in twice.
    EXPECT_EQ(UIManager::Instance()->PooledCount(UIComType::TaskNormalItem), normal);
    OpenMenu();
    EXPECT_EQ(page.NormalItems().size(), normal);
    EXPECT_EQ(Normal(1001).AwardLimitItems().size(), segments);
    // An empty pool with a full column means all the spots were taken from it again.
    EXPECT_EQ(UIManager::Instance()->PooledCount(UIComType::TaskNormalItem), 0u);
    // The twelve numbered spots plus the endless one. A node left behind by the first opening
    // would push the count higher.
    EXPECT_EQ(MainMenuDialog::Instance().TaskPage()->PanelGo()->Find("TaskItemSrollRect/Viewport/Content")->childCount(), normal + 1);
}

TEST_F(TaskListTest, EnterButtonsOpenOnlyWhatIsOpen) {
    OpenMenu();
    // A reused node must not keep its old owner's listener: open and close the menu once to recycle all nodes.
    MainMenuDialog::Instance().Hide();
    OpenMenu();
    Click(Normal(1002).ComGo());
    // Exists() is asked first so the check does not reach for a dialog that was never made. Either
    // no dialog or a hidden one will do.
    EXPECT_FALSE(NormalPickPatientTaskInfoDialog::Exists() && NormalPickPatientTaskInfoDialog::Instance().IsVisble());
    Click(Normal(1001).ComGo());
    ASSERT_TRUE(NormalPickPatientTaskInfoDialog::Instance().IsVisble());
    // The id shows that the reused node now answers for its present task, not for the one it
    // served before the menu was closed.
    EXPECT_EQ(NormalPickPatientTaskInfoDialog::Instance().TaskId(), 1001);
    // The endless task can be bought by the player, so even locked its spot opens its info.
    Click(MainMenuDialog::Instance().TaskPage()->EndlessItems()[0]->ComGo());
    ASSERT_TRUE(EndlessPickPatientTaskInfoDialog::Instance().IsVisble());
    EXPECT_EQ(EndlessPickPatientTaskInfoDialog::Instance().TaskId(), 2001);
}

TEST_F(TaskListTest, AnUnlockWhileShownRedrawsTheSpot) {
    OpenMenu();
    EXPECT_EQ(Normal(1002).RefreshTaskState(), TaskNormalItem::TaskState::Lock);
    SaveDataManager::Instance().UnlockTask(1002);
    // Reads the node without calling RefreshTaskState after the unlock, so the redraw has to come
    // from UnlockTask itself.
    EXPECT_TRUE(Normal(1002).ComGo()->Find("TackSpot/TackBottom/UnlockTips")->activeSelf());
    EXPECT_EQ(Normal(1002).AwardLimitItems().size(), 3u);
}

TEST_F(TaskListTest, TaskInfoWithTodaysRewardsUsedUpWarnsBeforeStarting) {
    EditSave([](SaveDataContent& c) {
        for (auto& [id, t] : c.DicTaskInfo)
            if (id == 1001) t.EnterCount = 3, t.FinishCount = 3, t.DayFinishCount = 3, t.Record = 137;
    });
    auto& info = NormalPickPatientTaskInfoDialog::Instance();
    // The task info is fetched after EditSave, from the reloaded save.
    info.ShowByAnim(SaveDataManager::Instance().GetTaskInfo(1001));
    engine::Node* w = info.PanelGo()->Find("Window");
    auto txt = [w](const char* p) { return w->Find(p)->GetComponent<engine::Text>()->text(); };
    LanguageManager& lang = LanguageManager::Instance();
    EXPECT_EQ(txt("TxtRemainder"), lang.GetValueToFormat(1008006, {"3", "3"}));
    // The record is in seconds: 137 = 2 * 60 + 17, shown as 2 and 17.
    EXPECT_EQ(txt("TxtLevelInfo/TxtRecord/TxtValue"), lang.GetValueToFormat(1008003, {"2", "17"}));
    EXPECT_TRUE(w->Find("TxtNoBouns")->activeSelf());
    // Used-up rewards do not block the task: start stays on offer, but pressing it asks for
    // confirmation first.
    EXPECT_TRUE(w->Find("BtnStart")->activeSelf());
    EXPECT_FALSE(w->Find("BtnUnlock")->activeSelf());
    w->Find("BtnStart")->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(MakeSureDialog::Instance().IsVisble());
    EXPECT_EQ(MakeSureDialog::Instance().PanelGo()->Find("Window/TxtInfo")->GetComponent<engine::Text>()->text(), lang.GetValue(1008012));
}
