// VehicleDataTest.cpp -- preparing a vehicle for driving or the showroom, tuning by level, gears, lights, skin,
// siren and engine sound under the sound switch, and the dump keys.
#include "engine/audio/AudioSource.h"
#include "engine/core/DebugState.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameLayers.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/vehicle/AmbulanceAudioController.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleLight.h"
#include "game/vehicle/VehicleSkin.h"
#include "tests/game/vehicle/VehicleFixture.h"

using GameLayers::DriveVehicle;
using GameLayers::ExhibitionVehicle;
using GameLayers::MiniMap;

namespace {
// Builds real ambulances from the prefab and checks what each preparation leaves behind: parts,
// layers, tuning, gear, lights, sounds and dump keys. Ambulance() stops after Init(1001), so a
// test that depends on a driving or showroom state has to call InitSettingVehicle itself. Drive(),
// from the base fixture, goes further and also applies tuning and loads durability.
class VehicleDataTest : public VehicleFixture {
protected:
    // The ambulance with a siren player beside its parts.
    VehicleData* Ambulance() {
        // The siren is a child added to the prefab here. It does not play on awake, so a siren
        // heard later was started by the controller, and it loops, so it keeps playing however
        // short the clip is.
        auto j = nlohmann::json::parse(R"({ "prefab": "Vehicle/Ambulance", "children": [ { "name": "Siren",
            "components": [ { "type": "AudioSource", "clip": "Sound/Vehicle/Siren", "loop": true,
                              "playOnAwake": false } ] } ] })");
        auto* v = engine::InstantiateJson(j, nullptr, "test ambulance")->GetComponent<VehicleData>();
        v->Init(1001);
        return v;
    }
    // Walks the tree depth first and stops at the first node on another layer. The skipped node
    // counts as a match together with its whole subtree, because the recursion never enters it; a
    // null skip would leave nothing out.
    static bool AllOnLayer(engine::Node* n, int layer, const engine::Node* skip) {
        if (n == skip) return true;
        if (n->layer() != layer) return false;
        for (size_t i = 0; i < n->childCount(); ++i)
            if (!AllOnLayer(n->child(i), layer, skip)) return false;
        return true;
    }
};
}  // namespace

// Runs after Init alone, so the parts must be found before any driving or showroom preparation.
TEST_F(VehicleDataTest, FindsItsPartsOnTheRootAndTheNamedChildren) {
    VehicleData* v = Ambulance();
    EXPECT_TRUE(v->VehicleController);
    EXPECT_TRUE(v->GearBox);
    EXPECT_TRUE(v->VehicleDamage);
    EXPECT_TRUE(v->VehicleImpact);
    EXPECT_TRUE(v->VehicleSkin);
    EXPECT_TRUE(v->VehicleLight);
    EXPECT_TRUE(v->AudioController);
    ASSERT_TRUE(v->VehicleTaskCollider);
    EXPECT_EQ(v->VehicleTaskCollider->node()->name(), "TaskTrigger");
    EXPECT_TRUE(v->VehicleTaskCollider->isTrigger());
    ASSERT_TRUE(v->MiniMapIcon);
    EXPECT_EQ(v->MiniMapIcon->name(), "MapIcon_Vehicle");
    EXPECT_EQ(v->ArrowOffset, (engine::Vec3{0, 3.1f, 0}));
    EXPECT_EQ(v->VehicleObj(), v->node());
}

TEST_F(VehicleDataTest, DrivingAndShowroomPreparationsSetLayersPartsAndTheMarker) {
    VehicleData* drive = Ambulance();
    drive->InitSettingVehicle(VehicleDataType::ForDrive);
    // The map marker sits inside the vehicle's tree but keeps its own layer, so it is left out of
    // the walk and checked separately, down to its first child.
    EXPECT_TRUE(AllOnLayer(drive->node(), DriveVehicle, drive->MiniMapIcon.get()));
    EXPECT_EQ(drive->MiniMapIcon->layer(), MiniMap);
    EXPECT_EQ(drive->MiniMapIcon->child(0)->layer(), MiniMap);
    EXPECT_TRUE(drive->VehicleImpact->enabled());
    EXPECT_TRUE(drive->VehicleDamage->enabled());
    EXPECT_TRUE(drive->MiniMapIcon->activeSelf());
    EXPECT_EQ(VehicleData::Current(), drive);

    VehicleData* show = Ambulance();
    show->InitSettingVehicle(VehicleDataType::ForExhibition);
    EXPECT_TRUE(AllOnLayer(show->node(), ExhibitionVehicle, show->MiniMapIcon.get()));
    EXPECT_EQ(show->MiniMapIcon->layer(), MiniMap);
    EXPECT_FALSE(show->VehicleImpact->enabled());
    EXPECT_FALSE(show->VehicleDamage->enabled());
    EXPECT_FALSE(show->MiniMapIcon->activeSelf());
    // The showroom vehicle is prepared second, while the driven one still exists. Had its
    // preparation registered it as current, this pointer would now be show.
    EXPECT_EQ(VehicleData::Current(), drive) << "a showroom vehicle is never the driven one";

    // Both: the body skin from the record, lights off, engine and siren silent.
    for (VehicleData* v : {drive, show}) {
        EXPECT_EQ(v->VehicleSkin->BodyMat()->mainTexture,
                  engine::Resources::Load<engine::Texture2D>(UtilsTools::FindVehicleContent(1001).TexturePath));
        EXPECT_FALSE(v->VehicleLight->BrakeLight->activeSelf());
        EXPECT_FALSE(v->VehicleLight->AlarmLightAnim->isPlaying());
        EXPECT_FALSE(v->AudioController->VehicleAudio->enabled());
        EXPECT_FALSE(v->AudioController->AlarmSound.Source->isPlaying());
    }
}

