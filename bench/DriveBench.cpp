// DriveBench.cpp -- a minute of free driving in the real game: headless speed against real time (boot included),
// and the frame time of the same drive rendered in a window at 1280x720.
// Run: build/rd_bench --benchmark_filter=DriveHeadless
//      xvfb-run -s "-screen 0 1280x720x24" build/rd_bench --benchmark_filter=DriveRendered
// (RD_BENCH_SHOT=file.png keeps a picture of the rendered drive)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/ScriptRunner.h"
#include "bench/CountedFrame.h"
#include "bench/CpuClock.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Backend.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlWindowBackend.h"
#include "game/flow/GameBoot.h"
#include "game/flow/SceneNames.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr const char* kScript = RD_SOURCE_DIR "/tests/e2e/free_drive_60s.txt";

// A fresh world, data directory and the drive script attached; false (with the reason set) when it cannot start.
std::optional<app::ScriptRunner> StartGame(benchmark::State& state, const std::filesystem::path& data) {
    Application::Reset();
    Resources::SetRoot(RD_SOURCE_DIR "/assets");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "prefs.json") << "{\"IsCompleteGuide\": 1}\n";  // a returning player, past the guide
    DataDir::Set(data);
    PlayerPrefs::Unload();  // the prefs a benchmark before this one loaded are not this player's
    Random::Seed(7);
    Log::SetQuiet(true);
    std::string error;
    auto script = app::ScriptRunner::FromFile(kScript, error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return std::nullopt;
    }
    return script;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_DriveHeadless(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "rd-bench-drive";
    for (auto _ : state) {
        Application::SetBackend(std::make_unique<HeadlessBackend>());
        auto script = StartGame(state, data);
        if (!script) return;
        script->Attach();
        const auto t0 = Clock::now();
        std::string error;
        if (!game::Boot(error)) return state.SkipWithError(error.c_str());
        std::vector<double> loading;  // wall ms of each frame under the loading screen
        loading.reserve(1024);
        double firstCityFrame = -1;
        while (!script->finished()) {
            const Scene* scene = SceneManagerEngine::activeScene();
            const bool isLoading = scene && scene->buildIndex() == SceneNames::Loading;
            const bool isFirstCityFrame = firstCityFrame < 0 && !loading.empty() && scene && scene->buildIndex() == SceneNames::City;
            const auto f0 = Clock::now();
            Application::Frame(1.0f / 60.0f);
            if (isLoading) loading.push_back(Seconds(f0) * 1000);
            if (isFirstCityFrame) firstCityFrame = Seconds(f0) * 1000;
        }
        const double wall = Seconds(t0);
        state.counters["loading_s"] = static_cast<double>(loading.size()) / 60.0;
        state.counters["loading_frames"] = static_cast<double>(loading.size());
        // The last loading frame activates the city (its managers and the vehicle are built then); the ones
        // before it build the scene's roots in the background.
        state.counters["loading_build_frame_max_ms"] = loading.size() < 2 ? 0 : *std::max_element(loading.begin(), loading.end() - 1);
        state.counters["activation_frame_ms"] = loading.empty() ? 0 : loading.back();
        // The city's own first frame: every Start of its components and its first physics step.
        state.counters["first_city_frame_ms"] = firstCityFrame;
        if (script->failed()) return state.SkipWithError(script->error().c_str());
        const double game = Time::unscaledTime();
        state.counters["game_s"] = game;
        state.counters["wall_s"] = wall;
        state.counters["times_real_time"] = game / wall;
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peak_rss_mb"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
    Application::Reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_DriveHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// Frames of the drive itself (once the ambulance rolls, 8 s into the script), rendered in a window.
void BM_DriveRendered(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "rd-bench-drive-rendered";
    WindowOptions o;
    o.vsync = false;  // the work, not the display's pace
    std::string why;
    Application::SetBackend(std::make_unique<HeadlessBackend>());  // the window an earlier benchmark left open
    auto window = BackendFactory::CreateWindowed(o, why);
    if (!window) return state.SkipWithError(("no window: " + why).c_str());
    auto& renderer = static_cast<SdlWindowBackend&>(*window).renderer();
    Application::SetBackend(std::move(window));
    for (auto _ : state) {
        auto script = StartGame(state, data);
        if (!script) return;
        script->Attach();
        std::string error;
        if (!game::Boot(error)) return state.SkipWithError(error.c_str());
        std::vector<double> frames;
        // Sums over the measured frames: CPU of the main thread and of all threads, the renderer's counts.
        double mainCpu = 0, allCpu = 0, cameras = 0, draws = 0, batches = 0, dynamic = 0;
        bool counted = false;
        const char* shot = std::getenv("RD_BENCH_SHOT");  // file.png: a picture of the chase view, 10 s into the drive
        while (!script->finished()) {
            if (shot && frames.size() == 600 && !counted && !Application::backend().Screenshot(shot, error))
                return state.SkipWithError(("screenshot: " + error).c_str());
            // The frame 10 s into the drive is counted apart, untimed.
            if (frames.size() == 600 && !counted) {
                counted = true;
                CountedFrame(state, renderer);
                continue;
            }
            const auto t0 = Clock::now();
            const double c0 = ThreadCpuMs(), p0 = ProcessCpuMs();
            Application::Frame(1.0f / 60.0f);
            if (Time::unscaledTime() <= 8.5) continue;
            frames.push_back(Seconds(t0) * 1000);
            mainCpu += ThreadCpuMs() - c0;
            allCpu += ProcessCpuMs() - p0;
            const auto& st = renderer.stats();
            cameras += st.cameras;
            draws += st.drawCalls;
            batches += st.staticBatchesDrawn;
            dynamic += st.renderersDrawn;
        }
        const double n = std::max<double>(1, static_cast<double>(frames.size()));
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["frame_median_ms"] = Median(frames);
        std::sort(frames.begin(), frames.end());
        state.counters["frame_p90_ms"] = frames.empty() ? 0 : frames[frames.size() * 9 / 10];
        state.counters["main_cpu_ms_per_frame"] = mainCpu / n;
        state.counters["cpu_ms_per_frame"] = allCpu / n;
        state.counters["cameras_per_frame"] = cameras / n;
        state.counters["draw_calls_per_frame"] = draws / n;
        state.counters["static_batches_per_frame"] = batches / n;
        state.counters["dynamic_drawn_per_frame"] = dynamic / n;
    }
    Application::Reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_DriveRendered)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
