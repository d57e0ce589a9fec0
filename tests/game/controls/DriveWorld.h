// DriveWorld.h -- a headless world with a small city configuration, the vehicle manager and its driven vehicle.
#pragma once
#include <vector>

#include "engine/core/Node.h"
#include "game/save/PlayerData.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/VehicleManager.h"
#include "game/vehicle/VehicleShowPos.h"
#include "tests/TestWorld.h"

class DriveWorld : public TestWorld {
protected:
    // One show position at (10, 0.2, 10) and the given rescue points (all turned to face +x).
    void MakeCity(const std::vector<engine::Vec3>& rescuePoints) {
        using engine::Node;
        Node* city = Node::Create("CityConfig");
        Node* show = Node::Create("Show1", Node::Create("VehicleShowPos", city));
        show->SetPosition({10, 0.2f, 10});
        Node::Create("CameraVehiclePos", show)->SetLocalPosition({0, 2, -6});
        show->AddComponent<VehicleShowPos>();
        Node* father = Node::Create("RescuePosFather", city);
        for (size_t i = 0; i < rescuePoints.size(); ++i) {
            Node* p = Node::Create("RescuePos_" + std::to_string(i), father);
            p->SetPosition(rescuePoints[i]);
            p->SetEulerAngles({0, 90, 0});
        }
        PlayerData::Instance()->BindCityConfig(city->AddComponent<CityConfig>());
        vm = CitySimulation::VehicleManager::Instance();
        vm->DriveCurVehicle();
    }
    engine::Node* Vehicle() { return vm->CurDriveVehicleObj(); }
    CitySimulation::VehicleManager* vm = nullptr;
};
