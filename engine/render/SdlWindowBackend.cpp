// SdlWindowBackend.cpp -- window, GL context, events, frame time, presenting and screenshots.
#include "engine/render/SdlWindowBackend.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Runs the SDL window from creation to shutdown and connects it to the engine's frame. Start-up
// code registers Create as the windowed backend and adds a render system that reaches the live
// window through this pointer. PumpEvents feeds input and keeps the sizes current, Draw renders at
// the drawable size, and Present saves a requested screenshot before swapping. The pointer is set
// once Create has fully succeeded and cleared by the destructor.
SdlWindowBackend* g_current = nullptr;

const bool kRegistered = [] {
    BackendFactory::RegisterWindowed(&SdlWindowBackend::Create);
    Application::AddSystem(Phase::Render, 200, "renderer", [] {
        // The system is registered before a window exists, so without one it does nothing.
        if (g_current) g_current->Draw();
    });
    return true;
}();

std::string screenshotName() {
    std::time_t t = std::time(nullptr);
    char buf[64];
    std::strftime(buf, sizeof buf, "rescue-drive-%Y%m%d-%H%M%S.png", std::localtime(&t));
    return buf;
}
}  // namespace

std::unique_ptr<Backend> SdlWindowBackend::Create(const WindowOptions& o, std::string& whyNot) {
    // One window at a time: the GPU cache is one per process and GL names are per context, so a second window's
    // renderer would be torn down by the first one's going.
    if (g_current) {
        whyNot = "a window is already open; close it first";
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        whyNot = std::string("SDL: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindowBackend> b(new SdlWindowBackend());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The window opens centred on the first display and fits in what of it the desktop leaves free.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
    const WindowSize size = FitToDisplay({o.width, o.height}, {usable.w, usable.h});
    b->window_ = SDL_CreateWindow("Rescue Drive", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags);
    if (!b->window_) {
        whyNot = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    b->context_ = SDL_GL_CreateContext(b->window_);
    if (!b->context_) {
        whyNot = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    b->vsync_ = o.vsync;
    b->renderer_ = std::make_unique<Renderer>();
    if (!b->renderer_->Init(whyNot)) return nullptr;
    b->input_ = std::make_unique<SdlInput>();
    b->updateScreenSize();
    Log::Info("render", std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    g_current = b.get();
    return b;
}

SdlWindowBackend::~SdlWindowBackend() {
    if (g_current == this) g_current = nullptr;
    input_.reset();
    renderer_.reset();  // its GL objects go while the context is current
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlWindowBackend::updateScreenSize() {
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) windowed_ = {windowW_, windowH_};
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    Screen::SetSize(drawableW_, drawableH_);
}

bool SdlWindowBackend::PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // The loop still empties the queue after a quit event; the caller learns of it from the
        // return value.
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) {
            bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            updateScreenSize();
        }
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F12) {
            std::string why, name = screenshotName();
            if (Screenshot(name, why)) Log::Info("render", "screenshot " + name);
            else Log::Error("screenshot: " + why);
        }
        input_->Handle(e, windowW_, windowH_, drawableW_, drawableH_);
    }
    return open;
}

float SdlWindowBackend::FrameTime() {
    auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier time to measure from and counts as a sixtieth of a second.
    // Later a stall of 2.5 s is returned as 0.1.
    float dt = firstFrame_ ? 1.0f / 60.0f : std::chrono::duration<float>(now - last_).count();
    firstFrame_ = false;
    last_ = now;
    return std::clamp(dt, 0.0f, kMaxFrameTime);
}

void SdlWindowBackend::Draw() {
    auto t0 = std::chrono::steady_clock::now();
    renderer_->RenderFrame(drawableW_, drawableH_);
    drawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void SdlWindowBackend::Present() {
    using Clock = std::chrono::steady_clock;
    auto t0 = Clock::now();
    writePendingScreenshot();
    // The dynamic resolution's clock is the frame's busy time. Without vsync that is the time from one frame's
    // end to the next; with it the swap may wait for the display, so the frame ends when its drawing is done.
    const bool timed = DynamicResolution::dynamic() && swapped_ != Clock::time_point{};
    if (timed && vsync_) {
        glFinish();
        renderer_->resolution().FrameTook(std::chrono::duration<double>(Clock::now() - swapped_).count());
    }
    SDL_GL_SwapWindow(window_);
    const auto end = Clock::now();
    if (timed && !vsync_) renderer_->resolution().FrameTook(std::chrono::duration<double>(end - swapped_).count());
    swapped_ = end;
    presentSeconds_ = std::chrono::duration<double>(end - t0).count();
}

bool SdlWindowBackend::Screenshot(const std::string& path, std::string& whyNot) {
    // The file is written when this frame is presented; check now that it can be written at all.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    // Append mode creates a missing file but leaves the contents of an existing one alone, so this
    // test destroys nothing.
    if (!f) {
        whyNot = "cannot write " + path;
        return false;
    }
    std::fclose(f);
    // Holds one path, so a second request before the next Present replaces the first.
    pendingScreenshot_ = path;
    return true;
}

void SdlWindowBackend::writePendingScreenshot() {
    if (pendingScreenshot_.empty()) return;
    // Four bytes per pixel, 3,686,400 for 1280x720. Casting first makes the whole product size_t.
    std::vector<uint8_t> px(static_cast<size_t>(drawableW_) * drawableH_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows arrive bottom first, and WritePng is given them in that order.
    glReadPixels(0, 0, drawableW_, drawableH_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the window is opaque
    std::string why;
    if (!ImageFile::WritePng(pendingScreenshot_, drawableW_, drawableH_, px.data(), why)) Log::Error("screenshot: " + why);
    // Cleared after a failure too, so a bad path is reported once and not on every frame.
    pendingScreenshot_.clear();
}

}  // namespace engine
