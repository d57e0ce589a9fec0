// SaveDataManagerTest.cpp -- first start, the progress operations, the day change and recovery from a broken save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/DebugState.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/FileIO.h"
#include "game/config/ContentManager.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/save/AesEncryptTools.h"
#include "game/save/DatFileTools.h"
#include "game/save/SaveDataManager.h"
#include "tests/TestWorld.h"

using ::testing::HasSubstr;

// Runs the save manager against a real file in the test's data directory, under a date the test
// controls. The usual path is to change progress through save(), then call reopen(), which drops
// the manager and makes a new one read the file, so that what was written is checked and not just
// what is in memory. Other tests first put a damaged, older, foreign or unreadable file in place
// and look at what the next start makes of it. The settings with key and IV are shared by all of
// them, so a test that changes them has to put them back.
class SaveDataManagerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The date source reads the fixture's today at each call, so a test changes the day by
        // assigning it. It holds this, which is why TearDown takes it out again before the fixture
        // goes away.
        SaveDataManager::SetLocalDateSource([this] { return today; });
    }
    void TearDown() override {
        SaveDataManager::SetLocalDateSource({});
        TestWorld::TearDown();
    }
    SaveDataManager& save() { return SaveDataManager::Instance(); }
    std::filesystem::path file() const { return dataDir() / "SAVE.dat"; }
    // A fresh manager that reads the file back.
    SaveDataManager& reopen() {
        // The manager is replaced here, so references taken from the old one should not be used
        // afterwards. Tests that go on after a reopen fetch the manager again or copy what they
        // need first.
        SaveDataManager::ResetInstance();
        return SaveDataManager::Instance();
    }

    LocalDate today{2026, 12, 23};
};

TEST_F(SaveDataManagerTest, FirstStartWritesAPaddedEncryptedSaveThatReadsBack) {
    auto& s = save();
    auto size = std::filesystem::file_size(file());
    // The plain data is padded to a multiple of 256. That is also a multiple of the 16-byte AES
    // block, so the cipher's padding adds one whole block, the 16 taken off here.
    EXPECT_EQ((size - 16) % 256, 0u);
    // A power of two has a single bit set, so n & (n - 1) is 0. For a file of 4112 bytes, (4112 -
    // 16) / 256 is 16, and 16 & 15 is 0; for 24 blocks, 24 & 23 would give 16 and fail.
    EXPECT_EQ(((size - 16) / 256) & ((size - 16) / 256 - 1), 0u) << size;  // 256 * 2^k + 16
    auto plain = AesEncryptTools::AesDecrypt(*engine::FileIO::ReadAll(file()), SaveDataManager::Settings().AES_KEY,
                                             SaveDataManager::Settings().AES_IV);
    // An assertion and not an expectation, since the next lines index into the data and must not
    // run on a shorter result.
    ASSERT_GE(plain.size(), 17u);
    EXPECT_EQ(plain[0], 0);  // the stream header record, root object 1
    EXPECT_EQ(plain[1], 1);

    EXPECT_EQ(s.Money(), 0);
    EXPECT_EQ(s.CurDriveVehicleId(), 1001);
    EXPECT_EQ(s.CurControlMode(), ControlMode::ButtonSteer);
    for (int id : s.GetVehicleIdList()) {
        auto& v = s.GetVehicleInfo(id);
        EXPECT_EQ(v.IsOwn, id == 1001) << id;
        // Owning and unlocking are separate: only vehicle 1001 is owned, while each vehicle whose
        // table row sets no unlock condition is already unlocked.
        EXPECT_EQ(v.IsUnlock, UtilsTools::FindVehicleContent(id).UnlockCondition == UnlockCondition::None) << id;
        EXPECT_FLOAT_EQ(v.CurDurableCoef, UtilsTools::FindVehicleContent(id).GetTotalDurableCoef(0));
    }
    for (auto* t : s.TaskInfoList()) EXPECT_EQ(t->IsUnlock, t->TaskId == 1001) << t->TaskId;
    EXPECT_EQ(s.Content().LastLoginYear, 2026);
    EXPECT_EQ(s.Content().LastLoginMonth, 12);
    EXPECT_EQ(s.Content().LastLoginDay, 23);
    // A copy, because reopen() replaces the manager that the content belongs to.
    SaveDataContent before = s.Content();
    EXPECT_EQ(reopen().Content(), before);
}

