// CameraCityGridTest.cpp -- the ambulance drives every street of the city once, each with a turn at its far end,
// and the chase camera is never inside a building, the city wall or the ground in any frame, nor is the minimap's
// 3D camera, which always sees the vehicle over the buildings; and through the
// narrowest gap between buildings it stays out of the walls and keeps the whole vehicle in view.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/assets/PrefabJson.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/config/ContentManager.h"
#include "game/config/UtilsTools.h"
#include "game/config/VehicleContent.h"
#include "game/core/GameLayers.h"
#include "game/map/CameraMapFollow.h"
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

namespace {
// The narrowest passage between two buildings that a vehicle of that width fits through with nothing standing in
// it: its two ends on the centre line, along the passage.
struct Gap {
    float width = 1e9f;
    Vec2 from, to;
};
Gap NarrowestGap(const std::vector<Solid>& solids, float vehicleWidth) {
    struct Box {
        float x0, x1, z0, z1;
    };
    std::vector<Box> boxes;
    for (const Solid& s : solids) {
        const Vec3 c = s.node->TransformPoint(s.centre), h = Vec3::Scale(s.half, s.node->lossyScale());
        if (c.y + h.y < 0.5f) continue;  // the ground, pads and kerbs a wheel rolls over
        boxes.push_back({c.x - h.x, c.x + h.x, c.z - h.z, c.z + h.z});
    }
    auto clear = [&](const Box& r, size_t a, size_t b) {
        for (size_t k = 0; k < boxes.size(); ++k)
            if (k != a && k != b && boxes[k].x0 < r.x1 && boxes[k].x1 > r.x0 && boxes[k].z0 < r.z1 && boxes[k].z1 > r.z0)
                return false;
        return true;
    };
    Gap best;
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = 0; b < boxes.size(); ++b) {
            const Box &p = boxes[a], &q = boxes[b];
            const float alongZ = std::min(p.z1, q.z1) - std::max(p.z0, q.z0);  // side by side in x
            const float alongX = std::min(p.x1, q.x1) - std::max(p.x0, q.x0);  // one north of the other
            if (alongZ > 3 && q.x0 - p.x1 > vehicleWidth && q.x0 - p.x1 < best.width &&
                clear({p.x1, q.x0, std::max(p.z0, q.z0), std::min(p.z1, q.z1)}, a, b)) {
                const float x = (p.x1 + q.x0) / 2;
                best = {q.x0 - p.x1, {x, std::max(p.z0, q.z0)}, {x, std::min(p.z1, q.z1)}};
            }
            if (alongX > 3 && q.z0 - p.z1 > vehicleWidth && q.z0 - p.z1 < best.width &&
                clear({std::max(p.x0, q.x0), std::min(p.x1, q.x1), p.z1, q.z0}, a, b)) {
                const float z = (p.z1 + q.z0) / 2;
                best = {q.z0 - p.z1, {std::max(p.x0, q.x0), z}, {std::min(p.x1, q.x1), z}};
            }
        }
    return best;
}
}  // namespace

TEST_F(CameraCityGridTest, NeverInsideABuildingTheWallOrTheGroundOnAnyStreet) {
    ASSERT_GT(solids.size(), 600u);
    const VehicleContent& content = UtilsTools::FindVehicleContent(1001);
    auto prefab = engine::LoadPrefab(content.PrefabPath);
    Node* rigNode = engine::Instantiate(*engine::LoadPrefab("Camera/CameraDriveFollow"));
    CameraFollowDrive* chase = CameraFollowDrive::BuildBind(*rigNode);
    // The minimap's 3D view rides along: from up high a tower may stand between it and the vehicle.
    Node* mapRoot = engine::Instantiate(*engine::LoadPrefab("Camera/CameraMap"));
    CameraMapFollow* map = CameraMapFollow::BuildBind(*mapRoot->Find("CameraMapFollow"));
    map->SetVisble(true);
    const uint32_t walls = engine::Layers::Mask(GameLayers::Building);
    const auto paths = EveryStreet(RoadGrid::Get());
    ASSERT_EQ(paths.size(), 16u);
    int frames = 0, inside = 0, mapInside = 0, mapHidden = 0;
    for (const auto& path : paths) {
        const Vec2 a = path[0], b = path[1];
        Node* vehicle = engine::Instantiate(*prefab, nullptr, {a.x, 0.3f, a.y},
                                            engine::Quat::LookRotation(Vec3(b.x - a.x, 0, b.y - a.y), Vec3::up()));
        auto* controller = vehicle->GetComponent<engine::VehicleController>();
        chase->ChangeTarget(controller, UtilsTools::FindCameraViewConfigContent(content.CameraConfigId));
        map->SetFollowTarget(vehicle);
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
            const Vec3 mapCam = map->Camera()->node()->position();
            if (const Solid* s = Inside(mapCam); s && mapInside++ < 5)
                ADD_FAILURE() << "minimap camera at (" << mapCam.x << ", " << mapCam.y << ", " << mapCam.z << ") inside "
                              << s->node->Path();
            // The vehicle's roof seen from the minimap camera, with no facade in between.
            const Vec3 roof = vehicle->position() + Vec3::up() * 2.5f, ray = roof - mapCam;
            if (engine::Physics::Raycast(mapCam, ray.Normalized(), ray.Length(), walls, false) && mapHidden++ < 5)
                ADD_FAILURE() << "minimap camera at (" << mapCam.x << ", " << mapCam.y << ", " << mapCam.z
                              << ") sees a building in front of the vehicle";
            const Vec3 p = vehicle->position();
            if (driver.Progress({p.x, p.z}) > length - 3) break;
        }
        const Vec3 p = vehicle->position();
        EXPECT_GT(driver.Progress({p.x, p.z}), length - 3) << "the drive from (" << a.x << ", " << a.y << ") stopped short";
        engine::Destroy(vehicle);
        Step();
    }
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(mapInside, 0);
    EXPECT_EQ(mapHidden, 0);
    std::printf("%d frames over 16 streets, camera inside a solid in %d; the minimap's 3D camera inside one in %d, "
                "a building hiding the vehicle from it in %d\n",
                frames, inside, mapInside, mapHidden);
}

