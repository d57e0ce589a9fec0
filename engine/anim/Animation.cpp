// Animation.cpp -- clip playback: sampling curves onto UI and node properties, firing clip events.
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
// Plays clips by name. The Animate phase runs TickAll, which visits the components that OnEnable
// put on the live list; Tick moves a clip's time, sample writes the curve values at that time, and
// fire then delivers the events passed on the way. Curves are resolved to nodes and components
// once, at the first sampling, and found again by index. Handlers may call Play or Stop in the
// middle of a step, so both change playSerial_, and Tick and fire compare it before going on.
RD_REGISTER_COMPONENT(Animation);

namespace {
// Holds plain pointers, so a component has to leave the list through OnDisable before it is
// destroyed.
std::vector<Animation*>& live() {
    static std::vector<Animation*> v;
    return v;
}

bool onRect(AnimProperty p) {
    return p == AnimProperty::AnchoredX || p == AnimProperty::AnchoredY || p == AnimProperty::SizeX ||
           p == AnimProperty::SizeY;
}
bool onGraphic(AnimProperty p) {
    return p == AnimProperty::ColorR || p == AnimProperty::ColorG || p == AnimProperty::ColorB || p == AnimProperty::ColorA;
}

// The casts to RectTransform and Graphic are unchecked: the target must be the kind bind chose for
// this property, and sample must already have skipped a null one.
void apply(Node& n, Component* target, AnimProperty p, float v) {
    switch (p) {
        // bind stores a CanvasGroup or a Graphic for alpha, so the kind has to be found out here.
        case AnimProperty::Alpha:
            if (auto* g = dynamic_cast<CanvasGroup*>(target)) g->alpha = v;
            else if (auto* gr = dynamic_cast<Graphic*>(target)) gr->color.a = v;
            return;
        case AnimProperty::AnchoredX: static_cast<RectTransform*>(target)->anchoredPosition.x = v; return;
        case AnimProperty::AnchoredY: static_cast<RectTransform*>(target)->anchoredPosition.y = v; return;
        case AnimProperty::SizeX: static_cast<RectTransform*>(target)->sizeDelta.x = v; return;
        case AnimProperty::SizeY: static_cast<RectTransform*>(target)->sizeDelta.y = v; return;
        case AnimProperty::ScaleX: case AnimProperty::ScaleY: case AnimProperty::ScaleZ: {
            // The other two axes are read back and kept, so separate curves for x, y and z add up
            // instead of overwriting each other.
            Vec3 s = n.localScale();
            (p == AnimProperty::ScaleX ? s.x : p == AnimProperty::ScaleY ? s.y : s.z) = v;
            n.SetLocalScale(s);
            return;
        }
        case AnimProperty::RotX: case AnimProperty::RotY: case AnimProperty::RotZ: {
            Vec3 e = n.localEulerAngles();
            (p == AnimProperty::RotX ? e.x : p == AnimProperty::RotY ? e.y : e.z) = v;
            n.SetLocalEulerAngles(e);
            return;
        }
        case AnimProperty::ColorR: static_cast<Graphic*>(target)->color.r = v; return;
        case AnimProperty::ColorG: static_cast<Graphic*>(target)->color.g = v; return;
        case AnimProperty::ColorB: static_cast<Graphic*>(target)->color.b = v; return;
        case AnimProperty::ColorA: static_cast<Graphic*>(target)->color.a = v; return;
        case AnimProperty::Active: n.SetActive(v >= 0.5f); return;
    }
}
}  // namespace

void Animation::Deserialize(const FieldReader& r) {
    std::vector<std::string> clips;
    r.Get("clips", clips);
    for (auto& path : clips) {
        auto clip = Resources::Load<AnimationClip>(path);
        if (!clip) throw Error("Animation: missing clip " + path);
        AddClip(*clip);
    }
    // Read after the clips: AddClip has already made the first one the default, and this replaces
    // it only when the field is present.
    r.Get("clip", defaultClip_);
    r.Get("playAutomatically", playAutomatically);
    r.Get("unscaledTime", unscaledTime);
}

void Animation::Start() {
    if (playAutomatically && !defaultClip_.empty()) Play();
}

void Animation::OnEnable() { live().push_back(this); }

// Switched off, a node forgets what it was playing.
void Animation::OnDisable() {
    live().erase(std::remove(live().begin(), live().end(), this), live().end());
    Stop();
}

void Animation::AddClip(const AnimationClip& clip) {
    if (State* s = find(clip.name)) {
        // Time and playing flag stay as they were, so a clip replaced while it plays goes on from
        // the same time with the new curves. Clearing bound makes the next sample resolve those
        // curves.
        s->clip = std::make_unique<AnimationClip>(clip);
        s->bound = false;
        return;
    }
    State s;
    s.clip = std::make_unique<AnimationClip>(clip);
    states_.push_back(std::move(s));
    if (defaultClip_.empty()) defaultClip_ = clip.name;
}

Animation::State* Animation::find(std::string_view name) {
    for (auto& s : states_)
        if (s.clip->name == name) return &s;
    return nullptr;
}

AnimationClip* Animation::GetClip(std::string_view name) {
    State* s = find(name);
    return s ? s->clip.get() : nullptr;
}

// An unknown name returns before anything is changed, so the clip that was playing goes on.
bool Animation::Play(std::string_view name) {
    State* s = find(name);
    if (!s) return false;
    for (auto& o : states_)
        if (&o != s) o.playing = false;
    if (!s->playing) {
        s->playing = true;
        s->fresh = true;
        s->time = 0;
    }
    // Tells an event walk in progress that a handler has called Play; fire compares it with the
    // value Tick took at the start of the step.
    ++playSerial_;
    return true;
}

bool Animation::Play() { return Play(defaultClip_); }