TEST_F(SaveDataManagerTest, DailyLimitOfThreePaysThreeTimesADay) {
    auto& s = save();
    ASSERT_EQ(UtilsTools::FindTaskContent(1001).DayAwardTriesValue, 3);
    const int reward = UtilsTools::FindTaskContent(1001).RewardParam;
    int moneyEvents = 0;
    s.OnMoneyChangeEvent.Add(this, [&] { ++moneyEvents; });
    // One settlement more than the daily limit: the fourth still counts as a finish, for the day
    // and in total, but pays nothing and raises no money event.
    for (int i = 0; i < 4; ++i) s.NromalTaskFinishSettle(1001, 100);
    EXPECT_EQ(s.Money(), 3 * reward);
    EXPECT_EQ(moneyEvents, 3);
    EXPECT_EQ(s.GetTaskInfo(1001).DayFinishCount, 4);
    EXPECT_EQ(s.GetTaskInfo(1001).FinishCount, 4);
    EXPECT_FALSE(s.GetTaskInfo(1001).HaveAward());
    // Finishing a task opens the next one.
    EXPECT_TRUE(s.GetTaskInfo(1002).IsUnlock);
    EXPECT_EQ(reopen().Money(), 3 * reward);  // each settlement was written
}

TEST_F(SaveDataManagerTest, DayChangeResetsDailyFinishesBeforeTheListFills) {
    save().NromalTaskFinishSettle(1001, 100);
    save().NromalTaskFinishSettle(1001, 100);
    save().TryRefreshLoginDate();  // same day: nothing changes
    EXPECT_EQ(save().GetTaskInfo(1001).DayFinishCount, 2);
    // Each date is compared with the one saved in the round before: the 24th follows the 23rd, the
    // 20th lies before the 24th, and the last differs from the 20th in the year alone, so a check
    // of month and day only would miss it.
    for (LocalDate next : {LocalDate{2026, 12, 24}, LocalDate{2026, 12, 20}, LocalDate{2027, 12, 20}}) {
        auto& s = save();
        // Makes the day's count nonzero in each round, so that the reset to 0 has something to
        // clear.
        s.NromalTaskFinishSettle(1001, 100);
        today = next;  // a later day, a clock set back and another year all count as a new day
        int days = 0;
        s.OnLoginDayChange.Add(this, [&] {
            ++days;
            EXPECT_EQ(s.GetTaskInfo(1001).DayFinishCount, 0);  // our own handler ran first
        });
        // The check itself raises the event: the handler has run by the time it returns, which is
        // why days is tested without any further call.
        EXPECT_TRUE(s.IsNewLoginDay());
        // The handler refers to variables of this round, so it must not stay on the event beyond
        // it.
        s.OnLoginDayChange.Remove(this);
        EXPECT_EQ(days, 1);
        EXPECT_TRUE(s.GetTaskInfo(1001).HaveAward());
        // The reopened manager takes the date from the file, so this fails if the new day was
        // changed only in memory.
        EXPECT_EQ(reopen().Content().LastLoginDay, next.Day);  // written; the next round uses the reread save
    }
}

