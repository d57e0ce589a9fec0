// WorldPrefabsTest.cpp -- every world resource the game loads builds into a live node tree with its parts.
#include "engine/anim/Animation.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/ContentManager.h"
#include "game/core/GameLayers.h"
#include "game/map/MapIcon.h"
#include "tests/TestWorld.h"

using engine::Node;

class WorldPrefabsTest : public TestWorld {
protected:
    // A prefab that fails to load is recorded as a failure here and comes back as null, so callers
    // assert on the result before using it when they go on to look inside.
    Node* build(const std::string& path) {
        auto prefab = engine::LoadPrefab(path);
        EXPECT_TRUE(prefab) << path;
        return prefab ? engine::Instantiate(*prefab) : nullptr;
    }
};

TEST_F(WorldPrefabsTest, EveryVehicleHasItsRenderersSirenClipAndMapIcon) {
    for (auto& v : ContentManager::Instance().DicVehicleContents()) {
        SCOPED_TRACE(v.PrefabPath);
        Node* n = build(v.PrefabPath);
        // A null node ends the whole test, since the lookups below dereference it. The EXPECT
        // checks further down let the remaining vehicles still be tested.
        ASSERT_NE(n, nullptr);
        auto* body = n->Find("VehicleMesh/Body")->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->materialCount(), 3u);  // body, sign, lights
        EXPECT_TRUE(n->Find("SignalLight")->GetComponent<engine::Animation>()->GetClip("AmbulanceSignaLight"));
        EXPECT_NE(n->Find("Siren")->GetComponent<engine::AudioSource>(), nullptr);
        Node* icon = n->Find("MapIcon_Vehicle");
        // The icon's layer decides which cameras see it: the camera checks in the next test
        // require this layer's bit to be clear in the driving and vehicle-choice cameras and set
        // in the map cameras.
        EXPECT_EQ(icon->layer(), GameLayers::MiniMap);
        ASSERT_NE(icon->GetComponent<MapIcon>(), nullptr);
        EXPECT_EQ(icon->GetComponent<MapIcon>()->IconType, MapIconType::Vehicle);
        EXPECT_NE(n->Find("TaskTrigger")->GetComponent<engine::Collider>(), nullptr);
    }
}

TEST_F(WorldPrefabsTest, JobsPropsEffectsAndCamerasBuild) {
    struct Case {
        const char* path;
        std::vector<const char*> triggers;  // children with a sphere trigger
    };
    // A dot means the trigger sits on the prefab's root node rather than on a named child.
    const Case cases[] = {
        {"JobPrefab/PickPatientJob", {"GetPatientsTrigger", "FinishTrigger"}},
        {"JobPrefab/EndlessPickPatientsJob", {"GetPatientsTrigger", "HospitalTrigger"}},
        {"Prop/CollectMoney", {"."}}, {"Prop/CollectRepir", {"."}}, {"Prop/CollectTime", {"."}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        Node* n = build(c.path);
        ASSERT_NE(n, nullptr);
        for (auto* t : c.triggers) {
            Node* tn = std::string(t) == "." ? n : n->Find(t);
            ASSERT_NE(tn, nullptr) << t;
            auto* s = tn->GetComponent<engine::SphereCollider>();
            ASSERT_NE(s, nullptr) << t;
            // The collider has to be a trigger, not merely present.
            EXPECT_TRUE(s->isTrigger());
        }
        // The icon may sit anywhere in the tree, so the search covers the children and one hit is
        // enough.
        std::vector<MapIcon*> icons;
        n->GetComponentsInChildren<MapIcon>(icons, true);
        EXPECT_FALSE(icons.empty()) << "no map icon";
    }
    for (const char* fx : {"Fx/FireHydrantWater", "Fx/MoneyBurst"}) {
        Node* n = build(fx);
        ASSERT_NE(n, nullptr);
        // Looked up on the root node, so the particle system has to be there and not on a child.
        EXPECT_NE(n->GetComponent<engine::ParticleSystem>(), nullptr) << fx;
    }
    EXPECT_TRUE(build("TaskPrefab/Arrow")->Find("Body"));
    EXPECT_TRUE(build("TaskPrefab/MedicalGameSpot"));
    for (const char* cam : {"Camera/Camera_ChooseVehicle", "Camera/CameraDriveFollow", "Camera/CameraExhibitionVehicle"}) {
        Node* n = build(cam);
        ASSERT_NE(n, nullptr);
        auto* camera = n->GetComponentInChildren<engine::Camera>(true);
        ASSERT_NE(camera, nullptr) << cam;
        // The mask holds one bit per layer. A zero result means this camera leaves the map icon
        // layer out.
        EXPECT_EQ(camera->cullingMask & engine::Layers::Mask(GameLayers::MiniMap), 0u) << cam << " draws map icons";
    }
    Node* map = build("Camera/CameraMap");
    for (const char* c : {"CameraMapFollow", "CameraMapLookDown", "CameraMapAll"}) {
        // One prefab holds all three map cameras, each under its own named child, so each is
        // checked separately.
        auto* camera = map->Find(c)->GetComponentInChildren<engine::Camera>(true);
        ASSERT_NE(camera, nullptr) << c;
        EXPECT_NE(camera->cullingMask & engine::Layers::Mask(GameLayers::MiniMap), 0u) << c << " misses map icons";
    }
}

// A loop is heard as one piece when its last sample runs into its first no harder than its samples run into
// each other: a click at the seam would be a jump far above the clip's usual step.
TEST_F(WorldPrefabsTest, LoopingSoundsJoinWithoutAClick) {
    // The list joins the sounds flagged as loops in the content table with four paths named here.
    // The minimum of 7 therefore needs at least three from the table.
    std::vector<std::string> loops;
    for (auto& s : ContentManager::Instance().DicSoundContents())
        if (s.IsLoop) loops.push_back(s.AudioPath);
    for (const char* v : {"Sound/Vehicle/Siren", "Sound/Vehicle/Engine", "Sound/Vehicle/Tyre", "Sound/Fx/WaterJet"})
        loops.push_back(v);
    EXPECT_GE(loops.size(), 7u);
    for (auto& path : loops) {
        SCOPED_TRACE(path);
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_TRUE(clip);
        const auto& s = clip->samples;
        // Besides rejecting a nearly empty clip, this keeps front, back and the division by size
        // minus one valid below.
        ASSERT_GT(s.size(), 1000u);
        double sum = 0;
        int biggest = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            // Steps are taken as absolute differences, so rises and falls do not cancel out in the
            // sum.
            int step = std::abs(s[i] - s[i - 1]);
            sum += step;
            biggest = std::max(biggest, step);
        }
        const int seam = std::abs(s.front() - s.back());
        // The limit is the larger of four times the mean step and half the biggest step. With a
        // mean of 50 and a biggest step of 600 these are 200 and 300, so a seam of 300 passes and
        // 301 fails. The mean governs in an even sound, while the biggest step gives room to a
        // clip that is mostly quiet but has sharp jumps of its own. In a silent clip both are 0,
        // and so is the seam, which passes.
        EXPECT_LE(seam, std::max(4.0 * sum / (s.size() - 1), 0.5 * biggest)) << "seam " << seam;
    }
}
