// LifecycleTest.cpp -- hook order of components, deferred destroy and weak references.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routines.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Checks when component hooks, timed callbacks and node poses take effect. Probes append tagged
// hook names to this global list, and Step advances the world so that deferred work shows up in
// it. The list outlives each fixture, so SetUp empties it, and tests clear it again to look at one
// phase.
std::vector<std::string> g_calls;

class Probe : public Component {
public:
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    // Counted rather than logged, so the number of frames run does not clutter the hook order.
    void Update() override { ++updates; }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    int updates = 0;
};

class LifecycleTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_calls.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndInactiveNodesWaitForActivation) {
    Node* a = Node::Create("A");
    auto* pa = a->AddComponent<Probe>();
    pa->tag = "a";  // Awake/OnEnable already ran with the empty tag at AddComponent
    EXPECT_EQ(g_calls, (std::vector<std::string>{".Awake", ".OnEnable"}));
    g_calls.clear();

    Node* b = Node::Create("B");
    // Deactivated before the component is added; the other way round, Awake and OnEnable would run
    // at once, as they did for the first probe.
    b->SetActive(false);
    auto* pb = b->AddComponent<Probe>();
    pb->tag = "b";
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start"}));
    EXPECT_EQ(pb->updates, 0);

    g_calls.clear();
    b->SetActive(true);
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start"}));
    EXPECT_EQ(pb->updates, 1);
    // One update for each of the two Step calls; the other probe missed the first because its node
    // was inactive.
    EXPECT_EQ(pa->updates, 2);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefsGoNull) {
    Node* parent = Node::Create("P");
    Node* child = Node::Create("C", parent);
    auto* probe = child->AddComponent<Probe>();
    probe->tag = "c";
    Ref<Node> ref(child);
    Ref<Probe> pref(probe);
    g_calls.clear();
    // Only the parent is destroyed; the child and its probe must go with it.
    Destroy(parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pref);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, RoutineDiesWithItsNode) {
    Node* n = Node::Create("Owner");
    int fired = 0;
    Routines::After(*n, 0.1f, [&] { ++fired; });
    Node* m = Node::Create("Other");
    int other = 0;
    Routines::After(*m, 0.1f, [&] { ++other; });
    Destroy(m);
    // Half the delay has passed here. The next run brings the total to 0.15 s, past the 0.1 s
    // mark.
    RunSeconds(0.05f);
    EXPECT_EQ(fired, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(LifecycleTest, FindWalksChildPathsAndWorldPoseFollowsParents) {
    Node* root = Node::Create("Root");
    Node* a = Node::Create("A", root);
    Node* b = Node::Create("B", a);
    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(root->Find("A/X"), nullptr);
    root->SetLocalPosition({10, 0, 0});
    root->SetLocalRotation(Quat::Euler(0, 90, 0));
    b->SetLocalPosition({0, 0, 1});
    Vec3 p = b->position();
    // A yaw of 90 degrees turns the local offset (0, 0, 1) into (1, 0, 0); added to the root's x
    // of 10 this gives 11.
    EXPECT_NEAR(p.x, 11, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    b->SetParent(nullptr);  // keeps its world pose
    EXPECT_NEAR(b->position().x, 11, 1e-4);
}