TEST_F(SaveDataManagerTest, NewBestRules) {
    auto& s = save();
    EXPECT_TRUE(s.CheckRecordIsNewBest(1001, 500));  // never finished: anything is a best
    s.NromalTaskFinishSettle(1001, 95);
    EXPECT_EQ(s.GetTaskInfo(1001).Record, 95);
    EXPECT_FALSE(s.CheckRecordIsNewBest(1001, 95));  // equal is not better
    EXPECT_FALSE(s.CheckRecordIsNewBest(1001, 96));
    EXPECT_TRUE(s.CheckRecordIsNewBest(1001, 94));  // less time is better
    // A slower finish still counts but must leave the record at 95.
    s.NromalTaskFinishSettle(1001, 120);
    EXPECT_EQ(s.GetTaskInfo(1001).Record, 95);

    // Zero is also what a task without a record might hold, so the finish count has to tell a
    // first run from a played one.
    s.EndlessPickPatientTaskFinishSettle(2001, 0);  // a first endless run scoring 0 sets the record
    EXPECT_EQ(s.GetTaskInfo(2001).FinishCount, 1);
    EXPECT_EQ(s.GetTaskInfo(2001).Record, 0);
    EXPECT_TRUE(s.CheckRecordIsNewBest(2001, 1));  // more score is better
    EXPECT_FALSE(s.CheckRecordIsNewBest(2001, 0));

    SaveDataContent other = s.Content();  // a saved task of a type the game does not know never beats its record
    // The record of 95 stays in place, so a time of 1 would be a best for a normal task; only the
    // unknown type makes the answer no.
    other.DicTaskInfo.Find(1001)->TaskType = static_cast<TaskType>(7);
    auto& settings = SaveDataManager::Settings();
    DatFileTools::SaveToDat(s.PATH_DATA(), AesEncryptTools::AesEncrypt(DatFileTools::Object2Bytes(other),
                                                                         settings.AES_KEY, settings.AES_IV));
    EXPECT_FALSE(reopen().CheckRecordIsNewBest(1001, 1));
}

TEST_F(SaveDataManagerTest, EndlessRewardIsAShareOfTheScoreRoundedUp) {
    auto& s = save();
    // A copy of the table row, so the reward values set below do not reach the loaded table that
    // the rest of the test reads.
    TaskContent endless = UtilsTools::FindTaskContent(2001);
    endless.RewardParam = 15;
    // 15 percent of 101 is 15.15, which becomes 16.
    EXPECT_EQ(SaveDataManager::GetTaskAwardItemCount(endless, 101), 16);
    EXPECT_EQ(SaveDataManager::GetTaskAwardItemCount(endless, 100), 15);  // an exact share is not rounded up
    EXPECT_EQ(SaveDataManager::GetTaskAwardItemCount(endless, 0), 0);
    endless.TaskRewardType = TaskRewardType::FixedMoney;
    // With a fixed reward the score plays no part, and the parameter is the amount itself.
    EXPECT_EQ(SaveDataManager::GetTaskAwardItemCount(endless, 101), 15);
    const int share = UtilsTools::FindTaskContent(2001).RewardParam;
    s.EndlessPickPatientTaskFinishSettle(2001, 101);
    // Adding 99 before the integer division by 100 rounds any remainder up and leaves exact shares
    // alone: 1515 becomes 1614 / 100 = 16, and 1500 becomes 1599 / 100 = 15.
    EXPECT_EQ(s.Money(), (101 * share + 99) / 100);
    // An endless run pays by score and does not use up a daily finish.
    EXPECT_EQ(s.GetTaskInfo(2001).DayFinishCount, 0);
    s.NromalTaskFinishSettle(1001, 60);  // normal tasks pay a fixed reward
    EXPECT_EQ(s.Money(), (101 * share + 99) / 100 + UtilsTools::FindTaskContent(1001).RewardParam);
}

TEST_F(SaveDataManagerTest, MoneyNeverGoesBelowZeroNorWraps) {
    auto& s = save();
    int events = 0;
    s.OnMoneyChangeEvent.Add(this, [&] { ++events; });
    s.AddMoney(50);
    // Takes more than there is: 50 - 80 must stop at 0, and the event is raised all the same.
    s.CutMoney(80);
    EXPECT_EQ(s.Money(), 0);
    EXPECT_EQ(events, 2);
    s.AddMoney(INT_MAX);
    // Already at the top of int: the sum has to be held at INT_MAX, since adding 10 in plain int
    // would overflow.
    s.AddMoney(10);
    EXPECT_EQ(s.Money(), INT_MAX);
    s.CollectPropToAddMoney();
    s.Additem(SpecialItemId::Repair, 2);
    EXPECT_EQ(s.GetItemInfo(SpecialItemId::Repair).Count, 2);
    // The five are the two above, the two large additions and the collected prop. The last two
    // raise the event although the balance was already full and could not grow.
    EXPECT_EQ(events, 5);  // the repair kit raises no money event
}

