// VehiclePartsTest.cpp -- the deformation part (dents, limits, exact repair) and the engine-audio part.
#include "engine/assets/Prefab.h"
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleDeformation.h"
#include "engine/render/MeshRenderer.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Damages a prefab car's body mesh and listens to its sounds. SetUp keeps a copy of the undamaged
// vertex positions, and the deformation tests compare the mesh with it. Dents come either from
// direct calls to Dent or from real collisions with the wall that DriveIntoWall puts in the car's
// way. The audio tests read the state of the sources that the audio part hands out.
const char* kCar = R"({
  "name": "Car",
  "components": [
    { "type": "Rigidbody", "mass": 1500, "centerOfMass": [0, 0.45, 0] },
    { "type": "BoxCollider", "center": [0, 1.2, 0], "size": [2, 1.6, 5] },
    { "type": "VehicleController",
      "wheels": [ { "position": [-0.85, 0.5, 1.6], "steer": true }, { "position": [0.85, 0.5, 1.6], "steer": true },
                  { "position": [-0.85, 0.5, -1.6], "drive": true }, { "position": [0.85, 0.5, -1.6], "drive": true } ] },
    { "type": "VehicleDeformation", "meshes": ["Body"] },
    { "type": "VehicleAudio", "engineClip": "Sound/Vehicle/Engine", "tyreClip": "Sound/Vehicle/Tyre",
      "impactClip": "Sound/Vehicle/Impact" } ],
  "children": [ { "name": "Body", "position": [0, 1.2, 0],
                  "components": [ { "type": "MeshRenderer", "mesh": { "shape": "box", "size": [2, 1.6, 5] } } ] } ]
})";

class VehiclePartsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Node* ground = Node::Create("Ground");
        ground->SetLocalPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
        car = InstantiateJson(nlohmann::json::parse(kCar), nullptr, "test car");
        car->SetPosition({0, 0.1f, 0});
        body = car->Find("Body")->GetComponent<MeshRenderer>();
        // Copied into the fixture's own vector before anything can hit the car, so later dents in
        // the mesh leave it unchanged.
        original = body->sharedMesh()->positions;
        RunSeconds(1);
    }
    void DriveIntoWall(float seconds) {
        Node* wall = Node::Create("Wall");
        // The wall is 1 thick, so its near face is at z = 11.5. The car's box reaches z = 2.5,
        // which leaves a run-up of about 9 m.
        wall->SetLocalPosition({0, 1, 12});
        wall->AddComponent<BoxCollider>()->SetSize({10, 2, 1});
        // The throttle is not released on return, and the wall stays in the world.
        car->GetComponent<VehicleController>()->SetInputs(0, 1, 0, 0);
        RunSeconds(seconds);
    }
    Node* car = nullptr;
    MeshRenderer* body = nullptr;
    std::vector<Vec3> original;
};
}  // namespace

TEST_F(VehiclePartsTest, DentPushesNearbyVerticesWithinTheLimitAndQuickRepairRestoresExactly) {
    auto* def = car->GetComponent<VehicleDeformation>();
    // Half the box size [2, 1.6, 5] in the Body's own space, turned into a world point for Dent.
    const Vec3 corner = car->Find("Body")->TransformPoint({1, 0.8f, 2.5f});  // front right top corner
    def->Dent(corner, {0, 0, -1}, 0.1f);
    // The two hits ask for 0.6 together. kCar sets no limit, so the 0.3 is the part's default.
    def->Dent(corner, {0, 0, -1}, 0.5f);  // a second, harder hit: capped at maxDeformation 0.3 in all
    const auto& now = body->sharedMesh()->positions;
    ASSERT_EQ(now.size(), original.size());
    int moved = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        const float off = Vec3::Distance(now[i], original[i]);
        EXPECT_LE(off, 0.3f + 1e-4f);
        if (off > 0) {
            ++moved;
            EXPECT_LT(now[i].z, original[i].z);  // pushed back, as the hit pushed
        }
        if (original[i].z < 0) {
            // Exactly zero: vertices out of reach must not be touched at all, not just moved a
            // little.
            EXPECT_EQ(off, 0.0f) << "the rear is far from the hit";
        }
    }
    // Without this the loop would also pass if no vertex had moved.
    EXPECT_GT(moved, 0);
    EXPECT_EQ(def->impactCount(), 2);

    def->QuickRepair();
    // No tolerance: repair must bring back the very same floats, so pushing the dents back out by
    // arithmetic would not be enough.
    EXPECT_EQ(body->sharedMesh()->positions, original);
    EXPECT_EQ(def->impactCount(), 0);
}