// VehiclePropertyConfig takes the power level before the control level. Raising one of them to 3
// while the other stays at 0 shows which values each moves, and comparing the rest with the 0, 0
// base shows that they stay put.
TEST_F(VehicleDataTest, ControlLevelMovesFourTuningValuesAndPowerLevelTheOtherTwo) {
    const VehicleContent& c = UtilsTools::FindVehicleContent(1001);
    const engine::VehicleTuning base = VehiclePropertyConfig(c, 0, 0).NormalTuning();
    const engine::VehicleTuning control = VehiclePropertyConfig(c, 0, 3).NormalTuning();
    const engine::VehicleTuning power = VehiclePropertyConfig(c, 3, 0).NormalTuning();
    EXPECT_EQ(control.tireFriction, c.GetTireFirctionValue(3));
    EXPECT_EQ(control.antiRoll, c.GetAntiRollValue(3));
    EXPECT_EQ(control.maxBrakeForce, c.GetBrakeForceValue(3));
    EXPECT_EQ(control.brakeForceToMaxSlip, c.GetBrakeForceToMaxSlipValue(3));
    EXPECT_EQ(control.maxDriveForce, base.maxDriveForce);
    EXPECT_EQ(control.forceCurve, base.forceCurve);
    EXPECT_EQ(power.maxDriveForce, c.GetDriveForceValue(3));
    EXPECT_EQ(power.forceCurve, c.GetForceCurveValue(3));
    EXPECT_EQ(power.tireFriction, base.tireFriction);
    EXPECT_EQ(power.maxBrakeForce, base.maxBrakeForce);
    // Maxlv is the highest valid level; one past it throws rather than being clamped.
    EXPECT_THROW(VehiclePropertyConfig(c, 0, c.Maxlv + 1), engine::Error);
}

TEST_F(VehicleDataTest, GearBoxStartsInParkOnEveryEnableAndTakesAnySelection) {
    VehicleData* v = Ambulance();
    GearBox& g = *v->GearBox;
    EXPECT_EQ(g.Target.get(), v->VehicleController.get());
    EXPECT_EQ(g.TransmissionGearSelector, TransmissionGearSelector::P);
    // R goes straight to D, with no stop in P between them and no condition on speed or brake.
    g.ChangeGearSelector(TransmissionGearSelector::R);
    g.ChangeGearSelector(TransmissionGearSelector::D);
    EXPECT_EQ(g.TransmissionGearSelector, TransmissionGearSelector::D);
    // Hiding and showing the vehicle disables and enables its gear box, which puts the selector
    // back to P. A gear chosen before hiding is therefore lost.
    v->SetVisble(false);
    v->SetVisble(true);
    EXPECT_EQ(g.TransmissionGearSelector, TransmissionGearSelector::P);
}

TEST_F(VehicleDataTest, SirenLightsFlashWhileOpenAndGoDarkWhenClosed) {
    VehicleData* v = Ambulance();
    VehicleLight& l = *v->VehicleLight;
    l.OpenBrakeLight();
    EXPECT_TRUE(l.BrakeLight->activeSelf());
    l.CloseBrakeLight();
    EXPECT_FALSE(l.BrakeLight->activeSelf());

    l.OpenAlarmLight();
    EXPECT_TRUE(l.AlarmLightAnim->IsPlaying(VehicleLight::ANIM_NAME_ALARM));
    // The two lamps need not be lit in the same frame, so each flag gathers what was seen over 60
    // steps, one second of the animation.
    bool redSeen = false, blueSeen = false;
    for (int i = 0; i < 60; ++i) {
        Step();
        redSeen |= l.AlarmLightRed->activeSelf();
        blueSeen |= l.AlarmLightBlue->activeSelf();
    }
    EXPECT_TRUE(redSeen && blueSeen);
    l.CloseAlarmLight();
    // This step gives an animation that was still running the chance to switch a lamp back on,
    // which the checks below would catch.
    Step();
    EXPECT_FALSE(l.AlarmLightAnim->isPlaying());
    EXPECT_FALSE(l.AlarmLightRed->activeSelf());
    EXPECT_FALSE(l.AlarmLightBlue->activeSelf());
}