TEST_F(SaveDataManagerTest, InitiativeUnlockPaysOnlyWhenAffordable) {
    auto& s = save();
    std::vector<int> unlocked;
    s.OnUnlockTaskEvent.Add(this, [&](int id) { unlocked.push_back(id); });
    s.AddMoney(499);
    // One short of the price. The refusal must leave both the lock and the money alone, and the
    // list checked at the end shows that it raised no event either.
    s.InitiativeUnlockTask(2001, 500);
    EXPECT_FALSE(s.GetTaskInfo(2001).IsUnlock);
    EXPECT_EQ(s.Money(), 499);
    s.AddMoney(1);
    s.InitiativeUnlockTask(2001, 500);
    EXPECT_TRUE(s.GetTaskInfo(2001).IsUnlock);
    EXPECT_EQ(s.Money(), 0);
    // A single entry, though the unlock was tried twice.
    EXPECT_EQ(unlocked, std::vector<int>{2001});
    EXPECT_TRUE(reopen().GetTaskInfo(2001).IsUnlock);
}

TEST_F(SaveDataManagerTest, UpgradeRepairsFullyAndLevelsStopAtTheTop) {
    auto& s = save();
    const float full = UtilsTools::FindVehicleContent(1001).GetTotalDurableCoef(0);
    // CurDurableCoef is an absolute value and not a fraction, so 30 percent left has to be written
    // as 0.3 of the full value for the level.
    s.SaveDurableInfo(1001, 0.3f * full);
    s.SetDurableWarn(1001, true);
    const int fullCost = UtilsTools::FindVehicleContent(1001).RepairCost;
    // The price follows the missing share, rounded up: with 70 percent missing, a full repair
    // price of 100 would cost 70, and one of 101 would cost 71, from 70.7.
    EXPECT_EQ(s.GetRepairCost(1001), static_cast<int>(std::ceil((1.0 - 0.3f) * fullCost)));
    s.UpGradeVehicle(1001, VehiclePropertyType::Power);
    auto& v = s.GetVehicleInfo(1001);
    EXPECT_EQ(v.PowerLv, 1);
    // Power was raised, not durability, so the full value is still that of durability level 0. Any
    // upgrade repairs and clears the warning.
    EXPECT_FLOAT_EQ(v.CurDurableCoef, v.CurVehicleContent().GetTotalDurableCoef(0));
    EXPECT_FALSE(v.IsLowDurableWarn);
    EXPECT_EQ(s.GetRepairCost(1001), 0);
    // Two calls more than there are levels above 0: the last two must leave the level at 5 and not
    // step outside the table.
    for (int i = 0; i < 7; ++i) s.UpGradeVehicle(1001, VehiclePropertyType::Durable);
    EXPECT_EQ(v.DurableLv, 5);
    EXPECT_TRUE(v.DurableIsMaxLv());
    EXPECT_EQ(v.NextDurableLvAddition(), 0);
    EXPECT_FLOAT_EQ(v.CurDurableCoef, v.CurVehicleContent().GetTotalDurableCoef(5));
    // Power stands at level 1, so the preview is the gain from there to level 2, and the cost is
    // also looked up by the level to be reached.
    EXPECT_EQ(v.NextPowerLvAddition(), v.CurVehicleContent().GetPowerPreviewValue(2) - v.CurPowerPreviewValue());
    EXPECT_EQ(v.NextUpGradePowerLvCost(), v.CurVehicleContent().GetPowerUpGradeCost(2));
}

