// VehicleFixture.h -- headless world with tables, a fresh save, flat ground and driven vehicles made from their prefabs.
#pragma once
#include <cmath>
#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/VehicleController.h"
#include "game/config/ContentManager.h"
#include "game/config/UtilsTools.h"
#include "game/config/VehicleContent.h"
#include "game/save/SaveDataManager.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehiclePropertyConfig.h"
#include "tests/TestWorld.h"

class VehicleFixture : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ContentManager::ResetInstance();
        SaveDataManager::ResetInstance();
        // The warning dialog is the UI's to test; here it is counted.
        showWarnDialog = VehicleImpact::ShowLowDurableWarnDialog();
        VehicleImpact::ShowLowDurableWarnDialog() = [this] { ++warningsShown; };
        engine::Node* ground = engine::Node::Create("Ground");
        ground->SetLocalPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({3000, 1, 3000});
    }
    void TearDown() override {
        VehicleImpact::ShowLowDurableWarnDialog() = showWarnDialog;
        SaveDataManager::ResetInstance();
        TestWorld::TearDown();
    }

    // What driving a vehicle does: prefab, id, driving preparation, tuning of its saved levels, durability.
    VehicleData* Drive(int vehicleId, engine::Vec3 at = {0, 0.3f, 0}) {
        auto prefab = engine::LoadPrefab(UtilsTools::FindVehicleContent(vehicleId).PrefabPath);
        EXPECT_TRUE(prefab) << vehicleId;
        engine::Node* n = engine::Instantiate(*prefab);
        n->SetPosition(at);
        auto* data = n->GetComponent<VehicleData>();
        data->Init(vehicleId);
        data->InitSettingVehicle(VehicleDataType::ForDrive);
        NormalConfig(vehicleId).ApplyNormal(*data->VehicleController);
        data->VehicleImpact->LoadDurableInfo();
        data->VehicleImpact->OpenImpact();
        return data;
    }
    VehiclePropertyConfig NormalConfig(int vehicleId) {
        const VehicleInfo& info = SaveDataManager::Instance().GetVehicleInfo(vehicleId);
        return VehiclePropertyConfig(UtilsTools::FindVehicleContent(vehicleId), info.PowerLv, info.ControlLv);
    }

    // Full throttle until the speed; seconds taken (or the limit).
    float AccelerateTo(engine::VehicleController& vc, float speed, float limit = 30) {
        vc.SetInputs(0, 1, 0, 0);
        int frames = 0;
        while (vc.speed() < speed && frames < limit * 60) {
            Step();
            ++frames;
        }
        return frames / 60.0f;
    }
    // Full brake; metres until stopped (on the physics pose, not the smoothed one drawn).
    float BrakeDistance(engine::VehicleController& vc) {
        engine::Vec3 from = vc.rigidbody()->worldCenterOfMass();
        vc.SetInputs(0, 0, 1, 0);
        for (int i = 0; i < 60 * 30 && vc.speed() > 0.05f; ++i) Step();
        return engine::Vec3::Distance(from, vc.rigidbody()->worldCenterOfMass());
    }
    int warningsShown = 0;
    std::function<void()> showWarnDialog;  // the game's own: opens the warning dialog
};
