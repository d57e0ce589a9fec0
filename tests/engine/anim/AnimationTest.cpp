// AnimationTest.cpp -- clip sampling, one clip at a time, and clip events through the event loader.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AnimationEventLoader.h"
#include "tests/TestWorld.h"

namespace {
// Plays small clips written as JSON on one panel node and reads the results from its CanvasGroup
// and RectTransform. The fixture adds a one-second fade and a looping half-second pulse, and each
// test then moves time on in fixed frames. Event tests attach callbacks through
// AnimationEventLoader before playing, and the last test parses broken clips without a world.
std::shared_ptr<engine::AnimationClip> clip(const char* json) {
    return engine::AnimationClip::FromJson(nlohmann::json::parse(json), "test");
}

class AnimationTest : public TestWorld {
protected:
    // The base set-up resets the engine, so the node is created after it.
    void SetUp() override {
        TestWorld::SetUp();
        node = engine::Node::Create("Panel");
        group = node->AddComponent<engine::CanvasGroup>();
        node->AddComponent<engine::RectTransform>();
        anim = node->AddComponent<engine::Animation>();
        // Each key is a time and a value: alpha goes from 0 to 1 while x goes from -100 to 0, so
        // half a second in they are 0.5 and -50.
        anim->AddClip(*clip(R"({ "name": "Fade", "curves": [ { "property": "alpha", "keys": [[0, 0], [1, 1]] },
                                                              { "property": "anchoredPosition.x", "keys": [[0, -100], [1, 0]] } ] })"));
        anim->AddClip(*clip(R"({ "name": "Pulse", "wrap": "loop", "length": 0.5,
                                 "curves": [ { "property": "scale.x", "keys": [[0, 1], [0.25, 2], [0.5, 1]] } ] })"));
    }
    engine::Node* node = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Animation* anim = nullptr;
};
}  // namespace

TEST_F(AnimationTest, SamplesCurvesAndHoldsTheLastValuesOfAOnceClip) {
    anim->Play("Fade");
    // The first frame shows the clip at time 0, so the seconds that follow count from there.
    Step();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3);
    EXPECT_NEAR(node->GetComponent<engine::RectTransform>()->anchoredPosition.x, -50, 0.1);
    // This is 1.5 s into a one-second clip: it has ended, but the last key's value stays.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, PlayingAClipStopsTheOtherAndReplayingAPlayingClipGoesOn) {
    anim->Play("Fade");
    Step();  // the first sampling shows the clip's start
    RunSeconds(0.5f);
    // Playing the running clip again must not rewind it: 0.5 s plus 0.25 s gives alpha 0.75, where
    // a restart would show about 0.25.
    anim->Play("Fade");
    RunSeconds(0.25f);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-3);
    anim->Play("Pulse");
    EXPECT_FALSE(anim->IsPlaying("Fade"));
    EXPECT_EQ(anim->CurrentPlaying(), "Pulse");
    RunSeconds(1.1f);  // loops
    EXPECT_TRUE(anim->IsPlaying("Pulse"));
    EXPECT_FALSE(anim->Play("NoSuchClip"));
}

TEST_F(AnimationTest, LoaderEventsAtStartMiddleAndEndFireOnceEach) {
    auto* loader = AnimationEventLoader::BuildBind(anim);
    // Binding twice gives the same loader, so callbacks added through either call end up together.
    EXPECT_EQ(AnimationEventLoader::BuildBind(anim), loader);
    std::vector<std::string> fired;
    engine::AnimationClip* fade = anim->GetClip("Fade");
    loader->AddAnimationEvent(fade, 0, [&] { fired.push_back("start"); });
    loader->AddAnimationEvent(fade, 0.5f, [&] { fired.push_back("middle"); });
    loader->AddAnimationEvent(fade, 1, [&] { fired.push_back("end"); });
    // Shares its time with the one before: four callbacks but three clip events, and the two at 1
    // run in the order they were added.
    loader->AddAnimationEvent(fade, 1, [&] { fired.push_back("end2"); });
    EXPECT_EQ(fade->events().size(), 3u);  // one clip event per time
    anim->Play("Fade");
    Step();
    EXPECT_EQ(fired, std::vector<std::string>{"start"});
    // 27 frames after the start is 0.45 s, just short of the middle event; 6 more reach 0.55 s and
    // pass it.
    RunSeconds(0.45f);
    EXPECT_EQ(fired.size(), 1u);
    RunSeconds(0.1f);
    EXPECT_EQ(fired.back(), "middle");
    RunSeconds(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "middle", "end", "end2"}));
    // Events belong to the playing clip only: the looping clip carries none.
    anim->Play("Pulse");
    RunSeconds(1);
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_TRUE(loader->CheckHaveAnimationEvent("Fade", 0.5f));
    loader->ClearAnimationEvent(fade);
    EXPECT_FALSE(loader->CheckHaveAnimationEvent("Fade", 0.5f));
    EXPECT_TRUE(fade->events().empty());
}

TEST_F(AnimationTest, StoppingFromAnEventHandlerEndsTheWalk) {
    auto* loader = AnimationEventLoader::BuildBind(anim);
    engine::AnimationClip* fade = anim->GetClip("Fade");
    int late = 0;
    // Stopping here must also keep back the event at 0.6, and alpha stays near 0.5; the tolerance
    // of 0.02 is a little more than one frame's step of 1/60.
    loader->AddAnimationEvent(fade, 0.5f, [&] { anim->Stop(); });
    loader->AddAnimationEvent(fade, 0.6f, [&] { ++late; });
    anim->Play("Fade");
    RunSeconds(1.5f);
    EXPECT_EQ(late, 0);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
}

TEST(AnimationClipFile, RejectsMalformedClipsWithTheSourceName) {
    // In order: an unknown property, keys going back in time, an unknown wrap mode and a curve
    // without keys.
    for (const char* bad : {R"({ "curves": [ { "property": "wobble", "keys": [[0, 1]] } ] })",
                            R"({ "curves": [ { "property": "alpha", "keys": [[1, 1], [0, 0]] } ] })",
                            R"({ "wrap": "pingpong" })", R"({ "curves": [ { "property": "alpha", "keys": [] } ] })"}) {
        try {
            engine::AnimationClip::FromJson(nlohmann::json::parse(bad), "UIDialog/Clips/Bad");
            // Reached only when parsing did not throw.
            ADD_FAILURE() << bad;
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find("UIDialog/Clips/Bad"), std::string::npos);
        }
    }
}
