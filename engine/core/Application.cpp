// Application.cpp -- one frame: input, fixed steps, Update, routines, animation, LateUpdate, destroys, render.
#include "engine/core/Application.h"

#include <algorithm>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"

namespace engine {
namespace {
// Runs the frame loop and holds its state: the backend, the ordered systems, the reset hooks and
// the fixed-step accumulator. Frame takes input first, then as many fixed steps as game time
// allows, then Update, routines, animation and LateUpdate, and last the destroys, the scene's end
// of frame and rendering. Hooks and systems go through SafeCall, so one that throws a standard
// exception does not end the frame.
struct System {
    int id;
    Phase phase;
    int order;
    std::string name;
    Application::SystemFn fn;
};
struct AppState {
    std::unique_ptr<Backend> backend;
    std::vector<System> systems;
    std::vector<std::function<void()>> resetHooks;
    bool quit = false;
    int exitCode = 0;
    int nextSystemId = 1;
    float fixedAccumulator = 0;
};
// Built on first use, because other files register systems and hooks from static initialisers,
// which may run before this file's own.
AppState& app() {
    static AppState s;
    return s;
}

// Runs the phase's systems with minOrder <= order < maxOrder. The loop goes by index because a
// system may add others, and the vector may then reallocate.
void runPhase(Phase p, int minOrder = -(1 << 30), int maxOrder = 1 << 30) {
    auto& sys = app().systems;
    for (size_t i = 0; i < sys.size(); ++i) {
        if (sys[i].phase != p || sys[i].order < minOrder || sys[i].order >= maxOrder) continue;
        auto fn = sys[i].fn;  // the system may remove itself
        SafeCall(fn);
    }
}

constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

void Application::SetBackend(std::unique_ptr<Backend> b) { app().backend = std::move(b); }

Backend& Application::backend() {
    // With no backend set, the first request installs the headless one.
    if (!app().backend) app().backend = std::make_unique<HeadlessBackend>();
    return *app().backend;
}

bool Application::hasBackend() { return app().backend != nullptr; }
bool Application::isHeadless() { return backend().headless(); }

bool Application::Frame() { return Frame(backend().FrameTime()); }

bool Application::Frame(float dt) {
    auto& rt = detail::Runtime::Get();
    Time::BeginFrame(dt);

    // Input.
    Input::BeginFrame();
    // A closed backend only sets the flag; the rest of this frame still runs, and Frame returns
    // false at its end.
    if (!backend().PumpEvents()) app().quit = true;
    // The split at order 0 lets systems with negative orders feed input before ApplyPending, and
    // the others see the result.
    runPhase(Phase::Input, -(1 << 30), 0);
    Input::ApplyPending();
    runPhase(Phase::Input, 0);

    // Fixed steps on game time.
    rt.runStarts();
    // With a step of 0.02, an empty accumulator and a 0.05 s frame, two steps run and 0.01 is
    // carried over, so the alpha below is 0.5. At time scale 0 nothing is added.
    app().fixedAccumulator += dt * Time::timeScale();
    int steps = 0;
    const float fixed = Time::fixedDeltaTime();
    while (app().fixedAccumulator >= fixed && steps < kMaxFixedStepsPerFrame) {
        app().fixedAccumulator -= fixed;
        ++steps;
        Time::SetInFixedStep(true);
        rt.forEachWithHook(Component::FixedUpdateHook, [](Component* c) { SafeCall([&] { c->FixedUpdate(); }); });
        runPhase(Phase::PhysicsStep);
        Time::SetInFixedStep(false);
    }
    // At a step of 0.02 the cap covers 0.16 s; after a 1 s stall the other 0.84 s is dropped.
    if (steps == kMaxFixedStepsPerFrame) app().fixedAccumulator = 0;  // a long stall does not snowball
    Time::SetFixedStepAlpha(std::clamp(app().fixedAccumulator / fixed, 0.0f, 1.0f));

    // Update, routines, animation, LateUpdate.
    rt.runStarts();
    rt.forEachWithHook(Component::UpdateHook, [](Component* c) { SafeCall([&] { c->Update(); }); });
    Routines::Tick();
    runPhase(Phase::Animate);
    rt.forEachWithHook(Component::LateUpdateHook, [](Component* c) { SafeCall([&] { c->LateUpdate(); }); });

    // End of frame.
    rt.flushDestroys();
    SafeCall([] { SceneManagerEngine::EndOfFrame(); });
    rt.compactLive();

    // Render.
    if (!backend().headless()) {
        runPhase(Phase::Render);
        backend().Present();
    }
    return !app().quit;
}

void Application::Quit(int code) {
    app().quit = true;
    app().exitCode = code;
}

bool Application::quitRequested() { return app().quit; }
int Application::exitCode() { return app().exitCode; }

int Application::AddSystem(Phase phase, int order, std::string name, SystemFn fn) {
    auto& sys = app().systems;
    int id = app().nextSystemId++;
    sys.push_back({id, phase, order, std::move(name), std::move(fn)});
    // One list serves all phases. The stable sort keeps systems of equal order in the order they
    // were added.
    std::stable_sort(sys.begin(), sys.end(), [](const System& a, const System& b) { return a.order < b.order; });
    return id;
}

void Application::RemoveSystem(int id) {
    std::erase_if(app().systems, [id](const System& s) { return s.id == id; });
}

void Application::AddResetHook(std::function<void()> fn) { app().resetHooks.push_back(std::move(fn)); }

void Application::Reset() {
    SceneManagerEngine::Reset();
    detail::Runtime::Get().flushDestroys();
    detail::Runtime::Get().reset();
    Routines::Reset();
    // Hooks run after scenes, nodes and routines are reset, but before input, time and the random
    // seed are.
    for (auto& h : app().resetHooks) SafeCall(h);
    Input::Reset();
    Time::Reset();
    Random::Seed(Random::kDefaultSeed);
    app().quit = false;
    app().exitCode = 0;
    app().fixedAccumulator = 0;
}

}  // namespace engine
