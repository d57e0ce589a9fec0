// SceneLoadingTest.cpp -- background loading held at 0.9, activation, and nodes kept across scenes.
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Error.h"
#include "engine/core/Scene.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Registers scene sources made of plain functions and steps frames to watch a background load
// build them, hold at 0.9 and activate. A source gives its number of steps, a function that builds
// one and, optionally, the costs that decide how many fit in a frame. Clearing
// allowSceneActivation right after the load starts lets a test inspect the built but inactive
// scene; setting it again finishes the load on the next frame.
class Counter : public Component {
public:
    // Shared by all instances and so by all tests, which is why it is zeroed before the load that
    // is counted.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

// Gives no costs, and such steps are built one to a frame.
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
    // A Ref turns false once its node is destroyed, which the raw pointer could not show.
    Ref<Node> goneRef(gone);
    Counter::awakes = 0;
    auto op = SceneManagerEngine::LoadSceneAsync(5);
    op->allowSceneActivation = false;
    // Three roots need three frames; the other seven show that the load really waits.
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
    // Building accounts for the first 0.9 of the progress, so one root of three gives 0.9 / 3 =
    // 0.3 and two give 0.6.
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
        // Exactly one frame per root, so the progress must reach 0.9 with the last one and not a
        // frame later.
        Step(static_cast<int>(n));
        EXPECT_GE(op->progress(), 0.9f) << n << " roots";
        op->allowSceneActivation = true;
        Step();
        EXPECT_TRUE(op->isDone()) << n << " roots";
    }
}

// Steps are packed into frames by their estimated cost: the build order and the frame count depend only on
// the costs, so a recorded run replays frame for frame.
TEST_F(SceneLoadingTest, AFrameBuildsStepsUpToItsBudget) {
    const int budget = SceneManagerEngine::kBuildBudget;
    struct Case {
        const char* what;
        std::vector<int> costs;
        int startCost;
        // Running totals, not counts per frame: {4, 5} means four steps in the first frame and one
        // in the second.
        std::vector<size_t> builtAfterEachFrame;
    };
    // In the second case, 1 + 3 * budget does not fit, so the dear step waits for a frame of its
    // own and still runs there. In the last, the start cost takes half the first frame and leaves
    // room for one half-budget step.
    const Case cases[] = {
        {"cheap steps share a frame", {budget / 4, budget / 4, budget / 4, budget / 4, 1}, 0, {4, 5}},
        {"a step dearer than the budget gets a frame of its own", {1, budget * 3, 1}, 0, {1, 2, 3}},
        {"the frame that read the file builds nothing more", {1, 1}, budget, {0, 2}},
        {"a partly spent first frame builds what still fits", {budget / 2, budget / 2}, budget / 2, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<size_t> built;
        // The functions hold references to this iteration's locals, so the load has to be finished
        // before the loop moves on.
        SceneSource src{"Costed", [&] { return c.costs.size(); }, [&](size_t i, Scene&) { built.push_back(i); },
                        [&](size_t i) { return c.costs[i]; }, [&] { return c.startCost; }};
        SceneManagerEngine::Register(8, src);
        auto op = SceneManagerEngine::LoadSceneAsync(8);
        op->allowSceneActivation = false;
        for (size_t f = 0; f < c.builtAfterEachFrame.size(); ++f) {
            Step();
            EXPECT_EQ(built.size(), c.builtAfterEachFrame[f]) << c.what << ", frame " << f;
        }
        for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ(built[i], i) << c.what << ": steps run in order";
        EXPECT_FLOAT_EQ(op->progress(), 0.9f) << c.what;
        op->allowSceneActivation = true;
        Step();
        EXPECT_TRUE(op->isDone()) << c.what;
    }
}

TEST_F(SceneLoadingTest, UnknownSceneIndexIsAnError) {
    EXPECT_THROW(SceneManagerEngine::LoadScene(42), Error);
}
