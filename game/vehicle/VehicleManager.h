// VehicleManager.h -- owns the driven and the showroom vehicles: loading, driving, parking, progress, rescue.
#pragma once
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/config/GameEnums.h"
#include "game/core/BaseSinglton.h"
#include "game/core/DelayHandleInstance.h"

namespace engine {
// Declares the manager that holds vehicles in two maps by id, one for driving and one for the
// showroom, plus a reference to the vehicle being driven. The Cur accessors read that reference
// and give null when it is empty, which is what the parking, sound and saving methods rely on. The
// belt, drive state and rescue flag belong to the manager rather than to a vehicle, so they
// outlast a change of vehicle unless a method resets them.
class VehicleController;
}
class CameraViewConfigContent;
class CarPhoneInput;
class GearBox;
class VehicleData;
class VehicleImpact;

namespace CitySimulation {

// Init and MissionBackFreeDriver go back to Free; Mission comes from callers, for instance through
// SetDriveState.
enum class DriveState : int { Free = 0, Mission = 1 };

class VehicleManager : public BaseSinglton<VehicleManager> {
public:
    static constexpr std::string_view kFullTypeName = "CitySimulation.VehicleManager";

    // Holds the current vehicle and, until ClearUselessDriveVehicle runs, others loaded for
    // driving.
    std::map<int, engine::Ref<VehicleData>> DicVehicleData;
    // Grows with each showroom vehicle viewed; hiding keeps the entries, and only
    // ClearExhibitionVehicle removes them.
    std::map<int, engine::Ref<VehicleData>> DicExhibitionVehicleData;
    // The member has the same name as its type, hence the leading :: on the type.
    engine::Ref<::CarPhoneInput> CarPhoneInput;
    DriveState CurDriveState = DriveState::Free;
    bool HaveFastenBelt = false;
    // False from a rescue until its delay has run out. RescueCurVehicle does not test it, so
    // callers have to.
    bool CanCallResuceService = true;
    // Raised when the rescue service may be called again.
    engine::Event<> OnRescueServiceCoolDownEvent;

    void Init() override;
    void Build() override {}

    VehicleData* LoadCurDriveVehicle();
    VehicleData* LoadDriveVehicle(int vehicleId);
    VehicleData* CreateaVehicle(int vehicleId);
    void SetDriveState(DriveState state) { CurDriveState = state; }
    void DriveCurVehicle();
    void DriveVehicle(engine::VehicleController* vehicle, GearBox* gearBox, const CameraViewConfigContent& cameraConfig);
    void RefreshCurVehicleProperty();
    void ChangeDriveVehicle(int vehicleId);
    void StopCurVehicleToGearP();
    void FlameoutCurVehicle();
    void LaunchVehicle();
    void MissionBackFreeDriver();
    void SetCurVehiclePosition(float x, float y, float z);
    void SetCurVehicleRotation(float x, float y, float z);

    VehicleData* GetExhibitionVehicle(int vehicleId, std::function<void()> startLoadHandle,
                                      std::function<void()> compeleteHandle);
    bool TryGetExhibitionVehicle(int vehicleId, VehicleData*& vehicleData) const;
    VehicleData* LoadExhibitionVehicle(int vehicleId);
    void HideExhibitionVehicle();
    void ClearExhibitionVehicle();
    void ClearUselessDriveVehicle();

    void UpGradeVehicle(int vehicleId, VehiclePropertyType type);
    void RepairVehicle(int vehicleId);
    void TryRefreshCurVehicleInfo(int vehicleId);
    void SaveCurVehicleDurableInfo();

    void RescueCurVehicle();
    void ResetRescueService();
    // Seconds left of the rescue cool-down; 0 when none runs.
    float ResuceServiceWaitTime() const { return _resuceServiceDelayHandle ? _resuceServiceDelayHandle->WaitTime : 0.0f; }

    VehicleData* CurVehicleData() const { return _curVehicleData.get(); }
    engine::Node* CurDriveVehicleObj() const;
    engine::VehicleController* CurVehicleController() const;
    GearBox* CurGearBox() const;
    VehicleImpact* CurVehicleImpact() const;

private:
    void ResetDriveCamera();

    // Set by Init and ChangeDriveVehicle only; loading a vehicle does not make it current.
    engine::Ref<VehicleData> _curVehicleData;
    // Set only while a cool-down runs; ResetRescueService empties it.
    std::shared_ptr<DelayHandleInstance> _resuceServiceDelayHandle;
    // Both handlers are replaced on each GetExhibitionVehicle call and stay stored after it.
    std::function<void()> _onStartLoadVehicleHandle;
    std::function<void()> _onVehicleLoadCompeleteHandle;
};

}  // namespace CitySimulation
