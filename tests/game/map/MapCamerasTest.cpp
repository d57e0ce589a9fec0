// MapCamerasTest.cpp -- the minimap rigs stand over the vehicle on the ground; the top view turns only when asked.
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/map/CameraMapFollow.h"
#include "game/map/CameraMapLookDown.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Puts both map rigs over one vehicle and reads their nodes after a step. MakeRig builds a node
// with a camera child, lets the rig type bind itself to it, and returns it shown and rendering.
// The test sets the follow target, steps so the rigs can move, and then compares position and
// forward with hand-worked vectors.
class MapCamerasTest : public TestWorld {
protected:
    template <class T>
    T* MakeRig(const char* name) {
        Node* n = Node::Create(name);
        Node::Create("Camera", n)->AddComponent<Camera>();
        T* rig = T::BuildBind(*n);
        rig->SetVisble(true);
        rig->OpenRender();
        return rig;
    }
};
}  // namespace

TEST_F(MapCamerasTest, RigsFollowOnTheGroundAndTurnAsTheirModeSays) {
    Node* vehicle = Node::Create("Vehicle");
    vehicle->SetPosition({30, 2.5f, -40});
    vehicle->SetEulerAngles({10, 90, 0});  // nose up a little, heading east
    auto* follow = MakeRig<CameraMapFollow>("CameraMapFollow");
    auto* lookDown = MakeRig<CameraMapLookDown>("CameraMapLookDown");
    follow->SetFollowTarget(vehicle);
    lookDown->SetFollowTarget(vehicle);
    // The rigs take x and z from the vehicle and put y at 0, so (30, 2.5, -40) becomes (30, 0,
    // -40).
    Step();
    EXPECT_EQ(follow->node()->position(), Vec3(30, 0, -40));
    EXPECT_EQ(lookDown->node()->position(), Vec3(30, 0, -40));
    // A yaw of 90 turns +Z into +X. The pitch of 10 must not come through: it would leave about
    // 0.17 in y, far over the 1e-4 allowed.
    EXPECT_NEAR(Vec3::Distance(follow->node()->forward(), {1, 0, 0}), 0, 1e-4f);
    EXPECT_NEAR(Vec3::Distance(lookDown->node()->forward(), {0, 0, 1}), 0, 1e-4f);

    lookDown->SetFollowRota(true);
    Step();
    EXPECT_NEAR(Vec3::Distance(lookDown->node()->forward(), {1, 0, 0}), 0, 1e-4f);
    // Back to the world axes at once.
    lookDown->SetFollowRota(false);
    // Read without a Step, so SetFollowRota(false) itself has to restore the rotation.
    EXPECT_NEAR(Vec3::Distance(lookDown->node()->forward(), {0, 0, 1}), 0, 1e-4f);
    vehicle->SetEulerAngles({0, 200, 0});
    Step();
    EXPECT_NEAR(Vec3::Distance(lookDown->node()->forward(), {0, 0, 1}), 0, 1e-4f);

    follow->CloseRender();
    EXPECT_FALSE(follow->Camera()->enabled());
    follow->SetVisble(false);
    EXPECT_FALSE(follow->node()->activeSelf());
}
