// MissionBench.cpp -- the first task played from the task list to its settlement: the cost of a frame while
// the mission runs (overlay, objective lines, arrow, job triggers and patient, the treatment) against a frame
// of free driving, headless; and the same mission rendered in a window at 1280x720.
// Run: build/rd_bench --benchmark_filter=MissionHeadless
//      xvfb-run -s "-screen 0 1280x720x24" build/rd_bench --benchmark_filter=MissionRendered
// (RD_BENCH_SHOT=file.png keeps a picture of the rendered mission)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/ScriptRunner.h"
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
#include "game/flow/GameBoot.h"
#include "game/mission/Mission.h"
#include "game/mission/MissionManager.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr const char* kMissionScript = RD_SOURCE_DIR "/tests/e2e/task1001_road.txt";
constexpr const char* kFreeScript = RD_SOURCE_DIR "/tests/e2e/free_drive_60s.txt";

double WallMs(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

bool MissionRuns() {
    Mission* m = MissionManager::Instance()->CurMission.get();
    return m && m->CurMissionState == MissionState::Execute;
}

bool FreeDriving() { return Time::unscaledTime() > 8.5; }  // the free-drive script rolls from here on

// The frames measured in one play: main-thread CPU ms and wall ms each, and their process CPU ms in all.
struct Frames {
    std::vector<double> cpu, wall;
    double processCpu = 0;
};

// Plays a script from a fresh data directory on the current backend, timing the frames for which `measured`
// holds. False, with the error set on the state, on failure.
bool Play(benchmark::State& state, const char* path, const std::function<bool()>& measured, Frames& f) {
    const auto data = std::filesystem::temp_directory_path() / "rd-bench-mission";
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
    auto script = app::ScriptRunner::FromFile(path, error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return false;
    }
    script->Attach();
    if (!game::Boot(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    f.cpu.reserve(1 << 16);
    f.wall.reserve(1 << 16);
    const char* shot = std::getenv("RD_BENCH_SHOT");  // file.png: a picture 3 s into the timed frames
    while (!script->finished()) {
        if (shot && f.wall.size() == 180 && !Application::backend().headless()) {
            if (!Application::backend().Screenshot(shot, error)) {
                state.SkipWithError(("screenshot: " + error).c_str());
                return false;
            }
            shot = nullptr;
        }
        const bool timed = measured();
        const double c0 = ThreadCpuMs(), p0 = timed ? ProcessCpuMs() : 0;
        const auto t0 = Clock::now();
        Application::Frame(1.0f / 60.0f);
        if (timed) {
            f.cpu.push_back(ThreadCpuMs() - c0);
            f.wall.push_back(WallMs(t0));
            f.processCpu += ProcessCpuMs() - p0;
        }
    }
    const bool ok = !script->failed();
    if (!ok) state.SkipWithError(script->error().c_str());
    Application::Reset();
    std::filesystem::remove_all(data);
    return ok;
}

void BM_MissionHeadless(benchmark::State& state) {
    for (auto _ : state) {
        // Mean frame cost over thousands of frames, the two plays taken in turns three times and the cheapest of
        // each kept: a frame is a tenth of a millisecond, and a loaded machine adds noise of that size.
        double freeMs = 1e9, missionMs = 1e9;
        for (int round = 0; round < 3; ++round) {
            Frames free, mission;
            Application::SetBackend(std::make_unique<HeadlessBackend>());
            if (!Play(state, kFreeScript, FreeDriving, free)) return;
            Application::SetBackend(std::make_unique<HeadlessBackend>());
            if (!Play(state, kMissionScript, MissionRuns, mission)) return;
            freeMs = std::min(freeMs, Mean(free.cpu));
            missionMs = std::min(missionMs, Mean(mission.cpu));
            state.counters["free_frames"] = static_cast<double>(free.cpu.size());
            state.counters["mission_frames"] = static_cast<double>(mission.cpu.size());
        }
        state.counters["free_cpu_mean_ms"] = freeMs;
        state.counters["mission_cpu_mean_ms"] = missionMs;
        state.counters["mission_over_free"] = missionMs / freeMs;
    }
}
BENCHMARK(BM_MissionHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MissionRendered(benchmark::State& state) {
    WindowOptions o;
    o.vsync = false;  // the work, not the display's pace
    std::string why;
    Application::SetBackend(std::make_unique<HeadlessBackend>());  // the window an earlier benchmark left open
    auto window = BackendFactory::CreateWindowed(o, why);
    if (!window) return state.SkipWithError(("no window: " + why).c_str());
    Application::SetBackend(std::move(window));
    for (auto _ : state) {
        Frames f;
        if (!Play(state, kMissionScript, MissionRuns, f)) return;
        state.counters["frames"] = static_cast<double>(f.wall.size());
        state.counters["cpu_ms_per_frame"] = f.wall.empty() ? 0 : f.processCpu / static_cast<double>(f.wall.size());
        state.counters["frame_median_ms"] = Percentile(f.wall, 0.5);
        state.counters["frame_p90_ms"] = Percentile(f.wall, 0.9);
    }
    Application::Reset();
}
BENCHMARK(BM_MissionRendered)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
