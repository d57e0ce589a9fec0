// VehicleManager.cpp -- the driven vehicle's life: load, drive, stop at P, change, refresh, rescue and cool-down.
#include "game/vehicle/VehicleManager.h"

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/physics/VehicleController.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/camera/CameraManager.h"
#include "game/config/GameConfig.h"
#include "game/config/UtilsTools.h"
#include "game/controls/CarPhoneInput.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/core/TimerManager.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/LoadingResDialog.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/AmbulanceAudioController.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleLight.h"
#include "game/vehicle/VehiclePropertyConfig.h"
#include "game/vehicle/VehicleShowPos.h"
#include "engine/physics/VehicleDeformation.h"

namespace CitySimulation {

// Controls the driven vehicle and keeps loaded vehicles in two maps by id, one for driving and one
// for exhibition. Init adds the phone input, loads the vehicle named by the save and gives the
// save manager a callback for storing durability. DriveCurVehicle then connects input, camera,
// tuning and impact to that vehicle. The driven vehicle is reached through _curVehicleData, so a
// change must finish with the old vehicle before that pointer moves. Init has to run before
// DriveVehicle, which uses the phone input without creating it.
void VehicleManager::Init() {
    CarPhoneInput = node()->AddComponent<::CarPhoneInput>();
    _curVehicleData = LoadCurDriveVehicle();
    CurDriveState = DriveState::Free;
    CanCallResuceService = true;
    FlameoutCurVehicle();
    // Settlements store the driven vehicle's durability through this.
    SaveDataManager::Instance().SetCurVehicleDurableSaver([] {
        // The callback captures nothing and looks the manager up on each call, so a settlement
        // with no manager present stores nothing here.
        if (VehicleManager::Exists()) VehicleManager::Instance()->SaveCurVehicleDurableInfo();
    });
}

VehicleData* VehicleManager::LoadCurDriveVehicle() { return LoadDriveVehicle(SaveDataManager::Instance().CurDriveVehicleId()); }

VehicleData* VehicleManager::LoadDriveVehicle(int vehicleId) {
    auto it = DicVehicleData.find(vehicleId);
    // An entry whose reference is null counts as not loaded; the new vehicle then overwrites it
    // under the same id.
    if (it != DicVehicleData.end() && it->second) return it->second.get();
    VehicleData* data = CreateaVehicle(vehicleId);
    data->InitSettingVehicle(VehicleDataType::ForDrive);
    DicVehicleData[vehicleId] = data;
    return data;
}

// Returns a hidden instance that belongs to neither map yet: the caller sets its type with
// InitSettingVehicle and stores it. A missing prefab, or one without VehicleData on its root,
// throws.
VehicleData* VehicleManager::CreateaVehicle(int vehicleId) {
    const VehicleContent& content = UtilsTools::FindVehicleContent(vehicleId);
    auto prefab = engine::LoadPrefab(content.PrefabPath);
    if (!prefab) throw engine::Error("资源不存在: " + content.PrefabPath);
    engine::Node* obj = engine::Instantiate(*prefab, nullptr);
    auto* data = obj->GetComponent<VehicleData>();
    if (!data) throw engine::Error(content.PrefabPath + " 缺少 VehicleData");
    data->Init(vehicleId);
    data->SetVisble(false);
    return data;
}

void VehicleManager::DriveCurVehicle() {
    VehicleData* data = CurVehicleData();
    // Without a controller or a gear box nothing is bound, and impact stays as it was.
    if (!data || !data->VehicleController || !data->GearBox) return;
    const VehicleContent& content = UtilsTools::FindVehicleContent(data->VehicleId());
    DriveVehicle(data->VehicleController.get(), data->GearBox.get(),
                 UtilsTools::FindCameraViewConfigContent(content.CameraConfigId));
    RefreshCurVehicleProperty();
    // Impact opens only after the refresh above has loaded the durability points.
    if (VehicleImpact* impact = CurVehicleImpact()) impact->OpenImpact();
}

void VehicleManager::DriveVehicle(engine::VehicleController* vehicle, GearBox* gearBox,
                                  const CameraViewConfigContent& cameraConfig) {
    CarPhoneInput->Bindvehicle(vehicle, gearBox);
    CameraFollowDrive* camera = CameraManager::Instance()->CameraFollowDrive();
    camera->ChangeTarget(vehicle, cameraConfig);
    camera->SetVisble(true);
    camera->OpenRender();
}

// Levels come from the save on each call, so an upgrade must be saved before this runs.
void VehicleManager::RefreshCurVehicleProperty() {
    VehicleData* data = CurVehicleData();
    if (!data) return;
    const VehicleInfo& info = SaveDataManager::Instance().GetVehicleInfo(data->VehicleId());
    const VehicleContent& content = UtilsTools::FindVehicleContent(data->VehicleId());
    if (data->VehicleController) VehiclePropertyConfig(content, info.PowerLv, info.ControlLv).ApplyNormal(*data->VehicleController);
    // Durability is loaded after the normal tuning because a vehicle saved at zero points breaks
    // down during the load; in the other order the normal values would replace any break-down
    // tuning.
    if (VehicleImpact* impact = CurVehicleImpact()) impact->LoadDurableInfo();
}

// Swaps the driven vehicle behind a loading point. Choosing the id already driven gets the same
// instance back from the map, and it is parked again.
void VehicleManager::ChangeDriveVehicle(int vehicleId) {
    UIManager::Instance()->HideAllDialog();
    auto point = LoadingResDialog::Instance().PaddingLodingPoint();
    StopCurVehicleToGearP();
    FlameoutCurVehicle();
    // The old vehicle's points are saved while CurVehicleImpact still leads to it; after the
    // pointer moves below, they could no longer be reached this way.
    if (VehicleImpact* impact = CurVehicleImpact()) {
        impact->CloseImpact();
        impact->SaveDurableInfo();
    }
    // LoadCurDriveVehicle takes its id from the save, so the new id has to be stored first.
    SaveDataManager::Instance().SetCurDriveVehicle(vehicleId);
    _curVehicleData = LoadCurDriveVehicle();
    // The vehicle is placed before DriveCurVehicle makes it the camera's target.
    PlayerData::Instance()->GetCityConfig()->RandomVehiclePos()->SetVehiclePos(CurDriveVehicleObj());
    DriveCurVehicle();
    // New instances are created hidden, so the chosen one has to be shown here.
    _curVehicleData->SetVisble(true);
    // The earlier call silenced the old vehicle; this one does the same for the new one, which
    // starts with the belt unfastened.
    FlameoutCurVehicle();
    // Runs after the pointer has moved, since it destroys the loaded drive vehicles other than the
    // current one.
    ClearUselessDriveVehicle();
    point->CompeletePoint(nullptr);
    ControlDialog::Instance().Show(true, 0);
}

// The controller stops first, then the brake input and the gear. The HUD is synchronised last so
// that it shows P and not the gear before it; a hidden HUD is left alone.
void VehicleManager::StopCurVehicleToGearP() {
    if (engine::VehicleController* vc = CurVehicleController()) vc->Stop();
    ControlDialog& hud = ControlDialog::Instance();
    if (hud.IsVisble()) hud.TryStopBrake();
    if (GearBox* gear = CurGearBox()) gear->ChangeGearSelector(TransmissionGearSelector::P);
    if (hud.IsVisble()) hud.SyncGearBoxShow();
}

// The belt flag is cleared even when no vehicle or audio controller exists. LaunchVehicle is the
// counterpart.
void VehicleManager::FlameoutCurVehicle() {
    HaveFastenBelt = false;
    if (VehicleData* data = CurVehicleData(); data && data->AudioController) data->AudioController->StopVehicleSound();
}

void VehicleManager::LaunchVehicle() {
    HaveFastenBelt = true;
    if (VehicleData* data = CurVehicleData(); data && data->AudioController) data->AudioController->PlayVehicleSound();
}

// Ends the mission state on the same vehicle: siren light and sound go off and the camera returns
// behind it. FlameoutCurVehicle is not called here, so this method itself leaves the belt flag and
// engine sound alone.
void VehicleManager::MissionBackFreeDriver() {
    StopCurVehicleToGearP();
    CurDriveState = DriveState::Free;
    if (VehicleData* data = CurVehicleData()) {
        if (data->VehicleLight) data->VehicleLight->CloseAlarmLight();
        if (data->AudioController) data->AudioController->StopAlarmSound();
    }
    ResetDriveCamera();
}

void VehicleManager::SetCurVehiclePosition(float x, float y, float z) {
    if (engine::Node* obj = CurDriveVehicleObj()) obj->SetPosition({x, y, z});
}

void VehicleManager::SetCurVehicleRotation(float x, float y, float z) {
    if (engine::Node* obj = CurDriveVehicleObj()) obj->SetEulerAngles({x, y, z});
}

// Hides the exhibition vehicles, then finds or loads the requested one. A cached vehicle comes
// back hidden and with neither callback run, so the caller must show it and must not wait for the
// completion callback.
VehicleData* VehicleManager::GetExhibitionVehicle(int vehicleId, std::function<void()> startLoadHandle,
                                                  std::function<void()> compeleteHandle) {
    HideExhibitionVehicle();
    _onStartLoadVehicleHandle = std::move(startLoadHandle);
    _onVehicleLoadCompeleteHandle = std::move(compeleteHandle);
    VehicleData* data = nullptr;
    if (TryGetExhibitionVehicle(vehicleId, data)) return data;
    // The load is synchronous: both callbacks run before this method returns, and a load that
    // throws skips the second.
    if (_onStartLoadVehicleHandle) _onStartLoadVehicleHandle();
    data = LoadExhibitionVehicle(vehicleId);
    if (_onVehicleLoadCompeleteHandle) _onVehicleLoadCompeleteHandle();
    return data;
}

// On a miss the output is set to null, overwriting what the caller had in it; a null reference in
// the map is a miss too.
bool VehicleManager::TryGetExhibitionVehicle(int vehicleId, VehicleData*& vehicleData) const {
    auto it = DicExhibitionVehicleData.find(vehicleId);
    vehicleData = it != DicExhibitionVehicleData.end() ? it->second.get() : nullptr;
    return vehicleData != nullptr;
}

VehicleData* VehicleManager::LoadExhibitionVehicle(int vehicleId) {
    VehicleData* data = nullptr;
    if (TryGetExhibitionVehicle(vehicleId, data)) return data;
    data = CreateaVehicle(vehicleId);
    data->InitSettingVehicle(VehicleDataType::ForExhibition);
    DicExhibitionVehicleData[vehicleId] = data;
    return data;
}

void VehicleManager::HideExhibitionVehicle() {
    for (auto& [id, data] : DicExhibitionVehicleData)
        if (data) data->SetVisble(false);
}

void VehicleManager::ClearExhibitionVehicle() {
    while (!DicExhibitionVehicleData.empty()) {
        // begin() is read again on each turn, so no iterator to an erased entry is used. The node
        // is destroyed before the entry that leads to it is removed.
        auto first = DicExhibitionVehicleData.begin();
        if (first->second) engine::Destroy(first->second->node());
        DicExhibitionVehicleData.erase(first);
    }
}

void VehicleManager::ClearUselessDriveVehicle() {
    // Works on a copy of the references, because erasing from the map while walking it would
    // invalidate the loop's iterator.
    std::vector<engine::Ref<VehicleData>> list;
    for (auto& [id, data] : DicVehicleData) list.push_back(data);
    for (size_t i = list.size(); i-- > 0;) {
        VehicleData* data = list[i].get();
        // Null entries stay in the map; LoadDriveVehicle replaces them when that id is next
        // needed.
        if (!data || data == CurVehicleData()) continue;
        DicVehicleData.erase(data->VehicleId());
        data->SetVisble(false);
        engine::Destroy(data->node());
    }
}

void VehicleManager::UpGradeVehicle(int vehicleId, VehiclePropertyType type) {
    // The save changes first, as the refresh reads the new level from it.
    SaveDataManager::Instance().UpGradeVehicle(vehicleId, type);
    TryRefreshCurVehicleInfo(vehicleId);
}

void VehicleManager::RepairVehicle(int vehicleId) {
    // The repair is written to the save, and the refresh then loads those points into the live
    // vehicle.
    SaveDataManager::Instance().RepairVehicle(vehicleId);
    TryRefreshCurVehicleInfo(vehicleId);
}

// A vehicle not loaded for driving needs no more than the change in the save. Otherwise the
// current vehicle is stopped, parked at the show position if there is one, its deformation is
// repaired and its properties are reloaded.
void VehicleManager::TryRefreshCurVehicleInfo(int vehicleId) {
    if (!DicVehicleData.count(vehicleId)) return;
    StopCurVehicleToGearP();
    FlameoutCurVehicle();
    if (VehicleShowPos* pos = PlayerData::Instance()->GetCityConfig()->CurVehicleShowPos()) pos->SetVehiclePos(CurDriveVehicleObj());
    ResetDriveCamera();
    if (VehicleData* data = CurVehicleData(); data && data->VehicleDamage) data->VehicleDamage->QuickRepair();
    RefreshCurVehicleProperty();
}

void VehicleManager::SaveCurVehicleDurableInfo() {
    if (VehicleImpact* impact = CurVehicleImpact()) impact->SaveDurableInfo();
}

// Moves the stopped vehicle to the pose of the rescue point found for it, then starts the
// cool-down. A current vehicle must be loaded before the call.
void VehicleManager::RescueCurVehicle() {
    auto point = LoadingResDialog::Instance().PaddingLodingPoint();
    engine::Node* vehicle = CurDriveVehicleObj();
    engine::Node* rescuePos = PlayerData::Instance()->GetCityConfig()->FindNearlyRescuePos(vehicle);
    StopCurVehicleToGearP();
    vehicle->SetRotation(rescuePos->rotation());
    vehicle->SetPosition(rescuePos->position());
    ResetDriveCamera();
    point->CompeletePoint(nullptr);
    CanCallResuceService = false;
    // The handle is kept for the length of the cool-down; ResetRescueService drops it when the
    // delay ends.
    _resuceServiceDelayHandle = TimerManager::Instance()->AddDelayInvoke(GameConfig::RESCUE_SERVICE_DELAY, [this] { ResetRescueService(); });
}

void VehicleManager::ResetRescueService() {
    CanCallResuceService = true;
    _resuceServiceDelayHandle.reset();
    // The flag and handle are reset before the event, so listeners already find the service
    // available.
    OnRescueServiceCoolDownEvent.Invoke();
}

// Like the three accessors below, gives null while no vehicle is loaded, which callers test for.
engine::Node* VehicleManager::CurDriveVehicleObj() const { return _curVehicleData ? _curVehicleData->node() : nullptr; }

engine::VehicleController* VehicleManager::CurVehicleController() const {
    return _curVehicleData ? _curVehicleData->VehicleController.get() : nullptr;
}

GearBox* VehicleManager::CurGearBox() const { return _curVehicleData ? _curVehicleData->GearBox.get() : nullptr; }

VehicleImpact* VehicleManager::CurVehicleImpact() const {
    return _curVehicleData ? _curVehicleData->VehicleImpact.get() : nullptr;
}

void VehicleManager::ResetDriveCamera() { CameraManager::Instance()->CameraFollowDrive()->ResetCameraPosToLookVehicle(); }

namespace {
// The constant exists for its initialiser, which registers the debug keys during static
// initialisation. The manager may not exist then, so each callback checks when it runs and
// otherwise leaves its key out.
const bool g_dumpKeys = [] {
    engine::DebugState::Register("belt", [](nlohmann::json& out) {
        if (VehicleManager::Exists()) out["belt"] = VehicleManager::Instance()->HaveFastenBelt;
    });
    engine::DebugState::Register("rescueWait", [](nlohmann::json& out) {
        if (VehicleManager::Exists()) out["rescueWait"] = VehicleManager::Instance()->ResuceServiceWaitTime();
    });
    return true;
}();
}  // namespace

}  // namespace CitySimulation
