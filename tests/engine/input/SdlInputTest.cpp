// SdlInputTest.cpp -- SDL events become Input's touches, keys, pad axes and tilt; tilt keys without a sensor.
#include "engine/input/KeyTilt.h"
#include "engine/input/SdlInput.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Feeds hand-made SDL events through the translator and reads the outcome from Input. Touches are
// read after a Step, which turns what was fed into the frame's touch list, while keys, buttons and
// axes are read straight after the event. The last two tests cover tilt: a pure conversion of pad
// accelerometer readings, and keys that lean a simulated device over time until a sensor takes
// charge.
class SdlInputTest : public TestWorld {
protected:
    SdlInput in;
    // A 640x360 window drawn at 1280x720 pixels (a HiDPI screen).
    void Send(const SDL_Event& e) { in.Handle(e, 640, 360, 1280, 720); }
    // SDL_Event is a union, so only the member that belongs to the event type is filled; writing
    // both would overwrite shared bytes. The event is zeroed first, which leaves the unused fields
    // defined.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID f, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = f, e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    static SDL_Event Axis(Uint8 axis, Sint16 v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis, e.caxis.value = v;
        return e;
    }
};
}  // namespace

TEST_F(SdlInputTest, MouseIsFingerZeroInPixelsFromTheBottom) {
    Send(Mouse(SDL_MOUSEMOTION, 10, 10));  // moving without a button is no touch
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Window units double to pixels and y is flipped: x = 100 * 2 = 200, y = 720 - 60 * 2 = 600.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 600));
    Send(Mouse(SDL_MOUSEMOTION, 110, 60));
    Send(Mouse(SDL_MOUSEBUTTONUP, 110, 60, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch: ignored
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The move of 10 window units counts as 20 pixels. The phase is still Moved because the
    // button-up marked as coming from touch did not end the finger.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 0));
    Send(Mouse(SDL_MOUSEBUTTONUP, 110, 60));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, FingersTakeTheSmallestFreeIdFromOne) {
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // SDL gives finger positions as fractions from the top left: 0.5 * 1280 = 640 and 720 - 0.25 *
    // 720 = 540.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(640, 540));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERMOTION, 12345, 0.3f, 0.3f));  // a finger never seen going down
    // This frame reports the lift of finger 1 before a new finger goes down and takes over its id.
    Step();
    Send(Finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f));
    Step();
    EXPECT_TRUE(Input::IsFingerDown(1));  // id 1 is free again and reused
    EXPECT_TRUE(Input::IsFingerDown(2));
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(SdlInputTest, KeysPadAxesAndButtons) {
    struct {
        SDL_Scancode sc;
        Key key;
    } keys[] = {{SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_0, Key::Num0}, {SDL_SCANCODE_5, Key::Num5},
                {SDL_SCANCODE_F11, Key::F11}, {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_SPACE, Key::Space},
                {SDL_SCANCODE_CAPSLOCK, Key::None}};
    for (auto& k : keys) EXPECT_EQ(SdlInput::KeyFromScancode(k.sc), k.key) << SDL_GetScancodeName(k.sc);

    SDL_Event kd{};
    kd.type = SDL_KEYDOWN;
    kd.key.keysym.scancode = SDL_SCANCODE_SPACE;
    Send(kd);
    EXPECT_TRUE(Input::GetButton("HandBake"));

    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000));  // inside the dead zone
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    Send(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    Send(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384));
    // The triggers share one axis, right minus left: 1.0 - 16384 / 32767 is about 0.5.
    EXPECT_NEAR(Input::GetAxis("LRT"), 0.5f, 0.01f);

    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    Send(b);
    EXPECT_TRUE(Input::GetButton("UpGear"));
    EXPECT_FALSE(Input::GetButton("DownGear"));
}

// The three poses fix the whole mapping: after division by gravity, device x is minus SDL x,
// device y is SDL z, and device z is minus SDL y.
TEST_F(SdlInputTest, PadAccelerometerReadsLikeAPhone) {
    struct {
        const char* pose;
        float sdl[3];
        Vec3 device;
    } poses[] = {
        {"lying flat", {0, SDL_STANDARD_GRAVITY, 0}, {0, 0, -1}},
        {"rolled right edge down", {-SDL_STANDARD_GRAVITY, 0, 0}, {1, 0, 0}},
        {"standing up facing the player", {0, 0, SDL_STANDARD_GRAVITY}, {0, 1, 0}},
    };
    for (auto& p : poses) {
        Vec3 d = SdlInput::PadAccelToDevice(p.sdl);
        EXPECT_NEAR(d.x, p.device.x, 1e-5f) << p.pose;
        EXPECT_NEAR(d.y, p.device.y, 1e-5f) << p.pose;
        EXPECT_NEAR(d.z, p.device.z, 1e-5f) << p.pose;
    }
}

TEST_F(SdlInputTest, TiltKeysLeanTheDeviceUnlessASensorFeedsIt) {
    Input::FeedKey(Key::X, true);
    RunSeconds(0.1f);
    float a = Input::acceleration().x;
    EXPECT_GT(a, 0.1f);
    RunSeconds(1);
    // A device rolled by an angle still feels a gravity of length 1, split into sin on x and -cos
    // on z.
    EXPECT_NEAR(Input::acceleration().x, std::sin(KeyTilt::kMaxAngle * kDeg2Rad), 1e-4f);  // held at the limit
    EXPECT_NEAR(Input::acceleration().z, -std::cos(KeyTilt::kMaxAngle * kDeg2Rad), 1e-4f);
    Input::FeedKey(Key::X, false);
    RunSeconds(1);
    EXPECT_NEAR(Input::acceleration().x, 0, 1e-5f);  // levelled again
    Input::FeedKey(Key::Z, true);
    RunSeconds(0.1f);
    EXPECT_LT(Input::acceleration().x, -0.1f);

    // Z is still held from above, so this also proves that a held tilt key leaves the fed sensor
    // reading alone.
    KeyTilt::SetSensorActive(true);
    Input::FeedAcceleration({0.3f, 0.2f, -0.9f});
    RunSeconds(0.2f);
    EXPECT_EQ(Input::acceleration(), Vec3(0.3f, 0.2f, -0.9f));
}
