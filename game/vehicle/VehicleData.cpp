// VehicleData.cpp -- finding a vehicle's parts, preparing it for driving or the showroom, and its dump keys.
#include "game/vehicle/VehicleData.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "game/config/UtilsTools.h"
#include "game/config/VehicleContent.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/AmbulanceAudioController.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleLight.h"
#include "game/vehicle/VehicleSkin.h"

// Gathers a vehicle's parts, sets them up for driving or for show, and publishes the driven
// vehicle's state to the debug dump. Awake finds the parts and Init supplies the id;
// InitSettingVehicle needs both, because it picks the content by id and works on the parts found.
// Preparing for driving also makes the vehicle the current one, and the dump keys read through
// that shared reference.
RD_REGISTER_COMPONENT(VehicleData);

void VehicleData::Deserialize(const engine::FieldReader& f) { f.Get("arrowOffset", ArrowOffset); }

// A part the vehicle lacks stays null, which is why the later uses test each one first.
void VehicleData::Awake() {
    engine::Node& n = *node();
    VehicleController = n.GetComponent<engine::VehicleController>();
    GearBox = n.GetComponent<::GearBox>();
    VehicleDamage = n.GetComponent<engine::VehicleDeformation>();
    VehicleImpact = n.GetComponent<::VehicleImpact>();
    VehicleSkin = n.GetComponent<::VehicleSkin>();
    VehicleLight = n.GetComponent<::VehicleLight>();
    AudioController = n.GetComponent<AmbulanceAudioController>();
    if (engine::Node* t = n.Find(TASK_TRIGGER_PATH)) VehicleTaskCollider = t->GetComponent<engine::Collider>();
    MiniMapIcon = n.Find(MINI_MAP_ICON_PATH);
}

void VehicleData::InitSettingVehicle(VehicleDataType type) {
    // The id is 0 until Init is called, so Init has to come first for the right content to be
    // found.
    const VehicleContent& content = UtilsTools::FindVehicleContent(_vehicleId);
    if (VehicleSkin) VehicleSkin->SetBodySkin(content.TexturePath);
    if (VehicleLight) {
        VehicleLight->CloseBrakeLight();
        VehicleLight->CloseAlarmLight();
    }
    if (AudioController) AudioController->InitSetting();

    int layer = 0;
    bool driving = false;
    switch (type) {
        case VehicleDataType::ForDrive:
            layer = GameLayers::DriveVehicle;
            driving = true;
            break;
        case VehicleDataType::ForExhibition:
            layer = GameLayers::ExhibitionVehicle;
            break;
        default:
            // An unknown purpose still gets the skin, lights and sound above, but keeps its layer,
            // its enabled parts and the current vehicle.
            return;
    }
    // The minimap marker keeps its own layer with its subtree.
    std::vector<const engine::Node*> excluded;
    if (MiniMapIcon) excluded.push_back(MiniMapIcon.get());
    UtilsTools::SetLayer(node(), layer, excluded);

    // Enabling the damage model is not enough for damage to count: VehicleImpact also checks
    // IsOpenImpact, which its Init clears.
    if (VehicleImpact) VehicleImpact->SetEnabled(driving);
    if (VehicleDamage) VehicleDamage->SetEnabled(driving);
    if (MiniMapIcon) MiniMapIcon->SetActive(driving);
    // Preparing a vehicle for show does not clear the current one, so the dump goes on reporting
    // the last driven vehicle.
    if (driving) SetCurrent(this);
}

void VehicleData::SetVisble(bool visible) { node()->SetActive(visible); }

namespace {
// Wraps a reader so that it runs only while there is a current vehicle; otherwise the key is not
// created at all. The callback keeps the bare pointer, so key must be a string that lives as long
// as the registration, such as a literal.
template <class F>
void registerKey(const char* key, F read) {
    engine::DebugState::Register(key, [key, read](nlohmann::json& out) {
        if (VehicleData* v = VehicleData::Current()) read(*v, out[key]);
    });
}

// The constant exists for its initialiser, which registers the keys during static initialisation,
// before a vehicle is there to read.
const bool g_dumpKeys = [] {
    registerKey("vehiclePos", [](VehicleData& v, nlohmann::json& out) {
        engine::Vec3 p = v.node()->position();
        out = {p.x, p.y, p.z};
    });
    // Yaw in degrees (0 = +z, 90 = +x) and the body's lean to the right in degrees: what a scripted drive turns
    // and how much the body rolls in a corner.
    registerKey("vehicleHeading", [](VehicleData& v, nlohmann::json& out) {
        const engine::Vec3 f = v.node()->forward();
        // The range is -180 to 180, so a forward along -x reads -90, not 270, and a turn through
        // -z jumps in sign.
        out = std::atan2(f.x, f.z) * engine::kRad2Deg;
    });
    registerKey("vehicleRoll", [](VehicleData& v, nlohmann::json& out) {
        // Rounding can push a unit vector's component just past 1, where asin gives NaN; the clamp
        // prevents that. A right.y of -0.5 reads as a lean of 30 degrees.
        out = std::asin(std::clamp(-v.node()->right().y, -1.0f, 1.0f)) * engine::kRad2Deg;
    });
    registerKey("speed", [](VehicleData& v, nlohmann::json& out) {
        out = v.VehicleController ? v.VehicleController->speed() : 0.0f;
    });
    registerKey("gear", [](VehicleData& v, nlohmann::json& out) {
        // Indexed by the enum's value, so the order must follow TransmissionGearSelector, and a
        // new position needs a name here.
        static const char* names[] = {"P", "D", "R"};
        // Without a gear box the key is still in the dump, as the null that indexing created.
        if (v.GearBox) out = names[static_cast<int>(v.GearBox->TransmissionGearSelector)];
    });
    registerKey("durability", [](VehicleData& v, nlohmann::json& out) {
        // Percent with one decimal, as the driving screen shows it.
        if (v.VehicleImpact) out = std::round(v.VehicleImpact->CurSurplusDruablePercent() * 1000.0f) / 10.0f;
    });
    // Which vehicle is driven and the tuning its levels gave it.
    registerKey("vehicle", [](VehicleData& v, nlohmann::json& out) {
        // The double braces make an object with one pair, to which the tuning keys can then be
        // added.
        out = {{"id", v.VehicleId()}};
        if (v.VehicleController) {
            const engine::VehicleTuning& t = v.VehicleController->tuning();
            out["driveForce"] = t.maxDriveForce;
            out["tireFriction"] = t.tireFriction;
        }
    });
    registerKey("brokenDown", [](VehicleData& v, nlohmann::json& out) {
        if (v.VehicleImpact) out = v.VehicleImpact->IsBreakDown();
    });
    return true;
}();
}  // namespace
