// SdlInput.cpp -- translation of SDL's mouse, touch, keyboard, controller, sensor and text events.
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/KeyTilt.h"

namespace engine {
namespace {
// Translates each SDL event passed to Handle into calls on Input's feed methods, converting
// positions to drawable pixels with the origin at the bottom left. Between events it remembers
// which SDL finger has which small id, the open pads, whether the left mouse button is held and
// both trigger values. Opening or closing a pad also decides whether the pad's accelerometer or
// the tilt keys supply the acceleration. SDL's game controller support must be running before an
// object is constructed and until it is destroyed, since both ends call into it.
constexpr float kStickDeadZone = 0.15f;
}  // namespace

SdlInput::SdlInput() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
}

// Closes the handles held in pads_ and gives the acceleration back to the tilt keys.
SdlInput::~SdlInput() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    KeyTilt::SetSensorActive(false);
}

// Scancodes name physical positions, so the key in the W position is Key::W on any keyboard
// layout. The range arithmetic relies on letters, 1 to 9 and F1 to F12 being consecutive in both
// enums.
Key SdlInput::KeyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        // Outside the digit range because SDL places 0 after 9, while Key has Num0 before Num1.
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        default: return Key::None;
    }
}

float SdlInput::StickValue(int raw) {
    // SDL's axis range reaches -32768, which divides to slightly below -1, hence the clamp.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(v) < kStickDeadZone) return 0;
    // Rescaled past the dead zone so the stick still reaches full lock smoothly.
    return std::copysign((std::fabs(v) - kStickDeadZone) / (1 - kStickDeadZone), v);
}

Vec3 SdlInput::PadAccelToDevice(const float a[3]) {
    // SDL reports the pad's reaction to gravity (+g up out of a pad lying flat) with x right, y up out of
    // the face, z towards the player. The game reads a phone: gravity itself, x right, y up the screen
    // (away from the player), z out of the screen, so a pad lying flat reads (0, 0, -1) like a phone.
    const float g = SDL_STANDARD_GRAVITY;
    // Gravity is the negated reaction, so x and the face axis change sign. The phone's y points
    // away from the player, against SDL's z, and the two negations cancel. A flat pad's (0, g, 0)
    // becomes (0, 0, -1).
    return {-a[0] / g, a[2] / g, -a[1] / g};
}

// Only a finger down passes allocate as true. A motion or up for a finger never seen going down
// gets -1, and Handle drops it.
int SdlInput::fingerId(SDL_FingerID f, bool allocate) {
    for (const Finger& x : fingers_)
        if (x.sdl == f) return x.id;
    if (!allocate) return -1;
    // The smallest free id from 1: the mouse is finger 0.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& x) { return x.id == id; })) ++id;
    fingers_.push_back({f, id});
    return id;
}

// Frees the id for reuse, even within the same frame. Input then holds the new down back until the
// old touch has ended and left.
void SdlInput::releaseFinger(SDL_FingerID f) {
    std::erase_if(fingers_, [&](const Finger& x) { return x.sdl == f; });
}

// Takes a device index, whereas closePad takes an instance id; SDL's added and removed events
// carry exactly these two different numbers.
void SdlInput::openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* p = SDL_GameControllerOpen(deviceIndex);
    if (!p) return;
    pads_.push_back(p);
    // The tilt keys give way only if the sensor was really switched on; a pad without one leaves
    // them working.
    if (SDL_GameControllerHasSensor(p, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerSetSensorEnabled(p, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
        KeyTilt::SetSensorActive(true);
}

void SdlInput::closePad(SDL_JoystickID id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != id) continue;
        SDL_GameControllerClose(*it);
        pads_.erase(it);
        // Leaving the loop here is required, as erase has invalidated the iterator.
        break;
    }
    // Asked again after the removal, because another open pad may still be delivering
    // acceleration.
    bool anySensor = std::any_of(pads_.begin(), pads_.end(), [](SDL_GameController* p) {
        return SDL_GameControllerIsSensorEnabled(p, SDL_SENSOR_ACCEL);
    });
    KeyTilt::SetSensorActive(anySensor);
    // A pad pulled out mid-turn must not leave its inputs held.
    Input::FeedPadAxis("Horizontal", 0);
    Input::FeedPadAxis("LRT", 0);
    for (const char* b : {"HandBake", "UpGear", "DownGear"}) Input::FeedPadButton(b, false);
    // The axis is computed from both stored triggers, so a stale value would leak into the next
    // event: an old right of 1 would turn a left pull of 0.5 into +0.5 instead of -0.5.
    leftTrigger_ = rightTrigger_ = 0;
}

void SdlInput::Handle(const SDL_Event& e, int windowW, int windowH, int drawableW, int drawableH) {
    // Window units and pixels differ on high-density displays: a 1280 wide window with a 2560 wide
    // drawable gives a factor of 2. A window size of zero falls back to 1 and avoids the division.
    const float sx = windowW > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowW) : 1;
    const float sy = windowH > 0 ? static_cast<float>(drawableH) / static_cast<float>(windowH) : 1;
    auto mousePos = [&](int x, int y) {
        // SDL counts y downwards from the top, so it is flipped before scaling: in a 720 high
        // window at factor 2, y = 0 becomes 1440.
        return Vec2{static_cast<float>(x) * sx, static_cast<float>(windowH - y) * sy};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;  // touches come as fingers
            mouseDown_ = true;
            Input::FeedTouchDown(0, mousePos(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Hovering feeds nothing; the mouse acts as a finger only while its left button is
            // held.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            Input::FeedTouchMove(0, mousePos(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded press is ignored, so finger 0 gets no stray up.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            Input::FeedTouchUp(0, mousePos(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped scrolling SDL reports the opposite sign; negating it keeps up positive.
            Input::FeedScroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are fractions of the window, so they scale by the drawable size
            // directly: (0.25, 0.25) on 2560 x 1440 gives (640, 1080).
            Vec2 p{e.tfinger.x * static_cast<float>(drawableW), (1 - e.tfinger.y) * static_cast<float>(drawableH)};
            int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) Input::FeedTouchDown(id, p);
            else if (e.type == SDL_FINGERMOTION) Input::FeedTouchMove(id, p);
            else {
                Input::FeedTouchUp(id, p);
                releaseFinger(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Input would ignore repeats for its own state, but its observer is told of each fed
            // key before that check.
            if (e.key.repeat) break;
            // Unmapped scancodes arrive as Key::None, which changes no key state.
            Input::FeedKey(KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            openPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const int axis = e.caxis.axis;
            if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
                Input::FeedPadAxis("Horizontal", StickValue(e.caxis.value));
            } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // Triggers rest at 0 and have no negative half, so they are clamped to 0..1 and
                // get no dead zone.
                float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, 0.0f, 1.0f);
                (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? leftTrigger_ : rightTrigger_) = v;
                // One event carries one trigger, so the other comes from its stored value: right 1
                // with left 0.25 gives 0.75, and equal pulls cancel.
                Input::FeedPadAxis("LRT", rightTrigger_ - leftTrigger_);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A: Input::FeedPadButton("HandBake", down); break;
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: Input::FeedPadButton("UpGear", down); break;
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: Input::FeedPadButton("DownGear", down); break;
                default: break;
            }
            break;
        }
        case SDL_CONTROLLERSENSORUPDATE:
            // Other sensor types, such as a gyroscope, are ignored.
            if (e.csensor.sensor == SDL_SENSOR_ACCEL) Input::FeedAcceleration(PadAccelToDevice(e.csensor.data));
            break;
        default:
            break;
    }
}

}  // namespace engine
