// InputRecorder.cpp -- one "at FRAME" line before the inputs of each frame that has any; floats are written
// with nine digits so they read back bit for bit.
#include "app/InputRecorder.h"

#include "engine/core/Application.h"
#include "engine/core/DebugState.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace app {
using engine::Time;

// Turns live input into the text lines that ScriptRunner's recorded commands read back. Start
// writes the header before it registers the observer and the per-frame system, so nothing recorded
// can precede it. After that the input callbacks and tick append to one shared file, and each
// calls frame() first so that its line falls under the "at" of the right frame. The destructor
// undoes both registrations before it closes the file.
bool InputRecorder::Start(const std::string& path, const RunStart& start, std::string& why) {
    _file = std::fopen(path.c_str(), "w");
    if (!_file) {
        why = "cannot write the recording " + path;
        return false;
    }
    std::fprintf(_file, "# a recorded run of rescue-drive: replay it with --script\nrecording %s %llu %s\n", start.version.c_str(),
                 static_cast<unsigned long long>(start.seed), start.saveDigest.c_str());
    engine::Input::SetObserver(this);
    // Before the script runner and the bot (-100) have fed this frame, so frame time and screen come first.
    _systemId = engine::Application::AddSystem(engine::Phase::Input, -200, "InputRecorder", [this] { tick(); });
    return true;
}

// If Start could not open the file, nothing was registered, so both tests skip and the current
// observer is left alone. The observer is cleared before fclose, or a later input would be written
// to a closed file.
InputRecorder::~InputRecorder() {
    if (_systemId) engine::Application::RemoveSystem(_systemId);
    if (_file) {
        engine::Input::SetObserver(nullptr);
        std::fclose(_file);
    }
}

void InputRecorder::frame() {
    // _markedFrame starts at -1, so frame 0 is marked too. Three inputs in frame 42 give one "at
    // 42" and three lines under it.
    if (_markedFrame == Time::frameCount()) return;
    _markedFrame = Time::frameCount();
    std::fprintf(_file, "at %lld\n", static_cast<long long>(_markedFrame));
}

void InputRecorder::tick() {
    // Written on change, so a steady frame time costs one line; the starting -1 makes the first
    // tick write it.
    if (Time::unscaledDeltaTime() != _lastDelta) {
        _lastDelta = Time::unscaledDeltaTime();
        frame();
        std::fprintf(_file, "dt %.9g\n", static_cast<double>(_lastDelta));
    }
    if (engine::Screen::width() != _lastW || engine::Screen::height() != _lastH) {
        _lastW = engine::Screen::width();
        _lastH = engine::Screen::height();
        frame();
        std::fprintf(_file, "screen %d %d\n", _lastW, _lastH);
    }
    // The frame the window is closed in also dumps: the end of a person's play is compared too.
    if (Time::frameCount() % kDumpEveryFrames == 0 || engine::Application::quitRequested()) {
        frame();
        std::fputs("dump\n", _file);
        std::fflush(_file);
        const std::string line = engine::DebugState::Dump().dump();
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    }
}

void InputRecorder::OnTouch(int kind, int fingerId, engine::Vec2 pos) {
    // kind indexes this table directly, so it must be 0, 1 or 2.
    static const char* kKinds[] = {"down", "move", "up"};
    frame();
    std::fprintf(_file, "touch %s %d %.9g %.9g\n", kKinds[kind], fingerId, static_cast<double>(pos.x), static_cast<double>(pos.y));
}

void InputRecorder::OnKey(engine::Key k, bool down) {
    frame();
    std::fprintf(_file, "key %.*s %s\n", static_cast<int>(engine::KeyName(k).size()), engine::KeyName(k).data(), down ? "down" : "up");
}

void InputRecorder::OnPadAxis(std::string_view name, float value) {
    frame();
    std::fprintf(_file, "pad-axis %.*s %.9g\n", static_cast<int>(name.size()), name.data(), static_cast<double>(value));
}

void InputRecorder::OnPadButton(std::string_view name, bool down) {
    frame();
    std::fprintf(_file, "pad-button %.*s %s\n", static_cast<int>(name.size()), name.data(), down ? "down" : "up");
}

void InputRecorder::OnAcceleration(engine::Vec3 a) {
    frame();
    std::fprintf(_file, "accel %.9g %.9g %.9g\n", static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(a.z));
}

void InputRecorder::OnScroll(float notches) {
    frame();
    std::fprintf(_file, "scroll %.9g\n", static_cast<double>(notches));
}

void InputRecorder::OnText(std::string_view utf8) {
    frame();
    std::fputs("text ", _file);
    // Hex keeps blanks and line breaks in the text from splitting the line. The unsigned type
    // keeps bytes above 7f at two digits: "é" becomes c3a9.
    for (unsigned char c : utf8) std::fprintf(_file, "%02x", c);
    std::fputc('\n', _file);
}

}  // namespace app
