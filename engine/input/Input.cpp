// Input.cpp -- turns fed input events into the per-frame touch list, key edges and named axes.
#include "engine/input/Input.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace engine {
namespace {
// Turns fed events into state that stays steady while a frame reads it. Touches and wheel notches
// wait in pending lists until ApplyPending, while keys, pad values, text and acceleration change
// as soon as they are fed. The order each frame is BeginFrame, then the feeds, then ApplyPending,
// then the reads; key edges or text fed before BeginFrame would be wiped by it. Named axes and
// buttons merge the keyboard tables below with pad values held by name.
constexpr const char* kKeyNames[] = {
    "none", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
    "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "up", "down", "left", "right",
    "space", "return", "escape", "tab", "backspace", "delete", "lshift", "rshift", "lctrl", "rctrl", "lalt",
    "ralt", "home", "end", "pageup", "pagedown", "comma", "period", "minus", "equals", "f1", "f2", "f3", "f4",
    "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
// Checks the number of names only: a new Key also needs its name at the same position, since both
// lookups index by the enum's value.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(Key::Count));

// Last fed value per name; an entry appears with its first feed. The transparent std::less<> lets
// a string_view be looked up without building a std::string.
struct PadState {
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, bool, std::less<>> buttons, buttonsPrev;
};
// Built on first use, so a feed during static initialisation still finds a constructed object.
PadState& pad() {
    static PadState p;
    return p;
}

// Keyboard bindings of the named axes and buttons.
struct AxisKeys {
    const char* axis;
    Key neg1, neg2, pos1, pos2;
};
constexpr AxisKeys kAxisKeys[] = {{"Horizontal", Key::A, Key::Left, Key::D, Key::Right},
                                  {"LRT", Key::S, Key::Down, Key::W, Key::Up}};
struct ButtonKeys {
    const char* button;
    Key key;
};
constexpr ButtonKeys kButtonKeys[] = {{"HandBake", Key::Space}, {"UpGear", Key::E}, {"DownGear", Key::Q}};

// Held if either source holds it: a bound key or the pad entry of that name. A name found in
// neither reads as false.
bool buttonDownNow(std::string_view name) {
    for (auto& b : kButtonKeys)
        if (name == b.button && Input::GetKey(b.key)) return true;
    auto it = pad().buttons.find(name);
    return it != pad().buttons.end() && it->second;
}
}  // namespace

Key KeyFromName(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters, because std::tolower is undefined for negative char
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "enter") lower = "return";
    if (lower == "esc") lower = "escape";
    // Starts past "none", which ends in Key::None anyway through the fallback.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (lower == kKeyNames[i]) return static_cast<Key>(i);
    return Key::None;
}

// Indexes without a range check, so Key::Count must not be passed.
std::string_view KeyName(Key k) { return kKeyNames[static_cast<int>(k)]; }

bool Input::GetKey(Key k) { return keys_[static_cast<int>(k)]; }
bool Input::GetKeyDown(Key k) { return keysDownFrame_[static_cast<int>(k)]; }
bool Input::GetKeyUp(Key k) { return keysUpFrame_[static_cast<int>(k)]; }

// Opposite keys cancel: A and D together give 0. The pad value replaces the key value only when it
// is larger in magnitude, so with D held (1) a stick at -0.6 still yields 1, and with no key a
// stick at 0.4 yields 0.4.
float Input::GetAxis(std::string_view name) {
    float v = 0;
    for (auto& a : kAxisKeys) {
        if (name != a.axis) continue;
        if (GetKey(a.neg1) || GetKey(a.neg2)) v -= 1;
        if (GetKey(a.pos1) || GetKey(a.pos2)) v += 1;
    }
    auto it = pad().axes.find(name);
    if (it != pad().axes.end() && std::fabs(it->second) > std::fabs(v)) v = it->second;
    return std::clamp(v, -1.0f, 1.0f);
}

bool Input::GetButton(std::string_view name) { return buttonDownNow(name); }

// Keys use the recorded edge. Pad buttons compare the current value with the copy BeginFrame took,
// and a button missing from that copy counts as previously up.
bool Input::GetButtonDown(std::string_view name) {
    for (auto& b : kButtonKeys)
        if (name == b.button && GetKeyDown(b.key)) return true;
    auto it = pad().buttons.find(name);
    auto prev = pad().buttonsPrev.find(name);
    return it != pad().buttons.end() && it->second && (prev == pad().buttonsPrev.end() || !prev->second);
}

