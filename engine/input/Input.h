// Input.h -- touches (mouse is finger 0), keys, named axes and buttons, and acceleration, fed by input sources.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Up, Down, Left, Right, Space, Return, Escape, Tab, Backspace, Delete, LeftShift, RightShift,
    LeftCtrl, RightCtrl, LeftAlt, RightAlt, Home, End, PageUp, PageDown, Comma, Period, Minus, Equals,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "w", "space", "left", "f11", ... ; Key::None when unknown.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key k);

// Sees every input fed before the frame applies it: what a person or a script gives, not what systems
// derive from it later in the frame (the key tilt), which a replay derives again.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void OnTouch(int kind, int fingerId, Vec2 pos) = 0;  // kind 0 down, 1 move, 2 up
    virtual void OnKey(Key k, bool down) = 0;
    virtual void OnPadAxis(std::string_view name, float value) = 0;
    virtual void OnPadButton(std::string_view name, bool down) = 0;
    virtual void OnAcceleration(Vec3 a) = 0;
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnScroll(float notches) = 0;
};

class Input {
public:
    // Reading.
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static const Touch& GetTouch(int i) { return touches_[static_cast<size_t>(i)]; }
    static const std::vector<Touch>& touches() { return touches_; }
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);  // went down this frame
    static bool GetKeyUp(Key k);    // went up this frame
    // Named axes: "Horizontal" (-1..1), "LRT" (-1..1: right trigger forward, left trigger back).
    static float GetAxis(std::string_view name);
    // Named buttons: "HandBake", "UpGear", "DownGear".
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    // Device acceleration in g (x right, y up the screen, z out of it); (0, -1, 0) held upright... a flat
    // device at rest reads (0, 0, -1).
    static Vec3 acceleration() { return acceleration_; }
    static std::string_view textInput() { return text_; }
    // Mouse wheel notches turned this frame; away from the user (up) is positive.
    static float mouseScrollDelta() { return scroll_; }

    // Feeding, by input sources (SDL, script). Positions in screen pixels, origin bottom-left.
    static void FeedTouchDown(int fingerId, Vec2 pos);
    static void FeedTouchMove(int fingerId, Vec2 pos);
    static void FeedTouchUp(int fingerId, Vec2 pos);
    static void FeedKey(Key k, bool down);
    static void FeedPadAxis(std::string_view name, float value);
    static void FeedPadButton(std::string_view name, bool down);
    static void FeedAcceleration(Vec3 a);
    static void FeedText(std::string_view utf8);
    // At most one observer (the recorder); null to stop.
    static void SetObserver(InputObserver* o) { observer_ = o; }
    static void FeedScroll(float notches);
    static bool IsFingerDown(int fingerId);

    // Frame loop: BeginFrame ages last frame's state; ApplyPending makes the fed touches visible.
    static void BeginFrame();
    static void ApplyPending();
    static void Reset();

private:
    struct PendingTouch {
        int fingerId;
        Vec2 pos;
        int kind;  // 0 down, 1 move, 2 up
    };
    static inline std::vector<Touch> touches_;
    static inline std::vector<PendingTouch> pending_;
    static inline std::vector<PendingTouch> carry_;  // ApplyPending's scratch list
    static inline bool keys_[static_cast<int>(Key::Count)] = {};
    static inline bool keysDownFrame_[static_cast<int>(Key::Count)] = {};
    static inline bool keysUpFrame_[static_cast<int>(Key::Count)] = {};
    static inline Vec3 acceleration_{0, 0, -1};
    static inline std::string text_;
    static inline float scroll_ = 0, pendingScroll_ = 0;
    static inline InputObserver* observer_ = nullptr;
    static inline bool applied_ = false;  // this frame's input has been applied
    static InputObserver* observing() { return applied_ ? nullptr : observer_; }
};

}  // namespace engine
