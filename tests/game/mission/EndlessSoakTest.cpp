// EndlessSoakTest.cpp -- half an hour of endless play headless: patients come and go, props spawn, expire
// and are picked up, and yet the scene grows only while a pool fills to its cap, and memory stays flat.
#include <unistd.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC installs no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <fstream>
#include <functional>

#include "engine/core/Scene.h"
#include "game/mission/EndlessPickPatientJob.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/mission/TaskPartPoolManager.h"
#include "game/props/BaseCollectProp.h"
#include "game/props/CollectPropManager.h"
#include "game/props/PropPoolManager.h"
#include "tests/game/mission/MissionWorld.h"

namespace {
size_t countNodes(const engine::Node* n) {
    size_t c = 1;
    for (size_t i = 0; i < n->childCount(); ++i) c += countNodes(n->child(i));
    return c;
}

size_t liveNodes() {
    size_t c = 0;
    for (engine::Scene* s : {engine::SceneManagerEngine::activeScene(), engine::SceneManagerEngine::persistentScene()})
        if (s)
            for (size_t i = 0; i < s->rootCount(); ++i) c += countNodes(s->root(i));
    return c;
}

long residentKb() {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed blocks in a quarantine that fills the resident set for minutes:
    // what the game holds is its live heap.
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
#endif
}

struct Pools {
    size_t money, repair, time, arrows;
    // Nodes the pools own: every instance, idle or out, with its subtree.
    size_t nodes;
};

template <class TObj>
size_t ownedNodes(ObjPool<TObj>& pool) {
    // Idle instances sit under the pool's node, the ones out too (props are never parented elsewhere).
    return countNodes(pool.PoolGo()) - 1;
}

Pools pools() {
    auto* p = PropPoolManager::Instance();
    auto* t = TaskPartPoolManager::Instance();
    return {p->CollectMoneyPool->OwnedCount(), p->CollectRepairPool->OwnedCount(), p->CollectTimePool->OwnedCount(),
            t->TaskArrowObjPool->OwnedCount(),
            ownedNodes(*p->CollectMoneyPool) + ownedNodes(*p->CollectRepairPool) + ownedNodes(*p->CollectTimePool)};
}
}  // namespace

class EndlessSoakTest : public MissionWorld {};

TEST_F(EndlessSoakTest, HalfAnHourReusesPropsAndArrowsAndMemoryStaysFlat) {
    MissionManager::Instance()->EnterMission(2001);
    for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    auto* m = dynamic_cast<EndlessPickPatientMission*>(MissionManager::Instance()->CurMission.get());
    ASSERT_NE(m, nullptr);
    int picked = 0, collected = 0;
    // One minute of play: a patient treated every 20 s, a delivery every minute (which also keeps the
    // countdown going), and the nearest live prop put in the vehicle's way now and then.
    auto playMinute = [&] {
        for (int s = 0; s < 3; ++s) {
            RunSeconds(20);
            m->Job->OnGetPatientDone();
            ++picked;
            std::vector<BaseCollectProp*> live;
            CollectPropManager::Instance()->LiveProps(live);
            if (!live.empty() && s == 1) {
                live.front()->node()->SetPosition(vm->CurDriveVehicleObj()->position());
                ++collected;
            }
        }
        m->SettleCacheRewardData();
    };
    playMinute();
    ASSERT_EQ(m->CurMissionState, MissionState::Execute);
    const size_t nodesAtOne = liveNodes();
    const Pools atOne = pools();
    long rssAtFive = 0;
    for (int minute = 2; minute <= 30; ++minute) {
        playMinute();
        ASSERT_EQ(m->CurMissionState, MissionState::Execute) << "minute " << minute;
        if (minute == 5) rssAtFive = residentKb();
    }
    const Pools atEnd = pools();
    EXPECT_GT(picked, 80);
    EXPECT_GT(collected, 10);
    EXPECT_GT(m->Score(), 1000);
    // The arrow goes back and comes out again for every patient: one instance for the whole run.
    EXPECT_EQ(atOne.arrows, 1u);
    EXPECT_EQ(atEnd.arrows, 1u);
    // A prop pool grows only until it holds as many as may be alive at once.
    for (size_t n : {atEnd.money, atEnd.repair, atEnd.time}) EXPECT_LE(n, 5u);
    // Everything the scene gained since the first minute is pool growth up to that cap.
    EXPECT_EQ(liveNodes(), nodesAtOne + (atEnd.nodes - atOne.nodes));
    const long rssAtEnd = residentKb();
    EXPECT_LE(rssAtEnd, rssAtFive + rssAtFive / 20) << "resident memory grew from " << rssAtFive << " kB to " << rssAtEnd << " kB";
}
