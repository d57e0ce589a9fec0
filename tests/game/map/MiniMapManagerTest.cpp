// MiniMapManagerTest.cpp -- the minimap's modes and cameras, the icon registry's events and the icons' rotation.
#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/config/MapIconContent.h"
#include "game/map/CameraMapAll.h"
#include "game/map/CameraMapFollow.h"
#include "game/map/CameraMapLookDown.h"
#include "game/map/MapIcon.h"
#include "game/map/MiniMap.h"
#include "game/map/MiniMapManager.h"
#include "tests/TestWorld.h"

using namespace engine;
using Mode = MiniMapManager::MiniMapMode;

namespace {
// An asset root with the game's tables and a map-camera template of three rigs, each with a child camera.
class MiniMapManagerTest : public TestWorld {
protected:
    // Builds an asset root of its own under the test's data directory and points Resources at it.
    // The manager is fetched last, so what it loads from here on comes from this root and from the
    // three-rig template.
    void SetUp() override {
        TestWorld::SetUp();
        root_ = dataDir() / "assets";
        std::filesystem::create_directories(root_ / "Camera");
        // Linked rather than copied: the tables are only read here, while the Camera directory
        // beside them belongs to the test.
        std::filesystem::create_directory_symlink(RD_SOURCE_DIR "/assets/ConfigTable", root_ / "ConfigTable");
        std::ofstream(root_ / "Camera/CameraMap.json") << R"({"name": "CameraMap", "children": [
            {"name": "CameraMapFollow", "children": [{"name": "Cam", "position": [0, 30, -20], "rotation": [50, 0, 0],
              "components": [{"type": "Camera"}]}]},
            {"name": "CameraMapLookDown", "children": [{"name": "Cam", "position": [0, 60, 0], "rotation": [90, 0, 0],
              "components": [{"type": "Camera", "orthographic": true}]}]},
            {"name": "CameraMapAll", "children": [{"name": "Cam", "position": [0, 200, 0], "rotation": [90, 0, 0],
              "components": [{"type": "Camera", "orthographic": true}]}]}]})";
        Resources::SetRoot(root_);
        // Assets cached under the previous root would otherwise still be handed out under the same
        // paths.
        Resources::ClearCache();
        manager = MiniMapManager::Instance();
    }
    // Both halves are needed: a camera can be enabled while a parent node is inactive, and an
    // active node can carry a disabled camera. Either way nothing is drawn.
    bool Rendering(ICamera* c) { return c->Camera()->enabled() && c->Camera()->node()->activeInHierarchy(); }

    std::filesystem::path root_;
    MiniMapManager* manager = nullptr;
};
}  // namespace

TEST_F(MiniMapManagerTest, ModesStepRoundAndSwitchTheCameras) {
    EXPECT_EQ(manager->CurMode(), Mode::Follow3D);
    // The mode is already Follow3D, but no camera runs until OpenMiniMapRender.
    EXPECT_FALSE(Rendering(manager->cameraMapFollow()));
    manager->OpenMiniMapRender();
    EXPECT_TRUE(Rendering(manager->cameraMapFollow()));
    EXPECT_FALSE(Rendering(manager->cameraMapLookDown()));

    // Stepping right three times comes back to the start, so the last entry checks the wrap. The
    // left list below is the reverse and wraps on its first step.
    const Mode right[] = {Mode::LookDownFollow2D, Mode::LookDown2D, Mode::Follow3D};
    for (Mode want : right) {
        manager->ChangeMiniMapModeRight();
        EXPECT_EQ(manager->CurMode(), want);
        EXPECT_EQ(Rendering(manager->cameraMapFollow()), want == Mode::Follow3D);
        // Both 2D modes share the look-down camera. Only FollowRota tells them apart, which is why
        // it is checked separately on the next line.
        EXPECT_EQ(Rendering(manager->cameraMapLookDown()), want != Mode::Follow3D);
        EXPECT_EQ(manager->cameraMapLookDown()->FollowRota, want == Mode::LookDownFollow2D);
    }
    const Mode left[] = {Mode::LookDown2D, Mode::LookDownFollow2D, Mode::Follow3D};
    for (Mode want : left) {
        manager->ChangeMiniMapModeLeft();
        EXPECT_EQ(manager->CurMode(), want);
    }

    // The current mode's camera draws into the texture, the other following camera into nothing.
    auto tex = std::make_shared<RenderTexture>(256, 256);
    // The left steps ended on Follow3D, so the follow camera is the one that must receive the
    // texture.
    manager->SetCurModeRenderTex(tex);
    EXPECT_EQ(manager->cameraMapFollow()->Camera()->targetTexture, tex);
    EXPECT_EQ(manager->cameraMapLookDown()->Camera()->targetTexture, nullptr);
    manager->CloseMiniMapRender();
    EXPECT_FALSE(Rendering(manager->cameraMapFollow()));

    // The full map sits over the map area with half its size as the orthographic size.
    Node* area = Node::Create("MiniMap");
    area->SetPosition({-40, 0, 120});
    auto* miniMap = area->AddComponent<MiniMap>();
    miniMap->MapSize = 600;
    manager->BindMiniMap(miniMap);
    EXPECT_EQ(manager->cameraMapAll()->node()->position(), Vec3(-40, 0, 120));
    EXPECT_FLOAT_EQ(manager->cameraMapAll()->Camera()->orthographicSize, 300);
    // The full map opens over the driving screen, whose minimap keeps the camera root active.
    manager->OpenMiniMapRender();
    manager->OpenGobalMiniMapRender(tex);
    EXPECT_TRUE(manager->IsOpenGobalMap());
    EXPECT_TRUE(Rendering(manager->cameraMapAll()));
    manager->CloseGobelMiniMapRender();
    EXPECT_FALSE(manager->IsOpenGobalMap());
    EXPECT_FALSE(Rendering(manager->cameraMapAll()));
}

