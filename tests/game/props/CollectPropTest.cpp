// CollectPropTest.cpp -- street collectibles: spawn timers and the cap, lifetime and spin, pick-ups, recycling.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/config/CollectPropConfigContent.h"
#include "game/config/ContentManager.h"
#include "game/config/UtilsTools.h"
#include "game/mission/MissionManager.h"
#include "game/props/CollectPropManager.h"
#include "game/props/PropPoolManager.h"
#include "game/save/SaveDataManager.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleManager.h"
#include "tests/TestWorld.h"

using engine::Vec3;

namespace {
// Spawns collectibles through CollectPropManager, either by letting its timers run or by calling a
// create method directly, then lets them age, be touched or be recalled. Results are read from the
// manager's live list, from the pools the props return to, and from the save or the vehicle that
// receives the reward. Pick-ups need an overlap and a few steps, so the tests move a prop or a
// tagged trigger body into place and then step. Configuration and save are dropped around each
// test, since both are shared instances.
class CollectPropTest : public TestWorld {
protected:
    // The base set-up runs first and the two shared instances are dropped after it, so whatever
    // the test then asks for is loaded anew. TearDown goes the other way round and drops them
    // before the base cleans up.
    void SetUp() override {
        TestWorld::SetUp();
        ContentManager::ResetInstance();
        SaveDataManager::ResetInstance();
    }
    void TearDown() override {
        SaveDataManager::ResetInstance();
        ContentManager::ResetInstance();
        TestWorld::TearDown();
    }
    CollectPropManager& m() { return *CollectPropManager::Instance(); }
    // Gathers the live props of all kinds and keeps those of the one asked for, in the manager's
    // order. Some tests rely on that order through at(0) and front().
    std::vector<BaseCollectProp*> Live(CollectPropType kind) {
        std::vector<BaseCollectProp*> all, out;
        m().LiveProps(all);
        for (auto* p : all)
            if (p->Kind() == kind) out.push_back(p);
        return out;
    }
    // A body carrying a trigger box, as the vehicle carries its task collider.
    engine::Node* Taker(const Vec3& at, const char* tag) {
        // The body is kinematic, so it stays where it is put instead of falling away from the prop
        // before the overlap is noticed. The tag is the part that the tests vary: it decides
        // whether the touch counts as a pick-up.
        engine::Node* n = engine::Node::Create("Taker");
        n->SetTag(tag);
        n->SetPosition(at);
        auto* body = n->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        auto* box = n->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2.6f, 5});
        return n;
    }
    // An area is a square on the ground: Range is half its side, measured separately along x and
    // z, with the border included. With Range 5 around x = 100, an x from 95 to 105 passes. The
    // height must equal the area's exactly, as spawning does not scatter it.
    static bool InArea(const Vec3& p, CollectPropType kind) {
        for (auto* a : UtilsTools::GetCollectPropConfigList(kind))
            if (std::fabs(p.x - a->Position.x) <= a->Range && std::fabs(p.z - a->Position.z) <= a->Range &&
                p.y == a->Position.y)
                return true;
        return false;
    }
};
}  // namespace

TEST_F(CollectPropTest, OpeningArmsTheTimerOnceAndDueSpawnsStopAtFiveAlive) {
    m().OpenCollectProp(CollectPropType::Money);
    ASSERT_TRUE(m().IsOpen(CollectPropType::Money));
    EXPECT_FALSE(m().IsOpen(CollectPropType::Time));
    // The first delay is random between 10 and 60 seconds, so the test keeps the drawn value and
    // runs by it instead of by a fixed time.
    const float first = m().TimerOf(CollectPropType::Money);
    EXPECT_GE(first, 10.0f);
    EXPECT_LE(first, 60.0f);
    m().OpenCollectProp(CollectPropType::Money);
    EXPECT_EQ(m().TimerOf(CollectPropType::Money), first) << "opening an open kind keeps its timer";

    RunSeconds(first + 0.1f);
    ASSERT_EQ(Live(CollectPropType::Money).size(), 1u) << "the first due spawn creates one";
    // These calls bypass the timer and fill the street up to the cap: one timed prop plus four
    // makes five.
    for (int i = 0; i < 4; ++i) m().CreateNewCollectMoney();
    auto five = Live(CollectPropType::Money);
    ASSERT_EQ(five.size(), 5u);
    for (auto* p : five) {
        EXPECT_TRUE(InArea(p->node()->position(), CollectPropType::Money));
        EXPECT_TRUE(p->IsOpenCollect());
        EXPECT_TRUE(p->node()->activeInHierarchy());
    }

    // 61 seconds is just over the longest delay of 60, so whatever was drawn, the timer runs out
    // at least once.
    RunSeconds(61);  // at least one due spawn, skipped
    EXPECT_EQ(Live(CollectPropType::Money).size(), 5u);
    EXPECT_GT(m().TimerOf(CollectPropType::Money), 0.0f) << "the timer restarts after a skipped spawn";

    five[2]->Dead();
    EXPECT_EQ(Live(CollectPropType::Money).size(), 4u);
    RunSeconds(61);
    EXPECT_EQ(Live(CollectPropType::Money).size(), 5u) << "the freed slot fills on the next due spawn";
    // Six props were handed out in all, but the pool has made only five objects, because the one
    // ended by Dead() came back for the sixth.
    EXPECT_EQ(PropPoolManager::Instance()->CollectMoneyPool->OwnedCount(), 5u) << "the ended prop was reused";
}

