// CityStartIn.cpp -- the city start-up steps, in their fixed order.
#include "game/flow/CityStartIn.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabJson.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/camera/CameraChooseVehicle.h"
#include "game/camera/CameraManager.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/menu/StartDialog.h"
#include "game/flow/SceneLoader.h"
#include "game/config/UtilsTools.h"
#include "game/map/MiniMap.h"
#include "game/map/MiniMapManager.h"
#include "game/props/CollectPropManager.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/BgmSounds.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleManager.h"
#include "game/vehicle/VehicleShowPos.h"

// Brings the city from a loaded scene to the start menu. AddWarmUps gives the scene loader work to
// do in advance, Awake binds the city's configuration and builds the managers, and Start uses them
// to place the current vehicle and camera, open the menu, start the music and open the collectable
// props. Start depends on everything Awake has built. Notices about a damaged or unsaved store
// come last.
RD_REGISTER_COMPONENT(CityStartIn);

using CitySimulation::VehicleManager;

namespace {
constexpr int kBrokenSaveTextId = 7001001;
constexpr int kBrokenSettingsTextId = 7001003;
constexpr int kNotSavedTextId = 7001004;

// What the player must know about their save and settings at the start, one line each; empty if nothing.
std::string startNotices() {
    std::string lines;
    // Puts a line break only between notices: two give "a\nb", one gives just "a".
    auto add = [&](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
    auto& texts = LanguageManager::Instance();
    auto& save = SaveDataManager::Instance();
    if (save.WasRecoveredFromBrokenSave()) add(texts.GetValue(kBrokenSaveTextId));
    if (!save.NotSavedWhy().empty()) add(texts.GetValueToFormat(kNotSavedTextId, {save.NotSavedWhy()}));
    if (!engine::PlayerPrefs::SetAsideFile().empty()) add(texts.GetValue(kBrokenSettingsTextId));
    return lines;
}
}  // namespace

void CityStartIn::AddWarmUps(SceneLoader& loader) {
    loader.AddWarmUp([] { engine::AudioDevice::Available(); });
    loader.AddWarmUp([] {
        // The vehicle is looked up when the step runs, not when it is added.
        const VehicleContent& content = UtilsTools::FindVehicleContent(SaveDataManager::Instance().CurDriveVehicleId());
        // A prefab that does not load is passed over here; a missing vehicle becomes an error only
        // in Start.
        if (auto prefab = engine::LoadPrefab(content.PrefabPath)) engine::MeshRenderer::LoadFilesOf(prefab->root, prefab->path);
    });
    loader.AddWarmUp([] { engine::Resources::Load<engine::AudioClip>(UtilsTools::FindSoundContent(BgmSounds::MAIN_MENU_BGM_ID).AudioPath); });
}

void CityStartIn::Deserialize(const engine::FieldReader& r) {
    // The strings are the keys in the scene data and must match it.
    r.GetRef("CityConfig", cityConfig);
    r.GetRef("MiniMap", miniMap);
}

void CityStartIn::Awake() {
    // Bound before the managers are built; Start fetches the same configuration back through
    // PlayerData.
    PlayerData::Instance()->BindCityConfig(cityConfig);
    CameraManager::Instance()->Build();
    VehicleManager::Instance()->Build();
    MiniMapManager::Instance()->Build();
    CollectPropManager::Instance()->Build();
}

void CityStartIn::Start() {
    MiniMapManager::Instance()->BindMiniMap(miniMap);
    CityConfig* config = PlayerData::Instance()->GetCityConfig();
    // Drawn before the position is fetched, so the vehicle and the camera are both placed from the
    // same one.
    config->RandomVehiclePos();
    VehicleShowPos* showPos = config->CurVehicleShowPos();
    VehicleData* vehicle = VehicleManager::Instance()->CurVehicleData();
    // Stops the start-up before anything is placed or the menu opens.
    if (!vehicle) throw engine::Error("CityStartIn: 当前驾驶车辆未加载");
    showPos->SetVehiclePos(vehicle->node());
    showPos->SetCameraPos(CameraManager::Instance()->CameraChooseVehicle()->node());
    // Made visible only once it stands in its place.
    vehicle->SetVisble(true);
    StartDialog::Instance().ShowByAnim();
    BgmSounds::Instance()->PlayMainMenuBgm();
    // Opening an open kind keeps its running timer.
    CollectPropManager::Instance()->OpenCollectProp(CollectPropType::Money);
    CollectPropManager::Instance()->OpenCollectProp(CollectPropType::Repair);
    // A damaged save or settings store was set aside at load: the player learns why they start anew.
    std::string notices = startNotices();
    // Comes after the start menu has been opened, so the notice is shown on top of it; with
    // nothing to report, no dialog opens.
    if (!notices.empty()) InformDialog::Instance().ShowInformOnly(notices, false);
}
