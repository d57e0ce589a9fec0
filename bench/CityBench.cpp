// CityBench.cpp -- cost of building the city scene (every root as the background load builds them, then
// activation with the configuration's authoring step), and of one headless frame of the city afterwards.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/PlayerPrefs.h"

namespace {
constexpr int kCityScene = 40;  // indices of their own, so the game's scene list stays untouched
constexpr int kEmptyScene = 41;

void setUp() {
    engine::Application::Reset();
    engine::Log::SetQuiet(true);
    engine::Resources::SetRoot(RD_SOURCE_DIR "/assets");
    auto data = std::filesystem::temp_directory_path() / "rd-bench-city";
    std::filesystem::remove_all(data);
    engine::DataDir::Set(data);
    engine::PlayerPrefs::Unload();
    engine::SceneManagerEngine::Register(kCityScene, engine::SceneFromFile("Scenes/City"));
    engine::Random::Seed(7);
}

void BM_BuildCity(benchmark::State& state) {
    setUp();
    engine::SceneManagerEngine::Register(kEmptyScene, {"Empty", [] { return size_t{0}; }, [](size_t, engine::Scene&) {}});
    for (auto _ : state) {
        // Untimed: the last city goes, and nothing read is kept. A fresh source reads the scene file again,
        // the empty cache every mesh and material.
        state.PauseTiming();
        engine::SceneManagerEngine::LoadScene(kEmptyScene);
        engine::Application::Frame(1.0f / 60.0f);
        engine::Resources::ClearCache();
        engine::SceneManagerEngine::Register(kCityScene, engine::SceneFromFile("Scenes/City"));
        engine::Random::Seed(7);
        state.ResumeTiming();
        engine::SceneManagerEngine::LoadScene(kCityScene);
        engine::Application::Frame(1.0f / 60.0f);
    }
    engine::Application::Reset();
}
BENCHMARK(BM_BuildCity)->Unit(benchmark::kMillisecond);

void BM_CityFrameHeadless(benchmark::State& state) {
    setUp();
    engine::SceneManagerEngine::LoadScene(kCityScene);
    for (int i = 0; i < 120; ++i) engine::Application::Frame(1.0f / 60.0f);  // the loose items settle
    for (auto _ : state) engine::Application::Frame(1.0f / 60.0f);
    engine::Application::Reset();
}
BENCHMARK(BM_CityFrameHeadless)->Unit(benchmark::kMicrosecond);
}  // namespace
