// RenderBench.cpp -- frame cost in a real window (Mesa llvmpipe under Xvfb): a synthetic city and the game's city.
// Run: xvfb-run -s "-screen 0 1280x720x24" build/rd_bench --benchmark_filter=Render
// (the street view twice: at full resolution, and ...Dynamic with the dynamic resolution on)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/CountedFrame.h"
#include "bench/CpuClock.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/DataDir.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SdlWindowBackend.h"
#include "game/core/GameLayers.h"
#include "game/flow/GameBoot.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;

class Driver : public Component {  // a car going round its block
public:
    Vec3 centre;
    float phase = 0;
    void Update() override {
        phase += 0.01f;
        node()->SetPosition(centre + Vec3{std::cos(phase) * 20, 0.8f, std::sin(phase) * 20});
        node()->SetEulerAngles({0, -phase * kRad2Deg, 0});
    }
};

SdlWindowBackend* openWindow(benchmark::State& state) {
    if (auto* b = dynamic_cast<SdlWindowBackend*>(&Application::backend())) return b;
    WindowOptions o;
    o.vsync = false;  // measure the work, not the display's pace
    std::string why;
    auto backend = BackendFactory::CreateWindowed(o, why);
    if (!backend) {
        state.SkipWithError(("no window: " + why).c_str());
        return nullptr;
    }
    auto* raw = static_cast<SdlWindowBackend*>(backend.get());
    Application::SetBackend(std::move(backend));
    return raw;
}

std::shared_ptr<Material> colour(float r, float g, float b) {
    auto m = std::make_shared<Material>();
    m->color = {r, g, b, 1};
    return m;
}

// Whole frames (game, render, present) and the render part alone, over 300 frames; median and 90th percentile.
void measure(benchmark::State& state, SdlWindowBackend& w, int warmUpFrames = 30) {
    std::vector<double> frame, draw, present;
    for (int i = 0; i < warmUpFrames; ++i) Application::Frame(1.0f / 60.0f);  // warm up: uploads, batches
    const double cpu0 = ProcessCpuMs(), main0 = ThreadCpuMs();
    for (int i = 0; i < 300; ++i) {
        auto t0 = Clock::now();
        Application::Frame(1.0f / 60.0f);
        frame.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        draw.push_back((w.lastDrawSeconds() + w.lastPresentSeconds()) * 1000);
        present.push_back(w.lastPresentSeconds() * 1000);
    }
    auto pct = [](std::vector<double> v, double p) {
        std::sort(v.begin(), v.end());
        return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
    };
    // All threads (the software rasteriser's too): the work a frame takes, whatever else loads the machine.
    state.counters["cpu_ms_per_frame"] = (ProcessCpuMs() - cpu0) / 300;
    // The main thread alone: game, draw submission and the rasteriser's vertex and binning stages.
    state.counters["main_cpu_ms_per_frame"] = (ThreadCpuMs() - main0) / 300;
    state.counters["frame_median_ms"] = pct(frame, 0.5);
    state.counters["frame_p90_ms"] = pct(frame, 0.9);
    state.counters["render_median_ms"] = pct(draw, 0.5);
    state.counters["present_median_ms"] = pct(present, 0.5);
    // RD_BENCH_SHOT=file.png keeps a picture of the last measured frame; one more frame then counts the
    // fragments (per pixel of the window: the overdraw) and triangles.
    if (const char* shot = std::getenv("RD_BENCH_SHOT")) {
        std::string why;
        if (!w.Screenshot(shot, why)) state.SkipWithError(("screenshot: " + why).c_str());
    }
    CountedFrame(state, w.renderer());
    const auto& st = w.renderer().stats();
    state.counters["cameras"] = st.cameras;
    state.counters["draw_calls"] = st.drawCalls;
    state.counters["static_batches"] = st.staticBatchesDrawn;
    state.counters["dynamic_drawn"] = st.renderersDrawn;
    state.counters["culled"] = st.culled;
    state.counters["occluded"] = st.occluded;
    state.counters["scale"] = st.scale;
}

