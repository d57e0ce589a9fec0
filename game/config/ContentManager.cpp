// ContentManager.cpp -- reading table resources and the loading order.
#include "game/config/ContentManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "game/config/CsvFileReader.h"

namespace {
// A reset world (tests, a new asset root) loads the tables again on next use.
const bool kResetHook = [] {
    // The hook is registered during static setup, and ResetInstance runs only when the reset calls
    // it.
    engine::Application::AddResetHook([] { ContentManager::ResetInstance(); });
    return true;
}();
}  // namespace

// Used for the configuration tables through LoadData, and by CheckTexts for the language table.
std::vector<std::vector<std::string>> ContentManager::ReadTableRows(const std::string& path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    // A missing resource is raised as an error, so it cannot pass for a table without rows.
    if (!asset) throw engine::Error(path + "读取失败！检查路径Resources/" + path);
    return Brindle::CsvFileReader::ReadAll(asset->text, 1).rows;
}

// Each table is read completely before it is assigned, so a failure never leaves one half filled.
// No load here looks at another table; links between them are tested separately in
// ConfigContentChecks. A new table needs a line here as well as a field and an accessor in the
// header.
void ContentManager::Init() {
    _fx = LoadData<FxConfigContent>("ConfigTable/FxConfig");
    _sounds = LoadData<SoundContent>("ConfigTable/Sounds");
    _vehicles = LoadData<VehicleContent>("ConfigTable/Vehicle");
    _tasks = LoadData<TaskContent>("ConfigTable/Task");
    _items = LoadData<ItemContent>("ConfigTable/Item");
    _missions = LoadData<MissionContent>("ConfigTable/Mission");
    _jobPickPatient = LoadData<JobPickPatientContent>("ConfigTable/Job_PickPatient");
    _objPools = LoadData<ObjPoolContent>("ConfigTable/ObjPool");
    _miniGames = LoadData<MedicalMiniGameConfigContent>("ConfigTable/MedicalMiniGameConfig");
    _cameraViews = LoadData<CameraViewConfigContent>("ConfigTable/CameraConfig");
    _patientPos = LoadData<PatientPosContent>("ConfigTable/PatientPos");
    _jobEndless = LoadData<JobEndlessPickPatientContent>("ConfigTable/Job_EndlessPickPatient");
    _plots = LoadData<PlotContent>("ConfigTable/Polt");
    _guideExplains = LoadData<GuideExplainContent>("ConfigTable/GuideExplain");
    _mapIcons = LoadData<MapIconContent>("ConfigTable/MapIcon");
    _collectProps = LoadData<CollectPropConfigContent>("ConfigTable/CollectPropConfig");
}
