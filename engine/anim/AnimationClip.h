// AnimationClip.h -- a named clip: key-framed curves on UI and node properties, and events at clip times.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A clip file ("<path>.json", for example "UIDialog/Clips/UI_Loading_In.json"):
//   { "name": "UI_Loading_In", "length": 0.35, "wrap": "once" | "loop",
//     "curves": [ { "path": "", "property": "alpha", "interp": "smooth", "keys": [[0, 0], [0.35, 1]] },
//                 { "path": "Window", "property": "scale.x", "keys": [[0, 0.8], [0.35, 1]] } ],
//     "events": [ { "time": 0.35, "function": "OnShown", "float": 0 } ] }
// "path" is a child path from the node of the Animation ("" for that node). Properties:
//   alpha (the CanvasGroup, else the graphic's colour alpha), anchoredPosition.x|y, sizeDelta.x|y,
//   scale.x|y|z, rotation.x|y|z (local Euler degrees), color.r|g|b|a (the graphic), active (on at >= 0.5).
// "interp": linear (default), smooth (eased between keys) or step (holds each key). "length" defaults to
// the last key's time. Events call OnAnimationEvent on the components of the Animation's node.

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    float floatParameter = 0;
};

enum class AnimProperty {
    Alpha, AnchoredX, AnchoredY, SizeX, SizeY, ScaleX, ScaleY, ScaleZ, RotX, RotY, RotZ,
    ColorR, ColorG, ColorB, ColorA, Active
};

struct AnimationCurve {
    enum class Interp { Linear, Smooth, Step };
    struct Key {
        float time, value;
    };
    std::string path;
    AnimProperty property = AnimProperty::Alpha;
    Interp interp = Interp::Linear;
    std::vector<Key> keys;  // ascending time
    float Evaluate(float t) const;
};

class AnimationClip {
public:
    enum class WrapMode { Once, Loop };
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationCurve> curves;

    const std::vector<AnimationEvent>& events() const { return events_; }
    // Keeps the events in time order (equal times in the order added).
    void AddEvent(const AnimationEvent& e);
    void ClearEvents() { events_.clear(); }

    // Throws engine::Error naming the source on a malformed clip.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& source);

private:
    std::vector<AnimationEvent> events_;
};

// A component on an animated node that clip events are delivered to.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace engine
