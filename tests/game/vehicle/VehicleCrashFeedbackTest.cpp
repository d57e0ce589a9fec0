// VehicleCrashFeedbackTest.cpp -- the driven ambulance, worn to nothing, hits a wall at an angle: sparks and smoke
// at the contact, a loud knock, the chase camera shakes, the body (not the wheels) is dented, and once it has stopped the camera
// comes round behind it, outside the wall.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/camera/CameraManager.h"
#include "game/core/GameLayers.h"
#include "game/props/FxControlManager.h"
#include "game/props/FxObject.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleCrashFeedback.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "tests/game/controls/DriveWorld.h"

using engine::Node;
using engine::Vec3;

namespace {
// The largest distance any vertex of the renderer's mesh has moved from where it was.
float MostMoved(const engine::MeshRenderer& r, const std::vector<Vec3>& before) {
    float most = 0;
    const auto& now = r.sharedMesh()->positions;
    for (size_t i = 0; i < now.size(); ++i) most = std::max(most, Vec3::Distance(now[i], before[i]));
    return most;
}

// Where the newest playing fx of the id is, if one plays.
std::optional<Vec3> Playing(int fxId) {
    std::optional<Vec3> at;
    for (const auto& fx : FxControlManager::Instance()->FxObjects(fxId))
        if (fx->IsInUse()) at = fx->node()->position();
    return at;
}

class VehicleCrashFeedbackTest : public DriveWorld {};
}  // namespace

TEST_F(VehicleCrashFeedbackTest, AWornOutAmbulanceHitsAWallSparksSmokesShakesDentsItsBodyAndTheCameraComesBehind) {
    MakeCity({});
    Node* ground = Node::Create("Ground");
    ground->SetLayer(GameLayers::Ground);
    ground->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    // A building's wall across the road ahead, turned 30 degrees from square so the hit spins the vehicle.
    Node* wall = Node::Create("Building");
    wall->SetLayer(GameLayers::Building);
    wall->SetPosition({0, 5, 30});
    wall->SetEulerAngles({0, 30, 0});
    wall->AddComponent<engine::BoxCollider>()->SetSize({60, 10, 2});

    vm->CurVehicleData()->SetVisble(true);  // as the city start shows it
    Node* vehicle = Vehicle();
    vehicle->SetPositionAndRotation({0, 0.3f, 0}, engine::Quat::identity());
    vm->LaunchVehicle();  // the engine started, as the belt does
    vm->CurGearBox()->ChangeGearSelector(TransmissionGearSelector::D);
    VehicleImpact& impact = *vm->CurVehicleImpact();
    impact.CutDurable(impact.TotalDruable * 2);
    ASSERT_EQ(impact.CurSurplusDruablePercent(), 0.0f);
    RunSeconds(1);

    // Every mesh of the vehicle as it was: the body must be dented, the wheels and the rest untouched.
    std::vector<engine::MeshRenderer*> renderers;
    vehicle->Find("VehicleMesh")->GetComponentsInChildren<engine::MeshRenderer>(renderers, true);
    std::vector<std::vector<Vec3>> before;
    for (auto* r : renderers) before.push_back(r->sharedMesh()->positions);

    CameraFollowDrive& chase = *CameraManager::Instance()->CameraFollowDrive();
    auto& body = *vehicle->GetComponent<engine::Rigidbody>();
    body.SetVelocity(vehicle->forward() * (80 / 3.6f));
    // Two seconds: it reaches the wall after about one.
    // Two seconds: it reaches the wall after about one. Where each effect first shows, seen from the wall's face
    // and from the vehicle's centre at that moment.
    const engine::AudioSource& knock = *vehicle->GetComponent<engine::VehicleAudio>()->impactSource();
    float shake = 0, loudness = 0;
    std::optional<Vec3> sparks, smoke;
    Vec3 vehicleAtSparks;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        shake = std::max(shake, chase.ShakeStrength());
        if (knock.isPlaying()) loudness = std::max(loudness, knock.volume);
        if (!sparks && (sparks = Playing(VehicleCrashFeedback::FX_SPARKS))) vehicleAtSparks = body.worldCenterOfMass();
        if (!smoke) smoke = Playing(VehicleCrashFeedback::FX_SMOKE);
    }
    ASSERT_TRUE(sparks) << "no sparks";
    ASSERT_TRUE(smoke) << "a hit at 80 km/h smokes";
    const float sparksOffFace = std::fabs(std::fabs(wall->InverseTransformPoint(*sparks).z) - 1);
    EXPECT_LT(sparksOffFace, 0.5f) << "sparks where the body meets the wall";
    EXPECT_LT(Vec3::Distance(*sparks, vehicleAtSparks), 3.5f);
    EXPECT_GT(sparks->y, 0.3f);
    EXPECT_LT(sparks->y, 2.3f) << "on the body, not above it";
    EXPECT_LT(Vec3::Distance(*smoke, *sparks), 0.01f);
    EXPECT_GT(shake, 0.3f);
    EXPECT_GT(loudness, 0.4f) << "a hard knock";

    float bodyDent = 0, elsewhere = 0;
    std::string moved;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const float m = MostMoved(*renderers[i], before[i]);
        if (renderers[i]->node()->name() == "Body")
            bodyDent = m;
        else if (m > 0) {
            elsewhere = std::max(elsewhere, m);
            moved += renderers[i]->node()->name() + " ";
        }
    }
    EXPECT_GT(bodyDent, 0.05f) << "a dent a player sees";
    EXPECT_EQ(elsewhere, 0.0f) << "dented: " << moved;
    EXPECT_EQ(impact.SurplusDruable, 0.0f);

    // Spun off the wall, the player stops in P: within a few seconds the camera stands behind the nose, not in the
    // wall.
    vm->CurGearBox()->ChangeGearSelector(TransmissionGearSelector::P);
    RunSeconds(5);
    const float yawAfter = vehicle->eulerAngles().y;
    const engine::Camera& camera = *chase.Camera();
    const Vec3 cam = camera.node()->position(), back = cam - vehicle->position();
    EXPECT_LT(body.velocity().Length(), 0.3f);
    EXPECT_GT(Vec3::Dot(chase.node()->forward(), vehicle->forward()), 0.97f);
    EXPECT_LT(Vec3::Dot(Vec3(back.x, 0, back.z).Normalized(), vehicle->forward()), -0.9f) << "behind, not beside";
    const Vec3 inWall = wall->InverseTransformPoint(cam);
    EXPECT_FALSE(std::fabs(inWall.x) < 30 && std::fabs(inWall.y) < 5 && std::fabs(inWall.z) < 1) << "camera in the wall";
    const Vec3 view = camera.WorldToViewportPoint(vehicle->position() + Vec3(0, 1, 0));
    EXPECT_TRUE(view.z > 0 && view.x > 0.2f && view.x < 0.8f && view.y > 0.1f && view.y < 0.9f);
    std::printf("80 km/h into a wall at 30 degrees, durability 0 %%: sparks %.2f m off the wall's "
                "face at %.2f m high, shake %.2f, knock volume %.2f, body dent %.3f m, other meshes %.3f m; heading after %.1f deg\n",
                sparksOffFace, sparks->y, shake, loudness, bodyDent, elsewhere, yawAfter);
}
