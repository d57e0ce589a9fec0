// PhysicsBench.cpp -- cost of one fixed physics step (vehicles, then the world) in city-sized scenes, headless.
// Run: build/rd_bench --benchmark_filter=Physics
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/DataDir.h"
#include "game/flow/GameBoot.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/VehicleShowPos.h"
#include "game/vehicle/VehicleData.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;

// Times the physics-step phase of each fixed step: from before the vehicles to after the world's step.
class StepTimer {
public:
    // The start hook at order -1000 and the end hook at 1000 bracket the other systems of the
    // phase, so each pair of calls gives one sample. Both lambdas capture this, so the timer must
    // stay where it was built until the destructor takes them out.
    StepTimer() {
        begin_ = Application::AddSystem(Phase::PhysicsStep, -1000, "bench: step start", [this] { t0_ = Clock::now(); });
        end_ = Application::AddSystem(Phase::PhysicsStep, 1000, "bench: step end", [this] {
            samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0_).count());
        });
    }
    // Application outlives the timer, which lasts one benchmark iteration, and the hooks would
    // otherwise go on writing to a destroyed object.
    ~StepTimer() {
        Application::RemoveSystem(begin_);
        Application::RemoveSystem(end_);
    }
    // Sorts the samples in place, so their order in time is lost. At least one step must have been
    // timed: the percentile index and back() both need a non-empty vector.
    void Report(benchmark::State& state) {
        std::sort(samples.begin(), samples.end());
        // The rank is rounded down: with 3000 samples, p = 0.9 gives 0.9 * 2999 = 2699.1, so index
        // 2699.
        auto at = [&](double p) { return samples[static_cast<size_t>(p * static_cast<double>(samples.size() - 1))]; };
        state.counters["step_median_us"] = at(0.5);
        state.counters["step_p90_us"] = at(0.9);
        state.counters["step_max_us"] = samples.back();
        state.counters["steps"] = static_cast<double>(samples.size());
        state.counters["statics"] = static_cast<double>(PhysicsWorld::Get().staticCount());
        state.counters["bodies"] = static_cast<double>(PhysicsWorld::Get().bodyCount());
    }
    std::vector<double> samples;

private:
    int begin_ = 0, end_ = 0;
    Clock::time_point t0_;
};

// Steers the vehicle round a circuit: full throttle, alternating lock, braking now and then.
class Chauffeur : public Component {
public:
    // Expects a VehicleController on the same node. The clock advances by a constant 0.02 per
    // fixed step, so the inputs depend on the step count and not on wall time.
    void FixedUpdate() override {
        auto* vc = node()->GetComponent<VehicleController>();
        t_ += 0.02f;
        // One full left-right swing takes 2 * pi / 0.35, about 18 s or 900 steps.
        const float steer = std::sin(t_ * 0.35f);
        // A 12 s cycle: 10 s of full throttle, then 2 s of full brake with the throttle released.
        const bool braking = std::fmod(t_, 12.0f) > 10.0f;
        vc->SetInputs(steer, braking ? 0 : 1, braking ? 1 : 0, 0);
    }

private:
    float t_ = 0;
};

void useAssets() {
    Log::SetQuiet(true);
    Resources::SetRoot(std::filesystem::path(RD_SOURCE_DIR) / "assets");
}

Node* box(const char* name, Vec3 pos, Vec3 size) {
    Node* n = Node::Create(name);
    n->SetLocalPosition(pos);
    n->AddComponent<BoxCollider>()->SetSize(size);
    return n;
}