TEST_F(CollectPropTest, APropSpinsForThreeMinutesThenGoesBackToItsPoolGivingNothing) {
    const int money = SaveDataManager::Instance().Money();
    m().CreateNewCollectMoney();
    BaseCollectProp* p = Live(CollectPropType::Money).at(0);
    // Only this child turns. The prop's own node must keep its rotation, which is why both are
    // checked.
    engine::Node* spin = p->node()->Find(BaseCollectProp::SPIN_PATH);
    const engine::Quat start = spin->localRotation();
    RunSeconds(1);
    EXPECT_GT(engine::Quat::Angle(start, spin->localRotation()), 30.0f);
    EXPECT_EQ(p->node()->rotation(), engine::Quat()) << "trigger, glow and icon do not turn";
    EXPECT_NEAR(p->Age(), 1.0f, 0.05f);

    // With the second already run this makes 179.5 seconds, just short of the three minutes; the
    // next second carries the age to 180.5 and past the end.
    RunSeconds(178.5f);
    ASSERT_EQ(Live(CollectPropType::Money).size(), 1u);
    RunSeconds(1);
    EXPECT_TRUE(Live(CollectPropType::Money).empty());
    EXPECT_FALSE(p->IsOpenCollect());
    EXPECT_FALSE(p->node()->activeSelf());
    // Being switched off is not enough: the prop must also hang under the pool's node and lie on
    // its stack, or it could not be handed out again.
    EXPECT_EQ(p->node()->parent(), PropPoolManager::Instance()->CollectMoneyPool->PoolGo());
    EXPECT_EQ(PropPoolManager::Instance()->CollectMoneyPool->PrefabStrack.size(), 1u);
    EXPECT_EQ(SaveDataManager::Instance().Money(), money);
}

TEST_F(CollectPropTest, OnlyTheTaskColliderCollectsAndTwoPropsOnOneSpotPayTwice) {
    const int money = SaveDataManager::Instance().Money();
    m().CreateNewCollectMoney();
    m().CreateNewCollectMoney();
    auto both = Live(CollectPropType::Money);
    const Vec3 spot = both[0]->node()->position();
    // Both props are moved to one place so that a single body touches them together. Each must pay
    // its own 10, which gives the 20 checked at the end.
    both[1]->node()->SetPosition(spot);

    engine::Node* stranger = Taker(spot + Vec3(0, 1.9f, 0), "Untagged");
    Step(3);
    EXPECT_EQ(Live(CollectPropType::Money).size(), 2u);
    // The wrongly tagged body is removed first, so the pick-up that follows can only come from the
    // tagged one.
    engine::Destroy(stranger);

    Taker(spot + Vec3(0, 1.9f, 0), "TaskTrigger");
    Step(3);
    EXPECT_TRUE(Live(CollectPropType::Money).empty());
    EXPECT_EQ(SaveDataManager::Instance().Money(), money + 20);
}

TEST_F(CollectPropTest, ARepairKitGivesTheDrivenVehicleATenthOfItsDurabilityAndEndsABreakDown) {
    auto* vm = CitySimulation::VehicleManager::Instance();
    VehicleImpact* impact = vm->CurVehicleImpact();
    ASSERT_TRUE(impact);
    vm->CurVehicleData()->SetVisble(true);  // loaded hidden, as the start screen shows it later
    impact->LoadDurableInfo();
    ASSERT_GT(impact->TotalDruable, 0.0f);
    // Cutting the whole durability leaves exactly 0, so the value after the kit is the kit's share
    // alone: with a total of 500 it would be 50.
    impact->CutDurable(impact->TotalDruable);
    ASSERT_TRUE(impact->IsBreakDown());
    m().CreateNewCollectRepair();
    BaseCollectProp* kit = Live(CollectPropType::Repair).at(0);
    // No Taker is needed here: the kit is laid on the driven vehicle, whose own collider has to
    // pick it up.
    kit->node()->SetPosition(vm->CurDriveVehicleObj()->position());
    Step(3);
    EXPECT_TRUE(Live(CollectPropType::Repair).empty());
    EXPECT_NEAR(impact->SurplusDruable, impact->TotalDruable * 0.1f, impact->TotalDruable * 1e-4f);
    EXPECT_FALSE(impact->IsBreakDown());
}