TEST_F(SaveDataManagerTest, TaskStatCountsOnlyStatisticTasks) {
    auto& s = save();
    s.NromalTaskFinishSettle(1001, 100);
    s.NromalTaskFinishSettle(1001, 100);
    s.NromalTaskFinishSettle(1002, 80);
    s.EndlessPickPatientTaskFinishSettle(2001, 30);  // the endless task is not counted
    int cur, total, finishes;
    s.GetTaskStat(cur, total, finishes);
    // Two different tasks were finished, one of them twice: the first number counts tasks and the
    // third counts finishes, 2 + 1 = 3.
    EXPECT_EQ(cur, 2);
    EXPECT_EQ(total, 12);
    EXPECT_EQ(finishes, 3);
}

TEST_F(SaveDataManagerTest, UnknownIdsRaiseTheirMessages) {
    auto& s = save();
    // Runs the call and returns the text of the engine error it raises. An empty string means that
    // nothing was raised and so matches none of the messages below; other exception types pass
    // through and fail the test.
    auto message = [](const std::function<void()>& fn) -> std::string {
        try {
            fn();
        } catch (const engine::Error& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(message([&] { s.GetVehicleInfo(9); }), "不存在Id：9的车辆数据！");
    EXPECT_EQ(message([&] { s.GetTaskInfo(9); }), "不存在Id：9的关卡数据！");
    // The comma runs AddMoney first, so the message can only match if adding 0 passes and the
    // unknown item raises it.
    EXPECT_EQ(message([&] { s.AddMoney(0), s.Additem(9, 1); }), "不存在Id：9的物品数据！");
    EXPECT_EQ(message([] { DatFileTools::ReadFormDat("/nonexistent/SAVE.dat"); }), "不存在路径：/nonexistent/SAVE.dat!");
}

TEST_F(SaveDataManagerTest, AnUnreadableSaveIsKeptAsideAndANewOneBegun) {
    auto& log = CaptureLog();
    std::filesystem::create_directories(dataDir());
    // Two kinds of damage: bytes that do not decrypt to a save, and an empty file.
    for (const std::string& junk : {std::string("not a save"), std::string()}) {
        std::ofstream(file(), std::ios::binary) << junk;
        auto& s = reopen();
        EXPECT_TRUE(s.WasRecoveredFromBrokenSave());
        EXPECT_EQ(s.CurDriveVehicleId(), 1001);
        // A second start right after the first shows that the replacement was written at once and
        // is readable.
        EXPECT_FALSE(reopen().WasRecoveredFromBrokenSave());  // the new save reads
    }
    int kept = 0;
    // Searching backwards from position 0 can match only at the start of the name, which makes
    // this a prefix test.
    for (auto& e : std::filesystem::directory_iterator(dataDir()))
        if (e.path().filename().string().rfind("SAVE.dat.broken-", 0) == 0) ++kept;
    // One file for each round: the second must not overwrite the first, although they may be set
    // aside within moments of each other.
    EXPECT_EQ(kept, 2);
    EXPECT_THAT(log, ::testing::Contains(HasSubstr("[Save] SAVE.dat could not be read")));
}

namespace {
// The dictionary less the entries for the given keys, or less all of them.
template <class V>
SaveDictionary<V> without(const SaveDictionary<V>& d, std::initializer_list<int> keys, bool all = false) {
    // Builds a new dictionary and leaves the source as it is. The remaining entries keep their
    // order.
    SaveDictionary<V> out;
    for (auto& [k, v] : d)
        if (!all && std::find(keys.begin(), keys.end(), k) == keys.end()) out.Add(k, v);
    return out;
}

// Writes a content exactly as given, with the manager's own encoding and key but without the
// manager, so nothing is healed or filled in on the way to the file.
void writeSave(const std::filesystem::path& path, const SaveDataContent& content) {
    auto& keys = SaveDataManager::Settings();
    DatFileTools::SaveToDat(path, AesEncryptTools::AesEncrypt(DatFileTools::Object2Bytes(content), keys.AES_KEY, keys.AES_IV));
}
}  // namespace

// Saves that a first start cut short could leave, and saves of an older table: each is healed on load, keeps
// what it had, plays (the first vehicle owned and driven, the first task open) and is stored healed.
TEST_F(SaveDataManagerTest, APartOrOlderSaveIsHealedAgainstTheTablesAndKeepsItsProgress) {
    // A copy of an untouched first save. It is the starting point of each case and the measure for
    // the record counts after healing.
    const SaveDataContent full = save().Content();
    // One kind of damage and the money that must survive it. Each damage function changes a copy
    // of the full save, so the cases do not build on one another.
    struct Case {
        const char* name;
        std::function<void(SaveDataContent&)> damage;
        int money;
    } cases[] = {
        {"vehicles only, nothing owned or driven",
         [](SaveDataContent& c) {
             c.DicTaskInfo = without(c.DicTaskInfo, {}, true);
             c.DicItemInfo = without(c.DicItemInfo, {}, true);
             c.DicVehicleInfo.Find(1001)->IsOwn = false;
             c.CurDriveVehicleId = 0;
         },
         0},
        {"every record, nothing owned, driven or open",
         [](SaveDataContent& c) {
             c.DicVehicleInfo.Find(1001)->IsOwn = false;
             c.DicVehicleInfo.Find(1001)->IsUnlock = false;
             c.DicTaskInfo.Find(1001)->IsUnlock = false;
             c.CurDriveVehicleId = 0;
         },
         0},
        {"driven and owned, no task open",
         [](SaveDataContent& c) { c.DicTaskInfo.Find(1001)->IsUnlock = false; }, 0},
        {"an older table: a vehicle, a task and the repair item added since",
         [](SaveDataContent& c) {
             c.DicVehicleInfo = without(c.DicVehicleInfo, {1005});
             c.DicTaskInfo = without(c.DicTaskInfo, {1002});
             c.DicItemInfo = without(c.DicItemInfo, {SpecialItemId::Repair});
             // Money that the healing has to carry over while it adds the missing records; a
             // restart from scratch would show 0 instead of 300.
             c.DicItemInfo.Find(SpecialItemId::Money)->Count = 300;
         },
         300},
        {"driving a vehicle not owned", [](SaveDataContent& c) { c.CurDriveVehicleId = 1002; }, 0},
        {"driving a vehicle the tables do not have", [](SaveDataContent& c) { c.CurDriveVehicleId = 4242; }, 0},
    };
    auto& log = CaptureLog();
    for (auto& c : cases) {
        SaveDataContent damaged = full;
        c.damage(damaged);
        writeSave(file(), damaged);
        // The log is shared by all cases, so it is emptied to make sure that the healing message
        // found below belongs to this start.
        log.clear();
        auto& s = reopen();
        // Healing is not the path for broken files: the save could be read, so it must not be
        // reported as recovered.
        EXPECT_FALSE(s.WasRecoveredFromBrokenSave()) << c.name;
        EXPECT_EQ(s.CurDriveVehicleId(), 1001) << c.name;
        EXPECT_TRUE(s.GetVehicleInfo(1001).IsOwn) << c.name;
        EXPECT_TRUE(s.GetTaskInfo(1001).IsUnlock) << c.name;
        EXPECT_EQ(s.Money(), c.money) << c.name;
        EXPECT_EQ(s.Content().DicVehicleInfo.size(), full.DicVehicleInfo.size()) << c.name;
        EXPECT_EQ(s.Content().DicTaskInfo.size(), full.DicTaskInfo.size()) << c.name;
        EXPECT_EQ(s.Content().DicItemInfo.size(), full.DicItemInfo.size()) << c.name;
        EXPECT_THAT(log, ::testing::Contains(HasSubstr("brought up to the tables"))) << c.name;
        // Stored healed: the next start reads the same record and has nothing left to heal.
        SaveDataContent healed = s.Content();
        // Emptied a second time, because the next start is expected not to log the message at all.
        log.clear();
        EXPECT_EQ(reopen().Content(), healed) << c.name;
        EXPECT_THAT(log, ::testing::Not(::testing::Contains(HasSubstr("brought up to the tables")))) << c.name;
    }
}

// A first start whose single write fails (here the data directory cannot be made: a file stands in its way)
// plays from memory, tells why by path and keeps trying; once the directory can be written the save is whole.
TEST_F(SaveDataManagerTest, AFirstStartThatCannotWritePlaysFromMemoryAndSavesOnceItCan) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir());
    const fs::path blocker = dataDir() / "blocker";
    std::ofstream(blocker) << "a file where the data directory should be";
    // The new data directory would lie beneath a regular file, so it cannot be created, whatever
    // rights the test runs with.
    engine::DataDir::Set(blocker / "data");
    auto& s = reopen();
    EXPECT_THAT(s.NotSavedWhy(), HasSubstr((blocker / "data" / "SAVE.dat").string()));
    EXPECT_EQ(s.CurDriveVehicleId(), 1001);
    EXPECT_TRUE(s.GetTaskInfo(1001).IsUnlock);
    s.AddMoney(10);
    // The addition tried to write again and failed, yet the 10 is kept in memory.
    EXPECT_FALSE(s.NotSavedWhy().empty());
    fs::remove(blocker);
    // With the obstacle gone, this change writes the whole state and not just its own 5: the file
    // must then hold 10 + 5 = 15, together with all that the first start could not store.
    s.AddMoney(5);
    EXPECT_EQ(s.NotSavedWhy(), "");
    EXPECT_EQ(reopen().Money(), 15);
}

