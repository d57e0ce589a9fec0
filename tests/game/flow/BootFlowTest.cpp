// BootFlowTest.cpp -- boot through the loading scene: the bar rises smoothly to exactly 1, the switch comes
// 0.5 s of game time after the bar completes, and an unbound loader stays idle.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/flow/GameBoot.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/SceneNames.h"
#include "tests/TestWorld.h"

using namespace engine;

class BootFlowTest : public TestWorld {};

TEST_F(BootFlowTest, BarRisesSmoothlyToExactlyOneAndTheCityFollowsHalfASecondLater) {
    std::string error;
    ASSERT_TRUE(game::Boot(error)) << error;
    float last = -1, maxStep = 0;
    double completeAt = -1, cityAt = -1;
    bool sawLoading = false;
    for (int frame = 0; frame < 600 && cityAt < 0; ++frame) {
        Step();
        Scene* s = SceneManagerEngine::activeScene();
        if (s->buildIndex() == SceneNames::Loading) {
            sawLoading = true;
            Node* img = s->FindRoot("LoadingScene")->Find("ImgProcess");
            ASSERT_NE(img, nullptr);
            float fill = img->GetComponent<Image>()->fillAmount();
            ASSERT_GE(fill, last) << "bar went back at frame " << frame;
            ASSERT_LE(fill, 1.0f);
            if (last >= 0) maxStep = std::max(maxStep, fill - last);
            last = fill;
            Node* loaderNode = s->FindRoot("SceneLoader");
            if (completeAt < 0 && loaderNode && loaderNode->GetComponent<SceneLoader>()->IsLoadComplete()) {
                EXPECT_EQ(fill, 1.0f);
                completeAt = Time::time();
            }
        } else if (s->buildIndex() == SceneNames::City) {
            cityAt = Time::time();
        }
    }
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(last, 1.0f);
    EXPECT_LT(maxStep, 0.1f);  // smooth: no jump of a tenth in one frame
    ASSERT_GT(completeAt, 0);
    ASSERT_GT(cityAt, 0);
    // The switch is asked for on the first complete frame the screen sees, then waits 0.5 s.
    EXPECT_NEAR(cityAt - completeAt, 0.5 + 1.0 / 60, 1.5 / 60);
}

TEST_F(BootFlowTest, LoaderWithoutABoundSceneLogsAndStaysIdle) {
    auto& log = CaptureLog();
    Node* n = Node::Create("SceneLoader");
    auto* loader = n->AddComponent<SceneLoader>();
    loader->StartLoading();
    Step(30);
    EXPECT_EQ(loader->CurProcess(), 0.0f);
    EXPECT_FALSE(loader->IsLoadComplete());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "[error] 加载的场景为NULL,检查是否未绑定场景索引。请调用BingScene函数");
}

TEST_F(BootFlowTest, InstantLoadStillShowsTheBarRisingThroughTheSmoothing) {
    // A scene with no build steps is ready at once; the bar must still rise over many frames.
    SceneManagerEngine::Register(7, {"Empty", [] { return size_t{0}; }, [](size_t, Scene&) {}});
    Node* n = Node::Create("SceneLoader");
    auto* loader = n->AddComponent<SceneLoader>();
    loader->BindScene(7);
    loader->StartLoading();
    int frames = 0;
    while (!loader->IsLoadComplete() && frames < 1000) {
        Step();
        ++frames;
        ASSERT_LE(loader->CurProcess(), 1.0f);
    }
    EXPECT_GT(frames, 30);
    EXPECT_EQ(loader->CurProcess(), 1.0f);
    EXPECT_EQ(loader->CurStage(), SceneLoader::Stage::Complete);
}

TEST_F(BootFlowTest, WarmUpsRunOnceEachInTheirOwnFramesAfterTheBuildAndBeforeTheLoadIsComplete) {
    // Three build steps of a frame each; more warm-ups than the bar's smoothing takes frames hold it back.
    int built = 0;
    SceneManagerEngine::Register(7, {"Three", [] { return size_t{3}; }, [&](size_t, Scene&) { ++built; }});
    Node* n = Node::Create("SceneLoader");
    auto* loader = n->AddComponent<SceneLoader>();
    loader->BindScene(7);
    constexpr int kWarmUps = 300;
    std::vector<int> ranAt(kWarmUps, -1), runs(kWarmUps, 0);
    int frame = 0, lastBuildFrame = -1;
    for (int i = 0; i < kWarmUps; ++i)
        loader->AddWarmUp([&, i] {
            EXPECT_EQ(built, 3) << "warm-up " << i << " ran before the scene was built";
            ranAt[i] = frame;
            ++runs[i];
        });
    loader->StartLoading();
    for (; frame < 1000 && !loader->IsLoadComplete(); ++frame) {
        const int before = built;
        Step();
        if (built != before) lastBuildFrame = frame;
    }
    ASSERT_TRUE(loader->IsLoadComplete());
    for (int i = 0; i < kWarmUps; ++i) {
        EXPECT_EQ(runs[i], 1) << "warm-up " << i;
        EXPECT_GT(ranAt[i], lastBuildFrame) << "warm-up " << i << " shared a frame with a build step";
        if (i > 0) {
            EXPECT_EQ(ranAt[i], ranAt[i - 1] + 1) << "one warm-up a frame, in order";
        }
    }
    EXPECT_EQ(frame, ranAt.back() + 1) << "complete in the frame of the last warm-up";
    EXPECT_EQ(loader->CurProcess(), 1.0f);
}