TEST_F(CollectPropTest, RecyclingAKindReturnsOnlyItsPropsAndSpawningGoesOn) {
    m().OpenCollectProp(CollectPropType::Time);
    for (int i = 0; i < 3; ++i) m().CreateNewCollectTime();
    m().CreateNewCollectMoney();
    auto clocks = Live(CollectPropType::Time);
    // Recalls the clocks alone. The money prop stays on the street and the kind stays open, unlike
    // CloseAllCollectProp below, which clears the money prop as well.
    m().RecyleAllCollectTime();
    EXPECT_TRUE(Live(CollectPropType::Time).empty());
    EXPECT_EQ(Live(CollectPropType::Money).size(), 1u);
    EXPECT_TRUE(m().IsOpen(CollectPropType::Time));
    for (auto* c : clocks) {
        EXPECT_FALSE(c->node()->activeSelf());
        EXPECT_FALSE(c->enabled());
    }
    m().CloseAllCollectProp();
    EXPECT_TRUE(Live(CollectPropType::Money).empty());

    m().CreateNewCollectTime();
    BaseCollectProp* again = Live(CollectPropType::Time).at(0);
    EXPECT_EQ(again, clocks.front()) << "the first in the list went back last, so it comes out first";
    EXPECT_TRUE(again->enabled());
    // The fourth clock handed out was a returned one, so the pool still owns three.
    EXPECT_EQ(PropPoolManager::Instance()->CollectTimePool->OwnedCount(), 3u);
}

TEST_F(CollectPropTest, AKindWithoutSpawnAreasLogsAtEachDueSpawnAndCreatesNothing) {
    // The game's tables, but no spawn area for clocks.
    namespace fs = std::filesystem;
    const fs::path root = dataDir() / "assets";
    fs::create_directories(root);
    // The other asset folders are only linked, but the tables are really copied, since one of them
    // is rewritten below and a write through a link would change the source tree.
    for (auto& e : fs::directory_iterator(RD_SOURCE_DIR "/assets"))
        if (e.path().filename() != "ConfigTable") fs::create_directory_symlink(e.path(), root / e.path().filename());
    fs::copy(RD_SOURCE_DIR "/assets/ConfigTable", root / "ConfigTable");
    std::ifstream in(root / "ConfigTable/CollectPropConfig.txt");
    std::stringstream kept;
    for (std::string line; std::getline(in, line);)
        if (line.find("\t3\t") == std::string::npos) kept << line << "\n";
    // The input is closed before the same path is opened for writing, which empties the file; the
    // rows to keep are already in memory. The unnamed output stream closes at the end of its
    // statement, so the table is complete when it is next read.
    in.close();
    std::ofstream(root / "ConfigTable/CollectPropConfig.txt") << kept.str();
    engine::Resources::SetRoot(root);
    // The tables may already be loaded from the usual root, so the instance is dropped again after
    // the root has changed.
    ContentManager::ResetInstance();

    auto& log = CaptureLog();
    m().OpenCollectProp(CollectPropType::Time);
    RunSeconds(245);  // at least two due spawns
    EXPECT_TRUE(Live(CollectPropType::Time).empty());
    const auto lines = std::count(log.begin(), log.end(), "[error] 时间包生成点为0，无法生成时间包");
    EXPECT_GE(lines, 2);
}

TEST_F(CollectPropTest, AClockAsksTheMissionManagerForAMinute) {
    std::vector<float> asked;
    MissionManager::Instance()->AddMissionTimeEvent.Add(this, [&](float t) { asked.push_back(t); });
    m().CreateNewCollectTime();
    Taker(Live(CollectPropType::Time).at(0)->node()->position() + Vec3(0, 1.9f, 0), "TaskTrigger");
    Step(3);
    // Comparing the whole list also proves that the request was raised once, not at each of the
    // three steps.
    EXPECT_EQ(asked, std::vector<float>{60.0f});
    // The handler writes to a local vector, so it has to be taken off the shared event before that
    // vector goes out of scope.
    MissionManager::Instance()->AddMissionTimeEvent.Remove(this);
}
