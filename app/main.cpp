// main.cpp -- rescue-drive: command line, backend choice, content checks, boot and the frame loop.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AutoPlayer.h"
#include "app/InputRecorder.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "app/WindowPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/ContentChecks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/HostLink.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/DynamicResolution.h"
#include "game/flow/GameBoot.h"

namespace {
std::filesystem::path exeDir() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : p.parent_path();
}

int run(int argc, char** argv) {
    using namespace engine;
    std::string error;
    auto opts = app::ParseOptions(argc, argv, error);
    if (!opts) {
        std::fprintf(stderr, "rescue-drive: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (opts->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }

    std::filesystem::path assets = opts->assetsDir.empty() ? exeDir() / "assets" : std::filesystem::path(opts->assetsDir);
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "rescue-drive: asset directory %s does not exist\n", assets.string().c_str());
        return 3;
    }
    Resources::SetRoot(assets);
    if (!opts->dataDir.empty()) DataDir::Set(opts->dataDir);
    // A replay starts from the seed it was recorded with, unless the command line names one.
    std::optional<app::ScriptRunner> script;
    if (!opts->scriptFile.empty()) {
        auto parsed = app::ScriptRunner::FromFile(opts->scriptFile, error);
        if (!parsed) {
            std::fprintf(stderr, "rescue-drive: %s\n", error.c_str());
            return 2;
        }
        script.emplace(std::move(*parsed));
    }
    const std::optional<app::RunStart>& recorded = script ? script->recordedStart() : std::nullopt;
    const uint64_t seed = opts->seed ? *opts->seed : recorded ? recorded->seed : Random::kDefaultSeed;
    Random::Seed(seed);
    if (recorded) {
        if (std::string why = app::RunStart::Current(seed).Mismatch(*recorded); !why.empty()) {
            std::fprintf(stderr, "rescue-drive: %s cannot be replayed here: %s\n", opts->scriptFile.c_str(), why.c_str());
            return 2;
        }
    }

    // The 3D view's scale: the command line's, else the settings' ("RenderScale" in percent, 0 or none for
    // dynamic). A script draws at full scale unless told otherwise: its pictures never depend on the machine.
    DynamicResolution::Set(opts->renderScale ? *opts->renderScale
                           : script          ? 1.0f
                                             : static_cast<float>(PlayerPrefs::GetInt("RenderScale", 0)) / 100);

    // A window when there is a display and not asked otherwise; headless by itself without one.
    bool headless = opts->headless || opts->checkContent || !BackendFactory::DisplayAvailable();
    WindowSize openedAt;
    if (!headless) {
        WindowOptions w;
        const WindowSize stored = app::WindowPrefs::Load();
        w.width = stored.width;
        w.height = stored.height;
        std::string why;
        auto b = BackendFactory::CreateWindowed(w, why);
        if (b) {
            openedAt = b->windowedSize();
            Application::SetBackend(std::move(b));
        } else {
            Log::Info("app", "no window (" + why + "), running headless");
            headless = true;
        }
    }
    if (headless) {
        setenv("ALSOFT_DRIVERS", "null", 0);  // no sound device headless
        Application::SetBackend(std::make_unique<HeadlessBackend>());
    }

    if (opts->checkContent) {
        auto problems = ContentChecks::RunAll();
        for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        std::fprintf(stderr, "content check: %zu problem(s)\n", problems.size());
        return problems.empty() ? 0 : 1;
    }
    auto problems = ContentChecks::RunStartup();
    if (!problems.empty()) {
        for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        std::fprintf(stderr, "rescue-drive: the game's content cannot be loaded from %s\n", assets.string().c_str());
        return 3;
    }

    if (script) script->Attach();
    app::InputRecorder recorder;
    if (!opts->recordFile.empty() && !recorder.Start(opts->recordFile, app::RunStart::Current(seed), error)) {
        std::fprintf(stderr, "rescue-drive: %s\n", error.c_str());
        return 2;
    }
    std::optional<app::AutoPlayer> bot;
    if (opts->autoplayMinutes) {
        bot.emplace(*opts->autoplayMinutes);
        bot->Attach();
    }
    if (opts->hostConsole) HostLink::StartConsole();

    if (!game::Boot(error)) {
        std::fprintf(stderr, "rescue-drive: %s\n", error.c_str());
        return 3;
    }
    // A script plays on the fixed frame time of a headless run, in a window too: the same script then gives the
    // same drive, frame for frame, whatever the machine's drawing speed.
    for (long frame = 0; opts->frames < 0 || frame < opts->frames; ++frame) {
        // A recording replays with the frame times it was made with.
        const std::optional<float> frameTime = script ? script->FrameTimeAt(Time::frameCount() + 1) : std::nullopt;
        if (!(script ? Application::Frame(frameTime.value_or(1.0f / 60.0f)) : Application::Frame())) break;
        if (script && script->finished() && opts->frames < 0) break;
        if (bot && bot->finished() && opts->frames < 0) break;
    }
    if (bot) std::printf("%s\n", bot->SummaryLine().c_str());
    app::WindowPrefs::Remember(openedAt, Application::backend().windowedSize());
    // Close the sound device before the statics go: the scene's players then find it already gone.
    AudioDevice::Shutdown();
    if ((script && script->failed()) || (bot && bot->failed())) return 1;
    return Application::exitCode();
}
}  // namespace

// The last guard: whatever escapes ends the run with a message and a status, never an abort.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rescue-drive: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "rescue-drive: stopped by an unexpected error\n");
    }
    return 4;
}