void BM_RenderSyntheticCity(benchmark::State& state) {
    Application::Reset();
    Resources::SetRoot(std::filesystem::current_path() / "assets");
    SdlWindowBackend* w = openWindow(state);
    if (!w) return;
    const int side = static_cast<int>(state.range(0));  // blocks per side, 5 boxes each
    auto& rs = RenderSettings::current();
    rs.fog = true;
    rs.fogEndDistance = 450;
    Node* sun = Node::Create("Sun");
    sun->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    Node* cam = Node::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({-20, 14, -20});
    cam->SetEulerAngles({12, 45, 0});
    cam->AddComponent<Camera>()->farClipPlane = 600;

    std::shared_ptr<Material> mats[] = {colour(0.8f, 0.7f, 0.6f), colour(0.6f, 0.6f, 0.65f), colour(0.9f, 0.9f, 0.85f),
                                        colour(0.5f, 0.35f, 0.3f), colour(0.3f, 0.5f, 0.3f)};
    auto ground = colour(0.3f, 0.3f, 0.32f);
    Node* g = Node::Create("Ground");
    g->SetLocalScale({side * 6.0f, 1, side * 6.0f});
    auto* gr = g->AddComponent<MeshRenderer>();
    gr->SetMesh(Mesh::Plane());
    gr->SetMaterial(0, ground);
    gr->isStatic = true;
    auto box = Mesh::Box();
    int boxes = 0;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) {
            Node* block = Node::Create("Block");
            block->SetPosition({x * 60.0f, 0, z * 60.0f});
            for (int k = 0; k < 5; ++k) {
                Node* b = Node::Create("Building", block);
                float h = 6 + static_cast<float>((x * 7 + z * 13 + k * 5) % 30);
                b->SetLocalPosition({(k % 3) * 14.0f - 14, h * 0.5f, (k / 3) * 18.0f - 9});
                b->SetLocalScale({10, h, 12});
                auto* r = b->AddComponent<MeshRenderer>();
                r->SetMesh(box);
                r->SetMaterial(0, mats[(x + z + k) % 5]);
                r->isStatic = true;
                ++boxes;
            }
            if ((x + z) % 8 == 0) {
                Node* car = Node::Create("Car");
                car->SetLocalScale({2, 1.5f, 4.5f});
                auto* d = car->AddComponent<Driver>();
                d->centre = block->position();
                auto* r = car->AddComponent<MeshRenderer>();
                r->SetMesh(box);
                r->SetMaterial(0, mats[(x * 3 + z) % 5]);
            }
        }
    Node* fx = Node::Create("Hydrant");
    fx->SetPosition({5, 1, 10});
    fx->SetEulerAngles({-80, 0, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->rateOverTime = 200;
    ps->startLifetime = {1, 1.5f};
    ps->startSize = {0.3f, 0.5f};
    ps->gravityModifier = 1;
    ps->startColor = {0.6f, 0.8f, 1, 0.6f};
    for (auto _ : state) measure(state, *w);
    state.counters["boxes"] = boxes;
    Application::Reset();
}
BENCHMARK(BM_RenderSyntheticCity)->Arg(30)->Arg(45)->Iterations(1)->Unit(benchmark::kMillisecond);

// Boots the game in a window and runs it through the loading screen into the city; null when it cannot.
SdlWindowBackend* bootToCity(benchmark::State& state, const std::filesystem::path& data) {
    Application::Reset();
    Resources::SetRoot(std::filesystem::current_path() / "assets");
    std::filesystem::remove_all(data);
    DataDir::Set(data);
    SdlWindowBackend* w = openWindow(state);
    if (!w) return nullptr;
    std::string error;
    if (!game::Boot(error)) {
        state.SkipWithError(("boot: " + error).c_str());
        return nullptr;
    }
    for (int i = 0; i < 1200 && !(SceneManagerEngine::activeScene() && SceneManagerEngine::activeScene()->name() == "City");
         ++i)
        Application::Frame(1.0f / 60.0f);
    for (int i = 0; i < 120; ++i) Application::Frame(1.0f / 60.0f);  // the loading screen lifts
    return w;
}

// The city as the player first sees it: the start screen over the game's own cameras.
void BM_RenderGameCity(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / "rd-bench-data";
    SdlWindowBackend* w = bootToCity(state, data);
    if (!w) return;
    for (auto _ : state) measure(state, *w);
    Application::Reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_RenderGameCity)->Iterations(1)->Unit(benchmark::kMillisecond);

// Down the street from the hospital at a chase camera's height, far into the city: the game's cameras
// are switched off and one camera draws the whole view (the UI stays). At full resolution, or with the
// dynamic resolution, given frames enough to settle first.
void renderStreet(benchmark::State& state, bool dynamic) {
    auto data = std::filesystem::temp_directory_path() / "rd-bench-data";
    SdlWindowBackend* w = bootToCity(state, data);
    if (!w) return;
    std::vector<Camera*> game(Camera::allCameras().begin(), Camera::allCameras().end());
    for (Camera* c : game)
        if (c->cullingMask & ~Layers::Mask(GameLayers::UI)) c->SetEnabled(false);
    // The start screen's picture of its own (now switched off) camera would cover the window: hidden, so the
    // street is what is seen.
    for (Scene* scene : {SceneManagerEngine::persistentScene(), SceneManagerEngine::activeScene()})
        if (Node* ui = scene ? scene->FindRoot("UICanvas") : nullptr)
            if (Node* picture = ui->Find("StartPanel/CameraShowTexture")) picture->SetActive(false);
    Node* cam = Node::Create("BenchCamera");
    cam->SetPosition({-115, 4, 245});
    cam->SetEulerAngles({10, 120, 0});
    cam->AddComponent<Camera>()->farClipPlane = 600;
    if (dynamic) DynamicResolution::Set(0);
    for (auto _ : state) measure(state, *w, dynamic ? 300 : 30);
    Application::Reset();
    std::filesystem::remove_all(data);
}
void BM_RenderGameCityStreet(benchmark::State& state) { renderStreet(state, false); }
BENCHMARK(BM_RenderGameCityStreet)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_RenderGameCityStreetDynamic(benchmark::State& state) { renderStreet(state, true); }
BENCHMARK(BM_RenderGameCityStreetDynamic)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
