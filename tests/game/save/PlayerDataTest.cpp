// PlayerDataTest.cpp -- the run's player state: its node, the observed city configuration and the current task.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/vehicle/CityConfig.h"
#include "tests/TestWorld.h"

class PlayerDataTest : public TestWorld {};

TEST_F(PlayerDataTest, ObservesTheCityConfigAndReadsTheCurrentTaskFromTheSave) {
    PlayerData* pd = PlayerData::Instance();
    EXPECT_EQ(pd->node()->name(), "(Singleton)PlayerDataManager");
    EXPECT_EQ(pd->CurTaskId(), 0);
    engine::Node* city = engine::Node::Create("City");
    auto* config = city->AddComponent<CityConfig>();
    pd->BindCityConfig(config);
    EXPECT_EQ(pd->GetCityConfig(), config);
    engine::Destroy(city);
    Step();
    EXPECT_EQ(pd->GetCityConfig(), nullptr);  // a destroyed configuration reads as missing, never dangles

    pd->SetCurTask(2001);
    EXPECT_EQ(&pd->CurTaskInfo(), &SaveDataManager::Instance().GetTaskInfo(2001));
    SaveDataManager::Instance().AddMoney(5);
    EXPECT_EQ(pd->MoneyItemInfo().Count, 5);
}
