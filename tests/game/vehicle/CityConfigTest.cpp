// CityConfigTest.cpp -- the city configuration's authoring step, show positions and nearest rescue point.
#include "game/vehicle/CityConfig.h"

#include <algorithm>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/props/Bench.h"
#include "game/props/TrashBin.h"
#include "game/vehicle/VehicleShowPos.h"
#include "tests/TestWorld.h"

using engine::Node;
using engine::Quat;
using engine::Vec3;

namespace {
// Compares by component with a small tolerance, since poses that pass through rotations pick up
// float rounding.
void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}
}  // namespace

// Builds the node tree that CityConfig reads. Adding the component is what collects the markers,
// so every test places its nodes first and calls AddComponent<CityConfig> last; nodes moved after
// that show which values are read live and which were recorded.
class CityConfigTest : public TestWorld {
protected:
    // A configuration node with its three marker groups, built before the component so its Awake sees them.
    Node* root = nullptr;
    Node* showFather = nullptr;
    Node* rescueFather = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        root = Node::Create("CityConfig");
        showFather = Node::Create("VehicleShowPos", root);
        rescueFather = Node::Create("RescuePosFather", root);
    }
    VehicleShowPos* addShowPos(Node* parent, const std::string& name, Vec3 pos) {
        Node* n = Node::Create(name, parent);
        n->SetPosition(pos);
        // SetCameraPos takes its pose from this child; a marker without one makes it throw.
        Node::Create("CameraVehiclePos", n)->SetLocalPosition({-4, 2, 6});
        return n->AddComponent<VehicleShowPos>();
    }
    // The collider is in place before the item component is added. No Rigidbody is added here,
    // although the test reads CurRigidbody once authoring has run.
    template <class Kind>
    Node* addItem(Node* parent, const std::string& name, Vec3 pos) {
        Node* n = Node::Create(name, parent);
        n->SetPosition(pos);
        n->AddComponent<engine::BoxCollider>();
        n->AddComponent<Kind>();
        return n;
    }
    Node* addRescue(const std::string& name, Vec3 pos) {
        Node* n = Node::Create(name, rescueFather);
        n->SetPosition(pos);
        return n;
    }
};

TEST_F(CityConfigTest, AuthoringCollectsNestedShowPositionsAndDirectRescueChildrenWithLogLines) {
    // Capture has to start before the component is added, because the lines are logged during
    // AddComponent.
    auto& log = CaptureLog();
    addShowPos(showFather, "A", {0, 0, 0});
    // B sits one level deeper than A, so finding both shows that show positions are searched below
    // the direct children.
    addShowPos(Node::Create("Group", showFather), "B", {10, 0, 0});
    addRescue("R1", {1, 0, 0});
    Node* r2 = addRescue("R2", {2, 0, 0});
    Node::Create("Lane", r2);  // deeper nodes are not rescue points
    auto* config = root->AddComponent<CityConfig>();

    EXPECT_EQ(config->VehicleShowPoss.size(), 2u);
    ASSERT_EQ(config->RescuePosList.size(), 2u);
    EXPECT_EQ(config->RescuePosList[0]->name(), "R1");
    EXPECT_EQ(config->RescuePosList[1]->name(), "R2");
    std::vector<std::string> expected = {"[CityConfig] 加载车量展示点...", "[CityConfig] 加载车量展示点-完成",
                                         "[CityConfig] 加载并初始化冲撞物...", "[CityConfig] 加载并初始化冲撞物-完成",
                                         "[CityConfig] 加载并初始化救援停车点...",
                                         "[CityConfig] 加载并初始化救援停车点-完成"};
    // Only lines that begin with the tag are kept, so other systems may log in between, but the
    // order of the six still counts.
    std::vector<std::string> got;
    for (auto& l : log)
        if (l.rfind("[CityConfig]", 0) == 0) got.push_back(l);
    EXPECT_EQ(got, expected);
}

TEST_F(CityConfigTest, StreetItemsAreFoundAtAnyDepthAuthoredAndPutBackTogether) {
    Node* items = Node::Create("ImpactItem", root);
    // The bench is inside a subgroup and the bin directly under the group, which covers both
    // depths.
    Node* bench = addItem<Bench>(Node::Create("Bench", items), "Bench_001", {3, 0.15f, 4});
    Node* bin = addItem<TrashBin>(items, "TrashBin_001", {-3, 0.15f, 4});
    auto* config = root->AddComponent<CityConfig>();
    ASSERT_EQ(config->ImpactItems.size(), 2u);
    for (auto& item : config->ImpactItems) {
        EXPECT_TRUE(item->node()->CompareTag("ImpactItem"));
        EXPECT_EQ(item->CurRigidbody->mass(), item->Kind().Mass);  // the kind's row, set at authoring
    }
    // Both are moved after authoring, so RecoverImpactItem can only succeed from poses recorded
    // earlier.
    bench->SetPosition({8, 0, 9});
    bin->SetPosition({-8, 0, 9});
    config->RecoverImpactItem();
    expectNear(bench->position(), {3, 0.15f, 4});
    expectNear(bin->position(), {-3, 0.15f, 4});
}