TEST_F(VehiclePartsTest, HitsDentOnlyWhileTheDeformationPartIsEnabled) {
    auto* def = car->GetComponent<VehicleDeformation>();
    def->SetEnabled(false);
    DriveIntoWall(4);
    EXPECT_EQ(body->sharedMesh()->positions, original);

    def->SetEnabled(true);
    car->SetPosition({0, 0.1f, 0});
    // Clears the speed from the first crash. The throttle set in DriveIntoWall has to outlast this
    // call, since it is what drives the car into the same wall again.
    car->GetComponent<VehicleController>()->Stop();
    RunSeconds(4);
    // One, not two: the hit taken while the part was disabled must not be counted afterwards.
    EXPECT_EQ(def->impactCount(), 1);
    EXPECT_NE(body->sharedMesh()->positions, original);
}

TEST_F(VehiclePartsTest, EnginePitchFollowsSpeedAndTheSwitchMutesWithoutStopping) {
    auto* audio = car->GetComponent<VehicleAudio>();
    AudioSource* engine = audio->engineSource();
    // An assertion that ends the test, because the pointer is dereferenced right below.
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(engine->clip);
    EXPECT_TRUE(engine->isPlaying());
    // Taken while the car stands still, as the baseline for the pitch at speed.
    const float idle = engine->pitch;

    car->GetComponent<VehicleController>()->SetInputs(0, 1, 0, 0);
    RunSeconds(3);
    EXPECT_GT(engine->pitch, idle + 0.2f);

    audio->SetSoundSwitch(false);
    EXPECT_TRUE(engine->mute);
    EXPECT_TRUE(audio->tyreSource()->mute);
    // Muting leaves the source running, whereas disabling the part further down stops it.
    EXPECT_TRUE(engine->isPlaying());
    audio->SetSoundSwitch(true);
    EXPECT_FALSE(engine->mute);

    audio->SetEnabled(false);
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_FALSE(audio->tyreSource()->isPlaying());
    audio->SetEnabled(true);
    EXPECT_TRUE(engine->isPlaying());
}

namespace {
// Looks at the impact player right after the audio part has heard the hit.
class ImpactWatch : public Component {
public:
    // Must be set before the first collision, since the handler dereferences it unchecked.
    AudioSource* impact = nullptr;
    std::vector<bool> playingAtHit;
    void OnCollisionEnter(const Collision&) override { playingAtHit.push_back(impact->isPlaying()); }
};
}  // namespace

TEST_F(VehiclePartsTest, HardHitPlaysTheImpactSound) {
    auto* audio = car->GetComponent<VehicleAudio>();
    // Added after the prefab's own parts; the check relies on the audio part getting the collision
    // first.
    auto* watch = car->AddComponent<ImpactWatch>();
    watch->impact = audio->impactSource();
    EXPECT_FALSE(watch->impact->isPlaying());
    DriveIntoWall(3.5f);
    // Exactly one entry: a second collision, or a hit with the sound not yet playing, fails here.
    EXPECT_EQ(watch->playingAtHit, std::vector<bool>{true});
    EXPECT_GT(watch->impact->volume, 0.0f);
}
