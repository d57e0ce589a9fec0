// SceneLoadingTest.cpp -- background loading held at 0.9, activation, and nodes kept across scenes.
#include "engine/core/Node.h"
#include "engine/core/Error.h"
#include "engine/core/Scene.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Checks that a scene built in the background stays dormant until it is allowed to take over. Test
// scenes are registered under an index with a root count and a builder called per root; each Step
// then moves the load on. Counter tallies Awake calls in a static shared by all its instances,
// which tells a root that was built from one that was activated.
class Counter : public Component {
public:
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

SceneSource threeRoots() {
    return {"Three", [] { return size_t{3}; },
            [](size_t i, Scene&) { Node::Create("Root" + std::to_string(i))->AddComponent<Counter>(); }};
}
}  // namespace

class SceneLoadingTest : public TestWorld {};

TEST_F(SceneLoadingTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManagerEngine::Register(5, threeRoots());
    Node* keep = Node::Create("Keeper");
    keep->DontDestroyOnLoad();
    Node* gone = Node::Create("Gone");
    Ref<Node> goneRef(gone);
    // The tally is static and survives earlier tests, so it must start from zero here.
    Counter::awakes = 0;
    auto op = SceneManagerEngine::LoadSceneAsync(5);
    op->allowSceneActivation = false;
    // More frames than the three roots need, so the load is certainly waiting at its limit and not
    // still building.
    Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Counter::awakes, 0);  // built but not active: no hooks yet
    EXPECT_TRUE(goneRef);           // the old scene keeps running meanwhile
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManagerEngine::activeScene()->buildIndex(), 5);
    EXPECT_EQ(SceneManagerEngine::activeScene()->rootCount(), 3u);
    EXPECT_EQ(Counter::awakes, 3);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(keep->name(), "Keeper");  // survived
}

TEST_F(SceneLoadingTest, ProgressRisesOneStepPerFrame) {
    SceneManagerEngine::Register(5, threeRoots());
    auto op = SceneManagerEngine::LoadSceneAsync(5);
    op->allowSceneActivation = false;
    Step();
    // One of three roots is built: 0.9 * 1 / 3 = 0.3. The second frame makes it 0.6.
    EXPECT_NEAR(op->progress(), 0.3f, 1e-5);
    Step();
    EXPECT_NEAR(op->progress(), 0.6f, 1e-5);
}

// Loaders wait for a progress of at least 0.9; 0.9f * n / n rounds below it for some counts (72 roots).
TEST_F(SceneLoadingTest, EveryRootCountReachesNinetyPercentExactly) {
    for (size_t n : {1, 3, 7, 72, 99}) {
        SceneManagerEngine::Register(6, {"N", [n] { return n; }, [](size_t, Scene&) { Node::Create("R"); }});
        auto op = SceneManagerEngine::LoadSceneAsync(6);
        op->allowSceneActivation = false;
        // One root is built per frame, so n frames are just enough; a rounding shortfall at the
        // last root would show here.
        Step(static_cast<int>(n));
        EXPECT_GE(op->progress(), 0.9f) << n << " roots";
        op->allowSceneActivation = true;
        Step();
        EXPECT_TRUE(op->isDone()) << n << " roots";
    }
}

TEST_F(SceneLoadingTest, UnknownSceneIndexIsAnError) {
    EXPECT_THROW(SceneManagerEngine::LoadScene(42), Error);
}