TEST_F(CityConfigTest, RandomVehiclePosDrawsEveryPositionAndKeepsTheLastAsCurrent) {
    for (int i = 0; i < 4; ++i) addShowPos(showFather, "P" + std::to_string(i), {float(i), 0, 0});
    auto* config = root->AddComponent<CityConfig>();
    std::set<VehicleShowPos*> seen;
    // If the draw is even, the chance that 200 tries miss one of four positions is about 4 *
    // 0.75^200, too small to make the test flaky.
    for (int i = 0; i < 200; ++i) {
        VehicleShowPos* p = config->RandomVehiclePos();
        EXPECT_EQ(p, config->CurVehicleShowPos());
        seen.insert(p);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(CityConfigTest, RandomVehiclePosAwayFromAPointSkipsThePositionsNearItUnlessAllAre) {
    // The positions stand at x = 0, 20, 40 and 60.
    for (int i = 0; i < 4; ++i) addShowPos(showFather, "P" + std::to_string(i), {float(i) * 20, 0, 0});
    auto* config = root->AddComponent<CityConfig>();
    // First case: P1 is about 1.4 from the point, inside 5, while the next nearest, P2, is about
    // 19 away. Second: P1 and P2 are both 10 away, inside 12, and P0 and P3 are 30 away. Third:
    // even the farthest is 30 away, inside 100, so no position is clear and the draw falls back to
    // all four.
    struct Case {
        Vec3 point;
        float clearance;
        std::set<std::string> drawn;
    } cases[] = {
        {{21, 0, 1}, 5, {"P0", "P2", "P3"}},          // the one at hand is passed over
        {{30, 0, 0}, 12, {"P0", "P3"}},               // both neighbours of the point are
        {{30, 0, 0}, 100, {"P0", "P1", "P2", "P3"}},  // all near: any of them
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            VehicleShowPos* p = config->RandomVehiclePosAwayFrom(c.point, c.clearance);
            ASSERT_EQ(p, config->CurVehicleShowPos());
            seen.insert(p->node()->name());
        }
        // Equality of the sets checks both sides: no near position was drawn, and every permitted
        // one was.
        EXPECT_EQ(seen, c.drawn) << c.clearance;
    }
}

TEST_F(CityConfigTest, RandomVehiclePosWithoutPositionsIsAnError) {
    auto* config = root->AddComponent<CityConfig>();
    try {
        config->RandomVehiclePos();
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "VehicleShowPoss 为空");
    }
    // A failed draw must leave no current position behind.
    EXPECT_EQ(config->CurVehicleShowPos(), nullptr);
}

TEST_F(CityConfigTest, NearestRescuePointWinsAndTheFirstOfEquallyNearOnes) {
    addRescue("Far", {50, 0, 0});
    Node* tieA = addRescue("TieA", {0, 0, 10});
    addRescue("TieB", {0, 0, -10});
    // Distance from the vehicle at the origin is about 4.2, against 10 for each tie and 50 for
    // Far.
    Node* near = addRescue("Near", {3, 0, 3});
    auto* config = root->AddComponent<CityConfig>();
    Node* vehicle = Node::Create("Vehicle");
    EXPECT_EQ(config->FindNearlyRescuePos(vehicle), near);
    // Moved to 20 away after the component was added, so the search must read positions at the
    // time of the call. TieA and TieB are then equally near, and the one created first wins.
    near->SetPosition({0, 0, 20});
    EXPECT_EQ(config->FindNearlyRescuePos(vehicle), tieA);
}

TEST_F(CityConfigTest, WithoutRescuePointsTheVehicleIsLevelledWhereItStands) {
    auto& log = CaptureLog();
    auto* config = root->AddComponent<CityConfig>();
    Node* vehicle = Node::Create("Vehicle");
    vehicle->SetPosition({5, 1, 5});
    vehicle->SetRotation(Quat::Euler(30, 90, 40));  // tipped over, heading east
    // The vehicle itself comes back as the rescue point, so a caller still gets a usable node when
    // the list is empty.
    EXPECT_EQ(config->FindNearlyRescuePos(vehicle), vehicle);
    expectNear(vehicle->position(), {5, 1, 5});
    // Pitch and roll are gone but the 90 degree heading stays, which is why forward still points
    // along +x.
    expectNear(vehicle->up(), {0, 1, 0});
    EXPECT_GT(vehicle->forward().x, 0.99f);
    EXPECT_NE(std::find(log.begin(), log.end(), "[error] 救援点为空!取当前车辆位置"), log.end());
}

TEST_F(CityConfigTest, ShowPositionPlacesVehicleAndCameraAtTheMarkerPoses) {
    VehicleShowPos* p = addShowPos(showFather, "P", {10, 0.2, -5});
    // The marker is turned after its component was added, so both calls below must use its present
    // pose.
    p->node()->SetRotation(Quat::Euler(0, 90, 0));
    Node* vehicle = Node::Create("Vehicle");
    Node* camera = Node::Create("Camera");
    p->SetVehiclePos(vehicle);
    // A 90 degree yaw turns local z into world +x and local x into world -z, so (-4, 2, 6) becomes
    // (6, 2, 4); added to the marker at (10, 0.2, -5) that is (16, 2.2, -1).
    p->SetCameraPos(camera);
    expectNear(vehicle->position(), {10, 0.2f, -5});
    EXPECT_GT(vehicle->forward().x, 0.99f);
    // the camera child at local (-4, 2, 6) under a marker turned to face +x
    expectNear(camera->position(), {16, 2.2f, -1});
    EXPECT_GT(camera->forward().x, 0.99f);
}

TEST_F(CityConfigTest, ShowPositionWithoutCameraChildReportsTheMarker) {
    // Made without addShowPos, so that it has no CameraVehiclePos child.
    Node* n = Node::Create("Bare", showFather);
    auto* p = n->AddComponent<VehicleShowPos>();
    Node* camera = Node::Create("Camera");
    EXPECT_THROW(p->SetCameraPos(camera), engine::Error);
}
