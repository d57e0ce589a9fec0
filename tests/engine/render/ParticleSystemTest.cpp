// ParticleSystemTest.cpp -- emission by rate and bursts, the end of a one-shot effect, stop and limits.
#include "engine/assets/Prefab.h"
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "tests/TestWorld.h"

using namespace engine;
using nlohmann::json;

namespace {
class ParticleSystemTest : public TestWorld {
protected:
    ParticleSystem* Make(const char* fields) {
        Node* n = Node::Create("Fx");
        auto* ps = n->AddComponent<ParticleSystem>();
        ps->Deserialize(FieldReader(json::parse(fields), n));
        return ps;
    }
};
}  // namespace

TEST_F(ParticleSystemTest, OneShotBurstEndsOneFrameAfterItsParticlesDie) {
    auto* ps = Make(R"({"looping":false,"duration":0.5,"rateOverTime":0,"startLifetime":1,
                        "bursts":[{"time":0,"count":30}],"playOnAwake":false})");
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    Step();
    EXPECT_EQ(ps->particleCount(), 30);
    RunSeconds(0.9f);
    EXPECT_TRUE(ps->isPlaying());  // emission is over, particles still alive
    EXPECT_FALSE(ps->isEmitting());
    RunSeconds(0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, LoopingRateGravityStopAndLimit) {
    auto* ps = Make(R"({"rateOverTime":20,"startLifetime":10,"startSpeed":0,"gravityModifier":1,
                        "duration":1,"maxParticles":50,"simulationSpace":"World",
                        "shape":{"type":"sphere","radius":0}})");
    Step();
    ASSERT_TRUE(ps->isPlaying());  // plays on awake
    RunSeconds(1.5f);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    // Gravity pulls them down: each has fallen about g t^2 / 2 in its age t.
    for (auto& p : ps->particles()) EXPECT_NEAR(p.position.y, -0.5f * 9.81f * p.age * p.age, 0.2f);
    RunSeconds(2);
    EXPECT_EQ(ps->particleCount(), 50);  // capped
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    int count = ps->particleCount();
    Step(10);
    EXPECT_EQ(ps->particleCount(), count);  // no new ones; the living finish their lives
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ConeEmitsForwardOfItsNode) {
    auto* ps = Make(R"({"rateOverTime":100,"startSpeed":2,"shape":{"type":"cone","angle":10,"radius":0.1},
                        "simulationSpace":"World"})");
    ps->node()->SetEulerAngles({0, 90, 0});  // forward is now +x
    Step(30);
    ASSERT_GT(ps->particleCount(), 20);
    for (auto& p : ps->particles()) EXPECT_GT(p.velocity.x, 1.9f * std::cos(10 * kDeg2Rad) - 0.05f);
}
