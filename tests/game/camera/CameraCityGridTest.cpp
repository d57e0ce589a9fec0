// CameraCityGridTest.cpp -- the ambulance drives every street of the city once, each with a turn at its far end,
// and the chase camera is never inside a building, the city wall or the ground in any frame.
#include <cstdio>
#include <vector>

#include "engine/assets/PrefabJson.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/config/ContentManager.h"
#include "game/config/UtilsTools.h"
#include "game/config/VehicleContent.h"
#include "game/core/GameLayers.h"
#include "game/world/RoadGrid.h"
#include "tests/TestWorld.h"
#include "tests/game/world/PathDriver.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {
struct Solid {
    Node* node;
    Vec3 centre, half;
};

class CameraCityGridTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto scene = engine::LoadPrefab("Scenes/City");
        ASSERT_TRUE(scene);
        std::vector<engine::BoxCollider*> boxes;
        for (auto& root : scene->root["roots"])
            if (root.value("name", "") != "CityStartIn") {
                std::vector<engine::BoxCollider*> more;
                engine::InstantiateJson(root, nullptr, "Scenes/City")->GetComponentsInChildren<engine::BoxCollider>(more, true);
                boxes.insert(boxes.end(), more.begin(), more.end());
            }
        const uint32_t mask = engine::Layers::Mask(GameLayers::Building) | engine::Layers::Mask(GameLayers::Ground);
        for (auto* b : boxes)
            if (!b->isTrigger() && (mask & engine::Layers::Mask(b->node()->layer())))
                solids.push_back({b->node(), b->center(), b->size() * 0.5f});
    }
    // The solid the point lies in (deeper than a centimetre), if any.
    const Solid* Inside(const Vec3& p) const {
        for (const Solid& s : solids) {
            const Vec3 l = s.node->InverseTransformPoint(p) - s.centre;
            const Vec3 scale = s.node->lossyScale();
            if (std::fabs(l.x) * scale.x < s.half.x * scale.x - 0.01f && std::fabs(l.y) * scale.y < s.half.y * scale.y - 0.01f &&
                std::fabs(l.z) * scale.z < s.half.z * scale.z - 0.01f)
                return &s;
        }
        return nullptr;
    }
    std::vector<Solid> solids;
};

// Every road once in its right-hand lane, end to end, then a turn at the last crossing (away from the wall).
std::vector<std::vector<Vec2>> EveryStreet(const RoadGrid& g) {
    const float lane = g.roadWidth / 4, end = g.extentMax - 12;
    std::vector<std::vector<Vec2>> paths;
    const float zLast = g.roadsZ.back(), xLast = g.roadsX.back();
    for (float x : g.roadsX) {  // northwards: the right-hand lane is east of the centre line
        const bool right = x != xLast;
        const float turnZ = zLast + (right ? -lane : lane);
        paths.push_back({{x + lane, -end}, {x + lane, zLast - 14}, {x + (right ? 14.0f : -14.0f), turnZ},
                         {x + (right ? 70.0f : -70.0f), turnZ}});
    }
    for (float z : g.roadsZ) {  // eastwards: the right-hand lane is south of the centre line
        const bool right = z != g.roadsZ.front();
        const float turnX = xLast + (right ? -lane : lane);
        paths.push_back({{-end, z - lane}, {xLast - 14, z - lane}, {turnX, z + (right ? -14.0f : 14.0f)},
                         {turnX, z + (right ? -70.0f : 70.0f)}});
    }
    return paths;
}
}  // namespace

TEST_F(CameraCityGridTest, NeverInsideABuildingTheWallOrTheGroundOnAnyStreet) {
    ASSERT_GT(solids.size(), 600u);
    const VehicleContent& content = UtilsTools::FindVehicleContent(1001);
    auto prefab = engine::LoadPrefab(content.PrefabPath);
    Node* rigNode = engine::Instantiate(*engine::LoadPrefab("Camera/CameraDriveFollow"));
    CameraFollowDrive* chase = CameraFollowDrive::BuildBind(*rigNode);
    const auto paths = EveryStreet(RoadGrid::Get());
    ASSERT_EQ(paths.size(), 16u);
    int frames = 0, inside = 0;
    for (const auto& path : paths) {
        const Vec2 a = path[0], b = path[1];
        Node* vehicle = engine::Instantiate(*prefab, nullptr, {a.x, 0.3f, a.y},
                                            engine::Quat::LookRotation(Vec3(b.x - a.x, 0, b.y - a.y), Vec3::up()));
        auto* controller = vehicle->GetComponent<engine::VehicleController>();
        chase->ChangeTarget(controller, UtilsTools::FindCameraViewConfigContent(content.CameraConfigId));
        const PathDriver driver(path);
        float length = 0;
        for (size_t i = 0; i + 1 < path.size(); ++i) length += (path[i + 1] - path[i]).Length();
        for (int f = 0; f < 60 * 90; ++f) {
            driver.Drive(*controller);
            Step();
            ++frames;
            const Vec3 cam = chase->Camera()->node()->position();
            if (const Solid* s = Inside(cam)) {
                if (inside++ < 5)
                    ADD_FAILURE() << "camera at (" << cam.x << ", " << cam.y << ", " << cam.z << ") inside " << s->node->Path()
                                  << ", street from (" << a.x << ", " << a.y << ")";
            }
            const Vec3 p = vehicle->position();
            if (driver.Progress({p.x, p.z}) > length - 3) break;
        }
        const Vec3 p = vehicle->position();
        EXPECT_GT(driver.Progress({p.x, p.z}), length - 3) << "the drive from (" << a.x << ", " << a.y << ") stopped short";
        engine::Destroy(vehicle);
        Step();
    }
    EXPECT_EQ(inside, 0);
    std::printf("%d frames over 16 streets, camera inside a solid in %d\n", frames, inside);
}