// A save the system will not let us read is no damaged save: it is left as it is, and the run plays from memory.
TEST_F(SaveDataManagerTest, ASaveThatCannotBeReadIsLeftUntouched) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir());
    // The failure comes from the path itself and not from permissions, so it also occurs for a
    // user who may read everything.
    fs::create_symlink("SAVE.dat", file());  // a link to itself: opening it fails with too many levels of links
    auto& s = reopen();
    EXPECT_FALSE(s.WasRecoveredFromBrokenSave());
    EXPECT_THAT(s.NotSavedWhy(), HasSubstr(file().string()));
    EXPECT_EQ(s.CurDriveVehicleId(), 1001);
    // A change of progress would normally write the save. Here it must not, since a write that
    // ends in a rename would put a new file in place of the link.
    s.AddMoney(10);
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(fs::read_symlink(file()), "SAVE.dat");
    // The link is the only entry: no copy set aside and no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir()), fs::directory_iterator()), 1);
}

// A write killed before its rename leaves SAVE.dat.tmp; the next start removes it and plays.
TEST_F(SaveDataManagerTest, ATempFileLeftByAKilledWriteIsRemovedAtTheNextStart) {
    namespace fs = std::filesystem;
    // Once with no save beside the leftover and once with a good one, whose 7 must come through.
    for (bool withSave : {false, true}) {
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        // The manager from the round before still lives in memory and its money is 0, so this
        // addition writes a fresh file holding 7 into the emptied directory.
        if (withSave) save().AddMoney(7);
        std::ofstream(dataDir() / "SAVE.dat.tmp", std::ios::binary) << "half a save";
        auto& s = reopen();
        EXPECT_FALSE(fs::exists(dataDir() / "SAVE.dat.tmp")) << withSave;
        EXPECT_FALSE(s.WasRecoveredFromBrokenSave()) << withSave;
        EXPECT_EQ(s.Money(), withSave ? 7 : 0);
        EXPECT_TRUE(s.GetTaskInfo(1001).IsUnlock);
    }
}

