// SdlWindowBackend.h -- the windowed backend: an SDL2 window with an OpenGL 3.3 core context and the renderer.
#pragma once
#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/input/SdlInput.h"
#include "engine/platform/Backend.h"
#include "engine/platform/BackendFactory.h"
#include "engine/render/Renderer.h"

namespace engine {

// F11 toggles fullscreen, F12 writes a screenshot into the current directory.
class SdlWindowBackend : public Backend {
public:
    static std::unique_ptr<Backend> Create(const WindowOptions& o, std::string& whyNot);
    ~SdlWindowBackend() override;

    bool headless() const override { return false; }
    bool PumpEvents() override;
    // Real time since the last frame, at most kMaxFrameTime so a stall does not leap the game ahead.
    float FrameTime() override;
    void Present() override;
    bool Screenshot(const std::string& path, std::string& whyNot) override;
    WindowSize windowedSize() const override { return windowed_; }

    // The render phase's drawing (cameras and UI); run by the renderer system at order 200.
    void Draw();
    Renderer& renderer() { return *renderer_; }
    // Seconds the last frame spent drawing (cameras and UI) and presenting (finishing and swapping).
    double lastDrawSeconds() const { return drawSeconds_; }
    double lastPresentSeconds() const { return presentSeconds_; }
    static constexpr float kMaxFrameTime = 0.1f;

private:
    SdlWindowBackend() = default;
    void updateScreenSize();
    void writePendingScreenshot();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    int windowW_ = 0, windowH_ = 0, drawableW_ = 0, drawableH_ = 0;
    WindowSize windowed_;
    std::chrono::steady_clock::time_point last_{};
    std::chrono::steady_clock::time_point swapped_{};  // when the last frame's swap returned
    bool vsync_ = true;
    bool firstFrame_ = true;
    std::string pendingScreenshot_;
    double drawSeconds_ = 0, presentSeconds_ = 0;
};

}  // namespace engine
