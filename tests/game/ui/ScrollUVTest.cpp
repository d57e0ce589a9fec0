// ScrollUVTest.cpp -- the texture offset follows game time and only the scrolling object's material moves.
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/ScrollUV.h"
#include "tests/TestWorld.h"

// Two renderers start on one shared material and only the first node gets a ScrollUV; after two
// seconds the offsets are compared, which checks both the speed formula and that scrolling leaves
// the material used by the other node alone.
class ScrollUVTest : public TestWorld {};

TEST_F(ScrollUVTest, OffsetIsTimeTimesSpeedOnItsOwnMaterial) {
    auto shared = std::make_shared<engine::Material>();
    engine::Node* water = engine::Node::Create("Water");
    water->AddComponent<engine::MeshRenderer>()->SetMaterial(0, shared);
    engine::Node* other = engine::Node::Create("Other");
    other->AddComponent<engine::MeshRenderer>()->SetMaterial(0, shared);
    auto* scroll = water->AddComponent<ScrollUV>();
    scroll->scrollSpeed_X = 0.5f;
    scroll->scrollSpeed_Y = -0.25f;
    RunSeconds(2);
    const engine::Material* m = water->GetComponent<engine::MeshRenderer>()->sharedMaterial(0);
    // The expected offsets come from the clock's real reading, because whole frames may end
    // slightly off 2 s; at exactly 2 s they would be 1.0 in x and -0.5 in y.
    const float t = static_cast<float>(engine::Time::time());
    EXPECT_NEAR(t, 2.0f, 0.02f);
    EXPECT_NEAR(m->offset.x, t * 0.5f, 1e-4f);
    EXPECT_NEAR(m->offset.y, t * -0.25f, 1e-4f);
    EXPECT_EQ(shared->offset.x, 0.0f);  // the other object keeps the shared material still
    EXPECT_EQ(other->GetComponent<engine::MeshRenderer>()->sharedMaterial(0), shared.get());
}