TEST_F(SaveDataManagerTest, ASaveUnderAnotherKeyIsUnreadable) {
    save();
    // The key has the right length of 32 bytes, so the load fails because of the data and not
    // because the key is malformed.
    SaveDataManager::Settings().AES_KEY = AesEncryptTools::Base64Encode(std::vector<uint8_t>(32, 1));
    EXPECT_TRUE(reopen().WasRecoveredFromBrokenSave());
    // The settings outlive the manager and the test, so the default key is put back for whatever
    // runs next.
    SaveDataManager::Settings() = SaveStoreSettings{};
}

TEST_F(SaveDataManagerTest, FirstStartGivesVehicle1001WhereverItStandsInTheTable) {
    namespace fs = std::filesystem;
    auto root = dataDir() / "assets";
    fs::create_directories(root);
    fs::copy(RD_SOURCE_DIR "/assets/ConfigTable", root / "ConfigTable");
    auto table = *engine::FileIO::ReadText(root / "ConfigTable" / "Vehicle.txt");
    // Despite its name, header is the offset just after the header line, where the first data row
    // begins; first is the offset where the second row begins.
    size_t header = table.find('\n') + 1, first = table.find('\n', header) + 1;
    // The first data row (1001) moves to the end.
    std::ofstream(root / "ConfigTable" / "Vehicle.txt", std::ios::binary)
        << table.substr(0, header) << table.substr(first) << table.substr(header, first - header);
    // The root has to change before save() is first called, as the first save is built from the
    // tables found at that moment.
    engine::Resources::SetRoot(root);
    auto& s = save();
    // Confirms that the rows really moved; otherwise the checks below would also pass for code
    // that simply takes the first row.
    EXPECT_NE(s.GetVehicleIdList().front(), 1001);
    EXPECT_EQ(s.CurDriveVehicleId(), 1001);
    EXPECT_TRUE(s.GetVehicleInfo(1001).IsOwn);
    EXPECT_FALSE(s.GetVehicleInfo(s.GetVehicleIdList().front()).IsOwn);
}

