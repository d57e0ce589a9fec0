// MissionWorld.h -- the whole city booted headless, the driving screen up, helpers to put the ambulance
// somewhere at rest and to run a task's mission.
#pragma once
#include "engine/core/Scene.h"
#include "engine/physics/VehicleController.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/flow/GameBoot.h"
#include "game/flow/SceneNames.h"
#include "game/mission/MissionManager.h"
#include "game/mission/NormalPickPatientMission.h"
#include "game/mission/PickPatientsJob.h"
#include "game/ui/LoadingResDialog.h"
#include "game/vehicle/VehicleManager.h"
#include "tests/TestWorld.h"

class MissionWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        std::string error;
        ASSERT_TRUE(game::Boot(error)) << error;
        RunSeconds(6);
        ASSERT_EQ(engine::SceneManagerEngine::activeScene()->buildIndex(), SceneNames::City);
        vm = CitySimulation::VehicleManager::Instance();
        vm->DriveCurVehicle();
        ControlDialog::Instance().Show(true, 0);
    }
    // Enters the task and waits until the loading screen has lifted.
    NormalPickPatientMission* Enter(int taskId) {
        MissionManager::Instance()->EnterMission(taskId);
        for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
        return dynamic_cast<NormalPickPatientMission*>(MissionManager::Instance()->CurMission.get());
    }
    PickPatientsJob* Job(NormalPickPatientMission* m) { return dynamic_cast<PickPatientsJob*>(m->CurJob.get()); }
    // Puts the ambulance at p, at rest, facing along the given yaw.
    void PlaceAtRest(const engine::Vec3& p, float yaw = 0) {
        vm->SetCurVehicleRotation(0, yaw, 0);
        vm->SetCurVehiclePosition(p.x, p.y + 0.3f, p.z);
        vm->CurVehicleController()->Stop();
    }
    CitySimulation::VehicleManager* vm = nullptr;
};
