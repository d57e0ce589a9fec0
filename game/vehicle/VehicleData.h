// VehicleData.h -- the hub on every vehicle instance: its id, its parts, and its preparation for a purpose.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleDeformation.h"

class AmbulanceAudioController;
class GearBox;
class VehicleImpact;
class VehicleLight;
class VehicleSkin;

enum class VehicleDataType { ForDrive = 0, ForExhibition = 1 };

// Asset field: "arrowOffset": [x, y, z] (default [0, 3.5, 0]). The parts are taken from the vehicle's root
// node, the task collider from the child "TaskTrigger" and the minimap marker from "MapIcon_Vehicle".
class VehicleData : public engine::Component {
public:
    static constexpr const char* TASK_TRIGGER_PATH = "TaskTrigger";
    static constexpr const char* MINI_MAP_ICON_PATH = "MapIcon_Vehicle";

    engine::Ref<engine::VehicleController> VehicleController;
    engine::Ref<::GearBox> GearBox;
    engine::Ref<engine::Collider> VehicleTaskCollider;
    engine::Ref<engine::VehicleDeformation> VehicleDamage;
    engine::Vec3 ArrowOffset{0, 3.5f, 0};
    engine::Ref<::VehicleImpact> VehicleImpact;
    engine::Ref<::VehicleSkin> VehicleSkin;
    engine::Ref<::VehicleLight> VehicleLight;
    engine::Ref<AmbulanceAudioController> AudioController;
    engine::Ref<engine::Node> MiniMapIcon;

    void Init(int vehicleId) { _vehicleId = vehicleId; }
    int VehicleId() const { return _vehicleId; }
    engine::Node* VehicleObj() const { return node(); }
    // Skin, lights off, sound set up; then the layer and the driving-only parts for the purpose.
    void InitSettingVehicle(VehicleDataType type);
    void SetVisble(bool visible);

    // The vehicle last prepared for driving while it lives: what the debug dump reports.
    static VehicleData* Current() { return _current.get(); }
    static void SetCurrent(VehicleData* vehicle) { _current = vehicle; }

    void Awake() override;
    void Deserialize(const engine::FieldReader& f) override;

private:
    int _vehicleId = 0;
    static inline engine::Ref<VehicleData> _current;
};