TEST_F(VehicleDataTest, SoundSwitchMutesTheRunningSirenAndTheEngineWithoutRestartingThem) {
    VehicleData* v = Ambulance();
    v->InitSettingVehicle(VehicleDataType::ForDrive);
    AmbulanceAudioController& a = *v->AudioController;
    a.PlayVehicleSound();
    a.PlayAlarmSound();
    engine::AudioSource& siren = *a.AlarmSound.Source;
    EXPECT_EQ(siren.volume, 0.3f);
    RunSeconds(1);
    // The play position is kept so that a restart can be told from a mute. It must be past 0.5 s,
    // since a siren restarted from 0 would otherwise pass the later comparison.
    const float t = siren.time();
    ASSERT_GT(t, 0.5f);

    PlayerPrefsTools::SetSoundSwitch(false);
    // Muting leaves the source playing. Stopping it instead would lose the position and fail the
    // isPlaying check.
    EXPECT_TRUE(siren.mute);
    EXPECT_TRUE(a.VehicleAudio->engineSource()->mute);
    EXPECT_TRUE(siren.isPlaying());
    PlayerPrefsTools::SetSoundSwitch(true);
    EXPECT_FALSE(siren.mute);
    EXPECT_FALSE(a.VehicleAudio->engineSource()->mute);
    EXPECT_TRUE(siren.isPlaying());
    EXPECT_GE(siren.time(), t) << "not restarted";

    a.StopVehicleSound();
    EXPECT_FALSE(a.VehicleAudio->engineSource()->isPlaying());
    a.StopAlarmSound();
    EXPECT_FALSE(siren.isPlaying());
}

TEST_F(VehicleDataTest, AShowroomVehicleStartsMutedWhenTheSwitchIsOffAndFollowsIt) {
    // The switch goes off before the vehicle exists, so no change event reaches it; the
    // preparation itself has to read the current setting.
    PlayerPrefsTools::SetSoundSwitch(false);
    VehicleData* show = Ambulance();
    show->InitSettingVehicle(VehicleDataType::ForExhibition);
    show->InitSettingVehicle(VehicleDataType::ForExhibition);  // prepared twice, still one listener
    EXPECT_TRUE(show->AudioController->AlarmSound.Source->mute);
    // A second preparation must not subscribe again, or the event would hold two entries for one
    // vehicle.
    EXPECT_EQ(PlayerPrefsTools::ChangeSoundSwitchEvent.size(), 1u);
    PlayerPrefsTools::SetSoundSwitch(true);
    EXPECT_FALSE(show->AudioController->AlarmSound.Source->mute);
    engine::Destroy(show->node());
    // The listener count is read a step after the destroy call, once the vehicle has been taken
    // down.
    Step();
    EXPECT_TRUE(PlayerPrefsTools::ChangeSoundSwitchEvent.empty()) << "stops listening with its vehicle";
}

TEST_F(VehicleDataTest, DumpReportsTheCurrentDrivenVehicle) {
    VehicleData* v = Drive(1001, {5, 0.3f, -7});
    v->VehicleController->SetInputs(0, 0, 0, 1);
    RunSeconds(1);
    nlohmann::json d = engine::DebugState::Dump();
    // An assertion, because indexing a missing key on this non-const json would insert a null and
    // the float conversion below would then throw.
    ASSERT_TRUE(d.contains("vehiclePos"));
    // x and z are compared with the spawn point; the height is left out because the vehicle
    // settles on its suspension.
    EXPECT_NEAR(d["vehiclePos"][0].get<float>(), 5.0f, 0.01f);
    EXPECT_NEAR(d["vehiclePos"][2].get<float>(), -7.0f, 0.01f);
    EXPECT_NEAR(d["speed"].get<float>(), 0.0f, 0.01f);
    EXPECT_EQ(d["gear"], "P");
    EXPECT_EQ(d["durability"].get<float>(), 100.0f);
    EXPECT_EQ(d["brokenDown"], false);
    // Cutting 0.256 of the total leaves 100 - 25.6 = 74.4 percent. The comparison below is exact,
    // so the dumped number must equal the float 74.4 and not merely come close.
    v->VehicleImpact->CutDurable(v->VehicleImpact->TotalDruable * 0.256f);  // 74.4 %
    EXPECT_EQ(engine::DebugState::Dump()["durability"].get<float>(), 74.4f);
    engine::Destroy(v->node());
    Step();
    // With the driven vehicle gone the key disappears, rather than keeping its last value.
    EXPECT_FALSE(engine::DebugState::Dump().contains("vehiclePos"));
}