void Input::FeedTouchDown(int id, Vec2 p) {
    // The observer hears the raw event before it is queued, and observing() returns null once
    // ApplyPending has run.
    if (InputObserver* o = observing()) o->OnTouch(0, id, p);
    pending_.push_back({id, p, 0});
}
void Input::FeedTouchMove(int id, Vec2 p) {
    if (InputObserver* o = observing()) o->OnTouch(1, id, p);
    pending_.push_back({id, p, 1});
}
void Input::FeedTouchUp(int id, Vec2 p) {
    if (InputObserver* o = observing()) o->OnTouch(2, id, p);
    pending_.push_back({id, p, 2});
}
void Input::FeedAcceleration(Vec3 a) {
    if (InputObserver* o = observing()) o->OnAcceleration(a);
    // Takes effect at once and the last feed wins. The key tilt feeds through here after the keys
    // apply, so its derived reading does not reach the observer.
    acceleration_ = a;
}
void Input::FeedScroll(float notches) {
    if (InputObserver* o = observing()) o->OnScroll(notches);
    pendingScroll_ += notches;
}
void Input::FeedText(std::string_view utf8) {
    if (InputObserver* o = observing()) o->OnText(utf8);
    text_.append(utf8);
}

void Input::FeedKey(Key k, bool down) {
    if (InputObserver* o = observing()) o->OnKey(k, down);
    int i = static_cast<int>(k);
    // Only a change of state makes an edge, so a repeated down does not fire GetKeyDown again. A
    // press and release within one frame sets both edges and leaves the key up.
    if (k == Key::None || keys_[i] == down) return;
    keys_[i] = down;
    (down ? keysDownFrame_ : keysUpFrame_)[i] = true;
}

void Input::FeedPadAxis(std::string_view name, float value) {
    if (InputObserver* o = observing()) o->OnPadAxis(name, value);
    pad().axes[std::string(name)] = value;
}
void Input::FeedPadButton(std::string_view name, bool down) {
    if (InputObserver* o = observing()) o->OnPadButton(name, down);
    pad().buttons[std::string(name)] = down;
}

bool Input::IsFingerDown(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

void Input::BeginFrame() {
    applied_ = false;
    std::memset(keysDownFrame_, 0, sizeof(keysDownFrame_));
    std::memset(keysUpFrame_, 0, sizeof(keysUpFrame_));
    // Must be copied before this frame's pad feeds, or GetButtonDown would see no difference.
    pad().buttonsPrev = pad().buttons;
    text_.clear();
    scroll_ = 0;
    // Touches that ended last frame leave; the rest become stationary until moved.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::ApplyPending() {
    applied_ = true;
    // Apply what the sources fed since the last frame. A finger that went down and up between two frames
    // keeps its down for this frame and ends on the next, so no tap is lost. A finger that goes up and down
    // again (a new press with the same id) ends this frame and begins anew on the next.
    // Both buffers keep their capacity from frame to frame, so a held, moving finger allocates nothing.
    scroll_ = pendingScroll_;
    pendingScroll_ = 0;
    std::vector<PendingTouch>& carry = carry_;
    carry.clear();
    // Once one event of a finger is put off, its later ones must be too, or they would overtake
    // it.
    auto carried = [&](int finger) {
        return std::any_of(carry.begin(), carry.end(), [&](const PendingTouch& c) { return c.fingerId == finger; });
    };
    for (auto& p : pending_) {
        if (carried(p.fingerId)) {
            carry.push_back(p);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == p.fingerId; });
        // A down for a finger that is already live matches neither branch and is dropped, as is a
        // move or an up for an unknown finger.
        if (p.kind == 0) {
            if (it == touches_.end())
                touches_.push_back({p.fingerId, p.pos, {}, TouchPhase::Began});
            else if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
                carry.push_back(p);
        } else if (it != touches_.end()) {
            // Down and up in one batch: the touch stays Began now. BeginFrame then makes it
            // Stationary, so the carried up ends it on the next pass.
            if (it->phase == TouchPhase::Began && p.kind == 2) {
                carry.push_back(p);
                continue;
            }
            // Sums over the batch: x going 10, 15, 22 gives a delta of 12.
            it->deltaPosition += p.pos - it->position;
            it->position = p.pos;
            if (p.kind == 2)
                it->phase = TouchPhase::Ended;
            else if (it->phase != TouchPhase::Began)
                it->phase = TouchPhase::Moved;
        }
    }
    // The put-off events become the head of the next batch, ahead of anything fed later. carry_
    // receives the processed list, which the next call clears.
    pending_.swap(carry);
}

// Drops held state and queued touches without producing up edges or Ended phases. The observer
// stays installed.
void Input::Reset() {
    touches_.clear();
    pending_.clear();
    std::memset(keys_, 0, sizeof(keys_));
    std::memset(keysDownFrame_, 0, sizeof(keysDownFrame_));
    std::memset(keysUpFrame_, 0, sizeof(keysUpFrame_));
    pad().axes.clear();
    pad().buttons.clear();
    pad().buttonsPrev.clear();
    acceleration_ = {0, 0, -1};
    text_.clear();
    scroll_ = pendingScroll_ = 0;
}

}  // namespace engine