TEST_F(SaveDataManagerTest, DumpShowsTheProgressKeys) {
    save().AddMoney(42);
    save().SetControlMode(ControlMode::GravitySensor);
    auto dump = engine::DebugState::Dump();
    EXPECT_EQ(dump["money"], 42);
    EXPECT_EQ(dump["vehicle"], 1001);
    // The dump shows the control mode by its number, and GravitySensor is 3.
    EXPECT_EQ(dump["controlMode"], 3);
    EXPECT_EQ(dump["language"], 1);
    EXPECT_EQ(dump["unlockedTasks"], nlohmann::json::array({1001}));
}

// The stock openssl tool decrypts the file with the key and IV, to a stream that reads back to the record.
TEST_F(SaveDataManagerTest, OpensslDecryptsTheSaveFile) {
    // The tool may be absent on a machine, which is no failure of the save, so the test is
    // skipped.
    if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "skipped: no openssl";
    auto& s = save();
    auto hex = [](const std::vector<uint8_t>& bytes) {
        std::string out;
        char buf[3];
        // Two digits for each byte, zero included, since openssl reads the key as an unbroken run
        // of hex digits. The buffer holds the two digits and the closing zero.
        for (uint8_t b : bytes) std::snprintf(buf, sizeof buf, "%02x", b), out += buf;
        return out;
    };
    auto plainFile = dataDir() / "plain.bin";
    // The settings keep key and IV as Base64 text while the tool wants hex, so both are decoded
    // and written out again.
    std::string cmd = "openssl enc -d -aes-256-cbc -K " + hex(AesEncryptTools::Base64Decode(SaveDataManager::Settings().AES_KEY)) +
                      " -iv " + hex(AesEncryptTools::Base64Decode(SaveDataManager::Settings().AES_IV)) + " -in " +
                      file().string() + " -out " + plainFile.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto plain = *engine::FileIO::ReadAll(plainFile);
    // openssl removes the cipher's padding, which is one full block of 16 because the plain data
    // already fills whole blocks.
    EXPECT_EQ(plain.size() + 16, std::filesystem::file_size(file()));
    EXPECT_EQ(plain[0], 0);
    // The bytes come from the other tool and the content from the running manager, so a match
    // shows that the file needs nothing but the key and IV to be read.
    EXPECT_EQ(DatFileTools::Bytes2Object(plain), s.Content());
}
