// SdlInput.h -- SDL events into Input: mouse as finger 0, touches, keys, game pads, the pad's accelerometer, text.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Game pad: left stick x -> "Horizontal"; right trigger forward, left trigger back -> "LRT";
// A (south) -> "HandBake", right shoulder -> "UpGear", left shoulder -> "DownGear".
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // windowW/H in window units (mouse coordinates), drawableW/H in pixels (the screen Input speaks in).
    void Handle(const SDL_Event& e, int windowW, int windowH, int drawableW, int drawableH);
    static Key KeyFromScancode(SDL_Scancode sc);
    // Pad units to Input's: stick dead zone, triggers into one axis, accelerometer in g with phone axes.
    static float StickValue(int raw);
    static Vec3 PadAccelToDevice(const float metresPerSecond2[3]);

private:
    int fingerId(SDL_FingerID f, bool allocate);
    void releaseFinger(SDL_FingerID f);
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID id);

    struct Finger {
        SDL_FingerID sdl;
        int id;
    };
    std::vector<Finger> fingers_;
    std::vector<SDL_GameController*> pads_;
    bool mouseDown_ = false;
    float leftTrigger_ = 0, rightTrigger_ = 0;
};

}  // namespace engine
