// InputRecorder.h -- writes every input given to the game (keyboard, mouse, touch, pad, or the bot's and a
// script's fingers) with its frame as a script that --script plays back, frame for frame.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/RunStart.h"
#include "engine/input/Input.h"

namespace app {

class InputRecorder : public engine::InputObserver {
public:
    // A dump line every this many frames and when the window is closed, printed and written, so a replay can
    // be compared line by line.
    static constexpr int64_t kDumpEveryFrames = 600;

    // Opens the file and writes the header; false with why when it cannot be written.
    bool Start(const std::string& path, const RunStart& start, std::string& why);
    ~InputRecorder() override;

    void OnTouch(int kind, int fingerId, engine::Vec2 pos) override;
    void OnKey(engine::Key k, bool down) override;
    void OnPadAxis(std::string_view name, float value) override;
    void OnPadButton(std::string_view name, bool down) override;
    void OnAcceleration(engine::Vec3 a) override;
    void OnText(std::string_view utf8) override;
    void OnScroll(float notches) override;

private:
    // Once a frame, before the frame's input is applied: frame time, screen size and the periodic dump.
    void tick();
    // Marks the current frame in the file once, before its first line.
    void frame();

    std::FILE* _file = nullptr;
    int _systemId = 0;
    int64_t _markedFrame = -1;
    float _lastDelta = -1;
    int _lastW = 0, _lastH = 0;
};

}  // namespace app