// A grid of building blocks on a ground, street items along the streets and one vehicle driving among them.
void BM_PhysicsSyntheticCity(benchmark::State& state) {
    Application::Reset();
    useAssets();
    const int buildings = static_cast<int>(state.range(0));
    // Smallest square that holds them all: 300 buildings give 18 a side, 900 give 30.
    const int side = static_cast<int>(std::ceil(std::sqrt(buildings)));
    // Centred at -0.5 and 1 high, the ground has its top at y = 0, where the buildings and street
    // items stand.
    box("Ground", {0, -0.5f, 0}, {2000, 1, 2000});
    // Centres lie 40 apart and are shifted by 20, so the nearest ones sit at +-20. With 24 wide
    // blocks that leaves streets 16 wide, two of them crossing at the origin, where the vehicle
    // starts.
    for (int i = 0; i < buildings; ++i)
        box("Building", {(i % side - side / 2) * 40.0f + 20, 10, (i / side - side / 2) * 40.0f + 20}, {24, 20, 24});
    const char* kinds[] = {"AdBox", "Bench", "FireHydrant", "MetalBarrier", "TrashBin", "Mailbox", "Garbage"};
    // Forty items in a ring of radius 28 round the origin, 9 degrees apart, cycling through the
    // seven kinds.
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(i) / 40 * 2 * kPi;
        Node* n = box(kinds[i % 7], {std::cos(a) * 28, 0.5f, std::sin(a) * 28}, {0.6f, 1, 0.6f});
        // The kind string is both the node's name and the key its component is added by.
        ComponentRegistry::Add(*n, kinds[i % 7]);
    }
    Node* car = Instantiate(*LoadPrefab("Vehicle/Ambulance"), nullptr, {0, 0.4f, 0}, Quat{});
    car->AddComponent<Chauffeur>();
    // One second of game time passes before a StepTimer exists, so these steps are not sampled.
    for (int i = 0; i < 60; ++i) Application::Frame(1.0f / 60.0f);
    for (auto _ : state) {
        StepTimer timer;
        for (int i = 0; i < 3000; ++i) Application::Frame(1.0f / 50.0f);  // one fixed step a frame
        timer.Report(state);
    }
    Application::Reset();
}
BENCHMARK(BM_PhysicsSyntheticCity)->Arg(300)->Arg(900)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's own city after boot, its current vehicle driven round the streets.
void BM_PhysicsGameCity(benchmark::State& state) {
    Application::Reset();
    useAssets();
    auto data = std::filesystem::temp_directory_path() / "rd-bench-physics";
    std::filesystem::remove_all(data);
    DataDir::Set(data);
    std::string error;
    if (!game::Boot(error)) {
        state.SkipWithError(("boot: " + error).c_str());
        return;
    }
    // Waits at most 1500 frames, 25 s of game time, and stops as soon as the city is active.
    // Running out is not reported here; the search for a vehicle or a parking place below decides
    // whether the benchmark can go on.
    for (int i = 0; i < 1500 && !(SceneManagerEngine::activeScene() && SceneManagerEngine::activeScene()->name() == "City");
         ++i)
        Application::Frame(1.0f / 60.0f);
    for (int i = 0; i < 120; ++i) Application::Frame(1.0f / 60.0f);
    Node* car = VehicleData::Current() ? VehicleData::Current()->node() : nullptr;
    if (!car) {
        // Before the vehicle manager drives one: an ambulance at the first parking place.
        CityConfig* city = nullptr;
        Scene* scene = SceneManagerEngine::activeScene();
        // The scene is tested first, so a null one ends the loop untouched; otherwise the search
        // stops at the first root that yields a configuration.
        for (size_t i = 0; scene && !city && i < scene->rootCount(); ++i)
            city = scene->root(i)->GetComponentInChildren<CityConfig>();
        if (!city || city->VehicleShowPoss.empty() || !city->VehicleShowPoss[0]) {
            state.SkipWithError("no city configuration with a parking place");
            return;
        }
        car = Instantiate(*LoadPrefab("Vehicle/Ambulance"));
        city->VehicleShowPoss[0]->SetVehiclePos(car);
    }
    car->AddComponent<Chauffeur>();
    // Taken after any placement at the parking place, so that jump does not count as driving.
    const Vec3 start = car->position();
    for (auto _ : state) {
        StepTimer timer;
        for (int i = 0; i < 3000; ++i) Application::Frame(1.0f / 50.0f);
        timer.Report(state);
    }
    // Straight-line distance between start and end, not the length of the path: a circuit that
    // closes on itself reads near zero.
    state.counters["moved_m"] = Vec3::Distance(car->position(), start);  // a sanity figure: it did drive
    Application::Reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_PhysicsGameCity)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
