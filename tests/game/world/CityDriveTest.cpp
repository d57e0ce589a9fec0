// CityDriveTest.cpp -- every vehicle of the table drives 200 m along city roads, round a corner, without leaving
// the carriageway or rolling.
#include <cmath>
#include <vector>

#include "engine/assets/PrefabJson.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/VehicleController.h"
#include "game/config/ContentManager.h"
#include "game/props/BaseImpactItem.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/world/RoadGrid.h"
#include "tests/TestWorld.h"
#include "tests/game/world/PathDriver.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;


// The city's geometry and colliders as the scene builds them; the start-up node (managers, markers) stays out.
class CityDriveTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto scene = engine::LoadPrefab("Scenes/City");
        ASSERT_TRUE(scene);
        for (auto& root : scene->root["roots"])
            if (root.value("name", "") != "CityStartIn") engine::InstantiateJson(root, nullptr, "Scenes/City");
    }
};

TEST_F(CityDriveTest, EveryVehicleDrives200MetresAlongTheRoadsAndRoundACornerUprightAndOnThem) {
    const RoadGrid& grid = RoadGrid::Get();
    const float lane = grid.roadWidth / 4;
    // North up the avenue at x = 45 through two crossings, right at z = -120, then east along that road; the
    // turn swings wide into the crossing, as a long vehicle must.
    const PathDriver driver({{45 + lane, -250}, {45 + lane, -132}, {46.5f, -121}, {58, -120 - lane}, {130, -120 - lane}});
    int driven = 0;
    for (auto& content : ContentManager::Instance().DicVehicleContents()) {
        SCOPED_TRACE(content.PrefabPath);
        auto prefab = engine::LoadPrefab(content.PrefabPath);
        ASSERT_TRUE(prefab);
        Node* vehicle = engine::Instantiate(*prefab, nullptr, {45 + lane, 0.3f, -250}, engine::Quat::identity());
        auto* controller = vehicle->GetComponent<engine::VehicleController>();
        ASSERT_NE(controller, nullptr);
        Node* body = vehicle->Find("Collider");
        ASSERT_NE(body, nullptr);
        const Vec3 half = body->GetComponent<engine::BoxCollider>()->size() * 0.5f;
        float lowestUp = 1, covered = 0;
        int offRoad = 0, frames = 0;
        while (covered < 200 && frames < 60 * 45) {
            driver.Drive(*controller);
            Step();
            ++frames;
            const Vec3 p = vehicle->position();
            covered = driver.Progress({p.x, p.z});
            // the whole body stays on the carriageway: test the four corners of its footprint
            for (float sx : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    Vec3 c = vehicle->TransformPoint({sx * half.x, 0, sz * half.z});
                    if (!grid.IsOnRoad(c.x, c.z)) ++offRoad;
                }
            lowestUp = std::min(lowestUp, vehicle->up().y);
        }
        EXPECT_GE(covered, 200) << "did not cover 200 m in 45 s";
        EXPECT_EQ(offRoad, 0) << "left the carriageway";
        EXPECT_GT(lowestUp, 0.95f) << "rolled or pitched over";
        EXPECT_LT(vehicle->position().y, 1.0f) << "left the ground";
        engine::Destroy(vehicle);
        Step();
        ++driven;
    }
    EXPECT_EQ(driven, 5);
}

// The ambulance at speed knocks over one item of each kind: held ones break loose, loose ones are thrown.
TEST_F(CityDriveTest, TheAmbulanceKnocksOverOneStreetItemOfEachKind) {
    const float laneX = 45 + RoadGrid::Get().roadWidth / 4;
    const PathDriver driver({{laneX, -280}, {laneX, 280}});
    auto prefab = engine::LoadPrefab(ContentManager::Instance().DicVehicleContents().Find(1001)->PrefabPath);
    auto& log = CaptureLog();
    for (const char* kind : {"AdBox", "Bench", "FireHydrant", "MetalBarrier", "TrashBin", "Mailbox", "Garbage"}) {
        SCOPED_TRACE(kind);
        Node* vehicle = engine::Instantiate(*prefab, nullptr, {laneX, 0.3f, -280}, engine::Quat::identity());
        // prepared for driving as the vehicle manager prepares the current vehicle
        auto* data = vehicle->GetComponent<VehicleData>();
        data->Init(1001);
        data->InitSettingVehicle(VehicleDataType::ForDrive);
        data->VehicleImpact->LoadDurableInfo();
        data->VehicleImpact->OpenImpact();
        auto* controller = vehicle->GetComponent<engine::VehicleController>();
        // across the lane in the road, far enough ahead to be hit at speed
        Node* item = engine::Instantiate(*engine::LoadPrefab(std::string("Prop/Street/") + kind), nullptr,
                                         {laneX, 0, -140}, engine::Quat::Euler(0, 90, 0));
        auto* impact = item->GetComponent<BaseImpactItem>();
        ASSERT_NE(impact, nullptr);
        const Vec3 start = item->position();
        for (int f = 0; f < 60 * 20 && vehicle->position().z < -120; ++f) {
            driver.Drive(*controller, 24);
            Step();
        }
        const Vec3 moved = item->position() - start;
        EXPECT_GT(moved.Length(), 0.5f) << "not moved";
        EXPECT_FALSE(impact->CurRigidbody->isKinematic()) << "still held";
        EXPECT_LT(data->VehicleImpact->SurplusDruable, data->VehicleImpact->TotalDruable) << "the hit cost nothing";
        engine::Destroy(vehicle);
        engine::Destroy(item);
        Step();
    }
    // the hydrant's water effect and every hit ran without an error
    for (auto& line : log) EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
}

// The street furniture as the city places it: after settling, every item still stands on its sidewalk.
TEST_F(CityDriveTest, StreetItemsSettleOnTheirSidewalks) {
    auto scene = engine::LoadPrefab("Scenes/City");
    const nlohmann::json* items = nullptr;
    for (auto& root : scene->root["roots"])
        if (root.value("name", "") == "CityStartIn")
            for (auto& c : root["children"])
                if (c.value("name", "") == "CityConfig")
                    for (auto& g : c["children"])
                        if (g.value("name", "") == "ImpactItem") items = &g;
    ASSERT_NE(items, nullptr);
    Node* group = engine::InstantiateJson(*items, nullptr, "Scenes/City");
    std::vector<BaseImpactItem*> all;
    group->GetComponentsInChildren<BaseImpactItem>(all);
    ASSERT_GE(all.size(), 150u);
    RunSeconds(3);
    const float kerb = 0.15f;
    int sunk = 0, tipped = 0;
    for (auto* item : all) {
        const Vec3 p = item->node()->position();
        sunk += std::fabs(p.y - kerb) > 0.05f;
        tipped += item->node()->up().y < 0.95f;
    }
    EXPECT_EQ(sunk, 0) << "items off their sidewalk's height";
    EXPECT_EQ(tipped, 0) << "items fell over on their own";
}