TEST_F(CameraCityGridTest, ThroughTheNarrowestGapTheCameraStaysOutOfTheWallsAndSeesTheWholeVehicle) {
    const VehicleContent& content = UtilsTools::FindVehicleContent(1001);
    Node* rigNode = engine::Instantiate(*engine::LoadPrefab("Camera/CameraDriveFollow"));
    CameraFollowDrive* chase = CameraFollowDrive::BuildBind(*rigNode);
    Node* vehicle = engine::Instantiate(*engine::LoadPrefab(content.PrefabPath));
    // The body's box: its width sets which gaps it fits through, its corners must all stay in view.
    const auto* body = vehicle->Find("Collider")->GetComponent<engine::BoxCollider>();
    const Vec3 half = body->size() * 0.5f;
    const Gap gap = NarrowestGap(solids, body->size().x + 0.6f);
    ASSERT_LT(gap.width, 20.0f) << "no passage narrower than a street";
    std::printf("narrowest gap %.2f m wide, from (%.1f, %.1f) to (%.1f, %.1f)\n", gap.width, gap.from.x, gap.from.y,
                gap.to.x, gap.to.y);
    // From 12 m before the gap to 12 m past it, along its centre line.
    const Vec2 dir = (gap.to - gap.from) * (1 / (gap.to - gap.from).Length());
    const Vec2 start = gap.from - dir * 12, end = gap.to + dir * 12;
    vehicle->SetPositionAndRotation({start.x, 0.3f, start.y}, engine::Quat::LookRotation(Vec3(dir.x, 0, dir.y), Vec3::up()));
    auto* controller = vehicle->GetComponent<engine::VehicleController>();
    chase->ChangeTarget(controller, UtilsTools::FindCameraViewConfigContent(content.CameraConfigId));
    const PathDriver driver({start, end});
    const float length = (end - start).Length();
    const uint32_t walls = engine::Layers::Mask(GameLayers::Building);
    int frames = 0, inside = 0, hidden = 0;
    for (; frames < 60 * 30; ++frames) {
        driver.Drive(*controller, 4);
        Step();
        const engine::Camera& camera = *chase->Camera();
        const Vec3 cam = camera.node()->position();
        if (const Solid* s = Inside(cam); s && inside++ < 3)
            ADD_FAILURE() << "camera at (" << cam.x << ", " << cam.y << ", " << cam.z << ") inside " << s->node->Path();
        // Every corner of the body on the screen, with no wall between it and the camera.
        for (int k = 0; k < 8; ++k) {
            const Vec3 local = body->center() + Vec3(k & 1 ? half.x : -half.x, k & 2 ? half.y : -half.y, k & 4 ? half.z : -half.z);
            const Vec3 corner = body->node()->TransformPoint(local);
            const Vec3 view = camera.WorldToViewportPoint(corner), ray = corner - cam;
            const bool onScreen = view.z > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
            const bool blocked = engine::Physics::Raycast(cam, ray.Normalized(), ray.Length() - 0.05f, walls, false).has_value();
            if ((!onScreen || blocked) && hidden++ < 3)
                ADD_FAILURE() << "frame " << frames << ": corner " << k << (onScreen ? " behind a wall" : " off the screen");
        }
        const Vec3 p = vehicle->position();
        if (driver.Progress({p.x, p.z}) > length - 3) break;
    }
    const Vec3 p = vehicle->position();
    EXPECT_GT(driver.Progress({p.x, p.z}), length - 3) << "the drive through the gap stopped short";
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(hidden, 0);
    std::printf("%d frames through the gap: camera inside a solid in %d, a corner of the vehicle hidden %d times\n",
                frames, inside, hidden);
}