// The event marks a change in the list of kinds, not in the number of icons. It is raised when a
// kind gets its first active icon and when it loses its last one, and the counter is followed
// through each switch.
TEST_F(MiniMapManagerTest, IconListEventsFollowFirstAndLastIcons) {
    int events = 0;
    // The handler writes to a local variable, so it has to be removed under the same key before
    // the test returns.
    manager->OnMapIconListChangeEvent.Add(this, [&] { ++events; });
    auto makeIcon = [](MapIconType type) {
        Node* n = Node::Create("Icon");
        // Switched off before MapIcon is added, so the icon does not register until
        // SetActive(true). By then IconType is set; an active node would register before its kind
        // is known.
        n->SetActive(false);
        n->AddComponent<MapIcon>()->IconType = type;
        return n;
    };
    Node* money1 = makeIcon(MapIconType::CollectMoney);
    Node* money2 = makeIcon(MapIconType::CollectMoney);
    Node* target = makeIcon(MapIconType::Target);
    target->SetActive(true);
    money1->SetActive(true);
    EXPECT_EQ(events, 2);
    money2->SetActive(true);
    EXPECT_EQ(events, 2);  // not the type's first icon
    // Kinds stand in the order they were first activated: Target was created last but switched on
    // first.
    EXPECT_EQ(manager->GetCurIconlist(), (std::vector<MapIconType>{MapIconType::Target, MapIconType::CollectMoney}));
    money1->SetActive(false);
    money2->SetActive(false);
    // Turning money1 off changes nothing because money2 still holds the kind. Turning money2 off
    // removes the kind, so two switches add one event: 2 becomes 3.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(manager->GetCurIconlist(), (std::vector<MapIconType>{MapIconType::Target}));
    money2->SetActive(true);
    EXPECT_EQ(events, 4);
    money2->SetActive(false);
    EXPECT_EQ(events, 5);
    // Destroying an icon that is already disabled removes nothing, yet the empty list is reported again.
    Destroy(money2);
    // Destroy takes effect during the step, so the count can be checked only after it.
    Step();
    EXPECT_EQ(events, 6);
    manager->OnMapIconListChangeEvent.Remove(this);
}

// Goes through the sources of the icon rotation: the follow rig, the look-down camera and a fixed
// downward view. The vehicle is yawed by 90 so that a rotation that ignores the target would not
// pass for one that follows it.
TEST_F(MiniMapManagerTest, IconsFaceTheCameraThatDrawsThem) {
    Node* vehicle = Node::Create("Vehicle");
    vehicle->SetEulerAngles({0, 90, 0});
    manager->SetPlayerTarget(vehicle);
    manager->OpenMiniMapRender();
    Step();
    // Compares by angle, since rotations composed by different routes differ in their last bits.
    auto near = [](const Quat& a, const Quat& b) { return Quat::Angle(a, b) < 0.01f; };
    // Here the icons take the rotation of the rig's node, not of its camera child, whose tilt of
    // 50 degrees must not show. In LookDownFollow2D the camera's own node is compared instead.
    EXPECT_TRUE(near(manager->CurMiniMapIconRotation(), manager->cameraMapFollow()->node()->rotation()));
    manager->SwitchMapMode(Mode::LookDownFollow2D);
    // The rig turns to the vehicle during a step. LookDown2D below needs none, because its
    // rotation is fixed.
    Step();
    EXPECT_TRUE(near(manager->CurMiniMapIconRotation(), manager->cameraMapLookDown()->Camera()->node()->rotation()));
    const Quat down = Quat::Euler(90, 0, 0);
    manager->SwitchMapMode(Mode::LookDown2D);
    EXPECT_TRUE(near(manager->CurMiniMapIconRotation(), down));
    manager->SwitchMapMode(Mode::Follow3D);
    manager->OpenGobalMiniMapRender(nullptr);
    // The open full map wins over the mode: Follow3D is current, yet the icons lie flat for a view
    // straight down.
    EXPECT_TRUE(near(manager->CurMiniMapIconRotation(), down));
    EXPECT_EQ(manager->FindMapIconContent(MapIconType::Target)->NameId, 5003002);
}
