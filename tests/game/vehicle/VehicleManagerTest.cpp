// VehicleManagerTest.cpp -- the driven vehicle's manager: the rescue to the nearest point and its cool-down,
// stopping at P, the showroom cache, changing the driven vehicle, upgrades of a vehicle not driven.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/physics/VehicleController.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/camera/CameraManager.h"
#include "game/config/UtilsTools.h"
#include "game/core/GameLayers.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleManager.h"
#include "game/vehicle/VehicleShowPos.h"
#include "tests/game/controls/DriveWorld.h"

using namespace engine;
using CitySimulation::VehicleManager;

namespace {
// Adds nothing to DriveWorld; it only groups these tests under their own name. Each test calls
// MakeCity with its own rescue points before it touches Vehicle() or vm.
class VehicleManagerTest : public DriveWorld {};
}  // namespace

TEST_F(VehicleManagerTest, RescueGoesToTheNearestPointThenCoolsDownForAMinute) {
    // Two points equally near the vehicle: the first in the list wins.
    MakeCity({{100, 0.2f, 0}, {0, 0.2f, 50}, {0, 0.2f, -50}});
    // From here the points lie 100, 50 and 50 away. The farthest comes first in the list, so
    // simply taking the first entry would fail the position check below.
    Vehicle()->SetPosition({0, 0.2f, 0});
    int coolDownEnds = 0;
    vm->OnRescueServiceCoolDownEvent.Add(this, [&] { ++coolDownEnds; });
    // Out of P first, so that the P expected after the rescue must come from the rescue itself.
    vm->CurGearBox()->ChangeGearSelector(TransmissionGearSelector::D);
    vm->RescueCurVehicle();
    EXPECT_NEAR(Vec3::Distance(Vehicle()->position(), {0, 0.2f, 50}), 0, 1e-3f);
    EXPECT_NEAR(Vehicle()->eulerAngles().y, 90, 0.01f);
    EXPECT_EQ(vm->CurGearBox()->TransmissionGearSelector, TransmissionGearSelector::P);
    EXPECT_FALSE(vm->CanCallResuceService);
    EXPECT_FLOAT_EQ(vm->ResuceServiceWaitTime(), 60);
    // The camera jumped straight behind the vehicle.
    EXPECT_LT(Vec3::Distance(CameraManager::Instance()->CameraFollowDrive()->node()->position(), Vehicle()->position()), 30);

    // The waits add up to 59.9 s, when the event must not have fired yet, and then to 60.1 s, when
    // it must have fired exactly once. The 0.1 s on either side keeps frame rounding from deciding
    // the result.
    RunSeconds(30);
    EXPECT_NEAR(vm->ResuceServiceWaitTime(), 30, 0.05f);
    EXPECT_FALSE(vm->CanCallResuceService);
    RunSeconds(29.9f);
    EXPECT_EQ(coolDownEnds, 0);
    RunSeconds(0.2f);
    EXPECT_TRUE(vm->CanCallResuceService);
    EXPECT_FLOAT_EQ(vm->ResuceServiceWaitTime(), 0);
    EXPECT_EQ(coolDownEnds, 1);
    // The handler captures the local coolDownEnds by reference, so it has to go before the test
    // body returns; a later event would otherwise write to a dead variable.
    vm->OnRescueServiceCoolDownEvent.Remove(this);
}

TEST_F(VehicleManagerTest, WithoutRescuePointsTheVehicleStaysWhereItIsUpright) {
    MakeCity({});
    Vehicle()->SetPosition({5, 0.2f, 7});
    Vehicle()->SetEulerAngles({20, 45, 10});  // tipped over
    // Kept as a reference and taken before the rescue, so the line logged during the call can be
    // found in it afterwards.
    auto& log = CaptureLog();
    vm->RescueCurVehicle();
    EXPECT_NEAR(Vec3::Distance(Vehicle()->position(), {5, 0.2f, 7}), 0, 1e-3f);
    EXPECT_NEAR(Vehicle()->up().y, 1, 1e-3f);
    // The rescue drops the pitch of 20 and the roll of 10 but keeps the heading of 45.
    EXPECT_NEAR(Vehicle()->eulerAngles().y, 45, 0.5f);
    // Compares the whole line, level prefix included, so rewording the message in the manager
    // breaks this test.
    EXPECT_NE(std::find(log.begin(), log.end(), "[error] 救援点为空!取当前车辆位置"), log.end());
}

TEST_F(VehicleManagerTest, ShowroomCacheCallsTheLoadCallbacksOnlyWhenItCreates) {
    MakeCity({{0, 0.2f, 0}});
    int starts = 0, completes = 0;
    VehicleData* first = vm->GetExhibitionVehicle(1002, [&] { ++starts; }, [&] { ++completes; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->VehicleId(), 1002);
    EXPECT_EQ(first->node()->layer(), GameLayers::ExhibitionVehicle);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    // Shown on purpose: the inactive state checked after the second request then proves that the
    // request hid it.
    first->SetVisble(true);
    EXPECT_EQ(vm->GetExhibitionVehicle(1002, [&] { ++starts; }, [&] { ++completes; }), first);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(first->node()->activeSelf());  // a request hides the showroom first
    vm->ClearExhibitionVehicle();
    Step();
    EXPECT_TRUE(vm->DicExhibitionVehicleData.empty());
    VehicleData* none = nullptr;
    EXPECT_FALSE(vm->TryGetExhibitionVehicle(1002, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(VehicleManagerTest, ChangingTheDrivenVehicleKeepsOneAndSavesTheOldDurability) {
    MakeCity({{0, 0.2f, 0}});
    SaveDataManager& save = SaveDataManager::Instance();
    save.OwnVehicle(1002);
    VehicleImpact* oldImpact = vm->CurVehicleImpact();
    ASSERT_NE(oldImpact, nullptr);
    oldImpact->CutDurable(oldImpact->TotalDruable * 0.25f);
    // Read before the change, because the old vehicle leaves DicVehicleData and oldImpact must not
    // be used after that. Starting from full durability, the cut leaves 0.75.
    const float left = oldImpact->SurplusDruable / oldImpact->TotalDruable;
    vm->ChangeDriveVehicle(1002);
    Step();
    EXPECT_EQ(vm->DicVehicleData.size(), 1u);
    EXPECT_EQ(vm->CurVehicleData()->VehicleId(), 1002);
    EXPECT_EQ(save.CurDriveVehicleId(), 1002);
    // The save holds a coefficient, not a fraction. Dividing it by the vehicle's total coefficient
    // makes it comparable with left: 0.75 * full in the save gives 0.75 again.
    const float full = UtilsTools::FindVehicleContent(1001).GetTotalDurableCoef(0);
    EXPECT_NEAR(save.GetVehicleInfo(1001).CurDurableCoef / full, left, 1e-3f);
    EXPECT_FALSE(vm->HaveFastenBelt);
    EXPECT_NEAR(Vec3::Distance(Vehicle()->position(), {10, 0.2f, 10}), 0, 0.05f);

    // Upgrading a vehicle that is not driven changes the save only.
    const Vec3 before = Vehicle()->position();
    const int level = save.GetVehicleInfo(1001).PowerLv;
    vm->UpGradeVehicle(1001, VehiclePropertyType::Power);
    EXPECT_EQ(save.GetVehicleInfo(1001).PowerLv, level + 1);
    // Exact equality works here because no frame runs between the two readings, so physics cannot
    // move the vehicle.
    EXPECT_EQ(Vehicle()->position(), before);
}
