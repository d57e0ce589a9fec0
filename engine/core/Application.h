// Application.h -- the frame loop and the engine systems that plug into its phases.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Backend;

// Phases of a frame, in order. Systems (physics, animation, UI input, rendering) register into them.
enum class Phase {
    Input,        // order < 0: input sources (script); then fed touches apply; order >= 0: consumers (UI events)
    PhysicsStep,  // once per fixed step, after FixedUpdate (physics step, then trigger/collision callbacks)
    Animate,      // after Update and routines: animation sampling and clip events
    Render,       // after the end-of-frame destroys and scene switch
};

class Application {
public:
    static void SetBackend(std::unique_ptr<Backend> backend);
    static Backend& backend();
    static bool hasBackend();
    static bool isHeadless();

    // Runs one whole frame with the backend's frame time. False once Quit was asked for.
    static bool Frame();
    // Runs one frame with the given unscaled frame time (tests, headless).
    static bool Frame(float unscaledDelta);
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    using SystemFn = std::function<void()>;
    // Systems run in ascending order within their phase. The id removes the system again.
    static int AddSystem(Phase phase, int order, std::string name, SystemFn fn);
    static void RemoveSystem(int id);
    // Called by Reset so that per-run state of a module (physics world, audio players) is cleared.
    static void AddResetHook(std::function<void()> fn);
    // Tears the world down: every scene and node, routines, time; systems stay registered.
    static void Reset();
};

}  // namespace engine