void Animation::Stop() {
    for (auto& s : states_) s.playing = false;
    ++playSerial_;
}

void Animation::Stop(std::string_view name) {
    if (State* s = find(name)) s->playing = false;
    ++playSerial_;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (auto& s : states_)
        if (s.clip->name == name) return s.playing;
    return false;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

std::string_view Animation::CurrentPlaying() const {
    for (auto& s : states_)
        if (s.playing) return s.clip->name;
    return {};
}

// Resolves each curve's path and property to a node and, where the property lives on a component,
// that component. This is not repeated while bound stays set, so a component added later is not
// picked up.
void Animation::bind(State& s) {
    s.bindings.clear();
    for (auto& c : s.clip->curves) {
        State::Binding b;
        Node* n = c.path.empty() ? node() : node()->Find(c.path);
        b.node = n;
        if (n) {
            if (c.property == AnimProperty::Alpha) {
                Component* t = n->GetComponent<CanvasGroup>();
                b.target = t ? t : n->GetComponent<Graphic>();
            } else if (onRect(c.property)) {
                b.target = n->GetComponent<RectTransform>();
            } else if (onGraphic(c.property)) {
                b.target = n->GetComponent<Graphic>();
            }
        }
        // Stored even when no node was found, because sample pairs bindings with curves by index.
        s.bindings.push_back(std::move(b));
    }
    s.bound = true;
}

// The curve list must not grow while bound is set, or bindings[i] would run past the end.
void Animation::sample(State& s) {
    if (!s.bound) bind(s);
    for (size_t i = 0; i < s.clip->curves.size(); ++i) {
        const auto& c = s.clip->curves[i];
        Node* n = s.bindings[i].node.get();
        if (!n) continue;  // a curve on a node the panel does not have animates nothing
        Component* t = s.bindings[i].target.get();
        // Relies on the enum order: alpha and the four rect properties come before ScaleX. Scale,
        // rotation and active work on the node itself and need no component.
        bool needsTarget = c.property != AnimProperty::Active && c.property < AnimProperty::ScaleX;
        if ((needsTarget || onGraphic(c.property)) && !t) continue;
        apply(*n, t, c.property, c.Evaluate(s.time));
    }
}

// The window is open at from and closed at to, so steps that meet do not fire an event twice: with
// steps 0.30 to 0.35 and 0.35 to 0.40, an event at 0.35 fires in the first one only.
bool Animation::fire(State& s, float from, float to, uint64_t serial) {
    // Index walk: a handler may add events to this clip or play another one.
    for (size_t i = 0; i < s.clip->events().size(); ++i) {
        // A copy, since a handler that adds an event can move the vector's storage while other
        // receivers still have to get this one.
        AnimationEvent e = s.clip->events()[i];
        if (!(e.time > from && e.time <= to)) continue;
        for (size_t k = 0; k < node()->componentCount(); ++k)
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(node()->component(k)))
                SafeCall([&] { r->OnAnimationEvent(e); });
        // Checked after all receivers have had the event, so a Play or Stop by one of them holds
        // back the later events, not the other receivers.
        if (serial != playSerial_ || !s.playing) return false;
    }
    return true;
}

void Animation::Tick(float dt) {
    for (size_t i = 0; i < states_.size(); ++i) {
        State& s = states_[i];
        if (!s.playing) continue;
        // Taken before any handler can run, so a change during this step shows up as a difference.
        uint64_t serial = playSerial_;
        float from = s.time;
        if (s.fresh) {
            s.fresh = false;
            // The first step does not add dt: time stays 0, the pose at 0 is sampled, and the
            // window from -1 to 0 takes in events at time 0.
            from = -1;
        } else {
            s.time += dt;
        }
        float len = s.clip->length;
        // The lap is finished before the next begins. With length 1, time 0.9 and dt 0.3, the clip
        // samples at 1 and fires events after 0.9 up to 1, then samples at 0.2 and fires those
        // from 0 to 0.2. Landing exactly on the length does not wrap until the next step.
        if (s.clip->wrapMode == AnimationClip::WrapMode::Loop && len > 0 && s.time > len) {
            float over = s.time - len;
            s.time = len;
            sample(s);
            if (!fire(s, from, len, serial)) continue;
            // Brings an overshoot longer than a lap back into range: 2.3 over a length of 1 gives
            // 0.3.
            s.time = std::fmod(over, len);
            sample(s);
            fire(s, -1, s.time, serial);
            continue;
        }
        // A clip of length 0 ends in its first step, after its pose and its events at time 0.
        bool ends = s.clip->wrapMode == AnimationClip::WrapMode::Once && s.time >= len;
        if (ends) s.time = len;
        // Values go first, so handlers see the node as it is at the new time.
        sample(s);
        if (!fire(s, from, s.time, serial)) continue;
        // The clip ends after its last events, holding its last values.
        if (ends && serial == playSerial_) s.playing = false;
    }
}

void Animation::TickAll() {
    static std::vector<Ref<Animation>> scratch;
    scratch.clear();
    // Handlers can enable, disable or destroy components, which changes the live list, so the walk
    // uses a copy made of Refs. The static vector keeps its capacity from frame to frame.
    for (Animation* a : live()) scratch.emplace_back(a);
    for (auto& ref : scratch) {
        Animation* a = ref.get();
        // Asked again at each turn, because an earlier component's handler may have destroyed,
        // disabled or stopped this one.
        if (!a || !a->isActiveAndEnabled() || !a->isPlaying()) continue;
        a->Tick(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

namespace {
const bool kSystem = [] {
    Application::AddSystem(Phase::Animate, 0, "Animation", [] { Animation::TickAll(); });
    return true;
}();
}  // namespace

}  // namespace engine
