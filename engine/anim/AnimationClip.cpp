// AnimationClip.cpp -- curve evaluation, clip events and the clip file loader.
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/platform/FileIO.h"

namespace engine {

namespace {
// Turns clip files into AnimationClip objects and computes curve values. The loader registered at
// the end finds and parses the file, then FromJson checks it, maps property names through the
// table and builds the curves and events. The checks uphold what the rest relies on: keys in time
// order for the binary search in Evaluate, and events in time order through AddEvent.
struct PropertyName {
    const char* name;
    AnimProperty property;
};
// FromJson refuses a property name that has no row here, so a new AnimProperty can be used in
// files only once it is listed.
constexpr PropertyName kProperties[] = {
    {"alpha", AnimProperty::Alpha},         {"anchoredPosition.x", AnimProperty::AnchoredX},
    {"anchoredPosition.y", AnimProperty::AnchoredY}, {"sizeDelta.x", AnimProperty::SizeX},
    {"sizeDelta.y", AnimProperty::SizeY},   {"scale.x", AnimProperty::ScaleX},
    {"scale.y", AnimProperty::ScaleY},      {"scale.z", AnimProperty::ScaleZ},
    {"rotation.x", AnimProperty::RotX},     {"rotation.y", AnimProperty::RotY},
    {"rotation.z", AnimProperty::RotZ},     {"color.r", AnimProperty::ColorR},
    {"color.g", AnimProperty::ColorG},      {"color.b", AnimProperty::ColorB},
    {"color.a", AnimProperty::ColorA},      {"active", AnimProperty::Active},
};
}  // namespace

// Outside the keys the first or last value holds, and a curve without keys gives 0.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. The two returns above leave t strictly between the first
    // and last times, so both that key and the one before it exist. Where two inner keys share a
    // time, the later one counts from that moment, which gives a jump.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    if (interp == Interp::Step) return a.value;
    float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
    // Eases in and out between the same end values: a quarter of the way, u = 0.25, becomes 0.0625
    // * 2.5 = 0.15625, while 0.5 stays 0.5.
    if (interp == Interp::Smooth) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
}

void AnimationClip::AddEvent(const AnimationEvent& e) {
    // upper_bound lands after events of the same time, which keeps them in the order added.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float v, const AnimationEvent& x) { return v < x.time; });
    events_.insert(it, e);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& source) {
    // Errors made here pass through the catch below, which takes only the JSON library's
    // exceptions, so the source is named once.
    auto bad = [&](const std::string& why) { return Error("clip " + source + ": " + why); };
    try {
        auto clip = std::make_shared<AnimationClip>();
        // The default is the last part of the path. Without a slash find_last_of gives npos, and
        // npos + 1 wraps to 0, which keeps the whole source.
        clip->name = j.value("name", source.substr(source.find_last_of('/') + 1));
        std::string wrap = j.value("wrap", std::string("once"));
        if (wrap != "once" && wrap != "loop") throw bad("wrap must be once or loop");
        clip->wrapMode = wrap == "loop" ? WrapMode::Loop : WrapMode::Once;
        float lastKey = 0;
        for (const auto& cj : j.value("curves", nlohmann::json::array())) {
            AnimationCurve c;
            c.path = cj.value("path", std::string());
            std::string prop = cj.at("property").get<std::string>();
            auto pit = std::find_if(std::begin(kProperties), std::end(kProperties),
                                    [&](const PropertyName& p) { return prop == p.name; });
            if (pit == std::end(kProperties)) throw bad("unknown property " + prop);
            c.property = pit->property;
            std::string interp = cj.value("interp", std::string("linear"));
            if (interp == "smooth")
                c.interp = AnimationCurve::Interp::Smooth;
            else if (interp == "step")
                c.interp = AnimationCurve::Interp::Step;
            else if (interp != "linear")
                throw bad("unknown interp " + interp);
            for (const auto& k : cj.at("keys")) {
                if (!k.is_array() || k.size() != 2) throw bad("a key must be [time, value]");
                c.keys.push_back({k[0].get<float>(), k[1].get<float>()});
            }
            if (c.keys.empty()) throw bad("curve " + prop + " has no keys");
            // Equal times pass, so a curve may jump; going backwards would break the search in
            // Evaluate.
            for (size_t i = 1; i < c.keys.size(); ++i)
                if (c.keys[i].time < c.keys[i - 1].time) throw bad("keys of " + prop + " must be in time order");
            // The latest key over all curves, which becomes the length when the file gives none:
            // curves ending at 0.2 and 0.35 make a clip of 0.35. With no curves it stays 0.
            lastKey = std::max(lastKey, c.keys.back().time);
            clip->curves.push_back(std::move(c));
        }
        clip->length = j.value("length", lastKey);
        if (clip->length < 0) throw bad("negative length");
        for (const auto& ej : j.value("events", nlohmann::json::array()))
            clip->AddEvent({ej.at("time").get<float>(), ej.at("function").get<std::string>(), ej.value("float", 0.0f)});
        return clip;
    } catch (const nlohmann::json::exception& e) {
        // Missing fields and values of the wrong type arrive here as library exceptions and leave
        // as an engine Error, so callers handle one type.
        throw bad(e.what());
    }
}

namespace {
const bool kClipLoader = [] {
    Resources::RegisterLoader<AnimationClip>([](const std::string& path) -> std::shared_ptr<AnimationClip> {
        auto file = Resources::FileFor(path, ".json");
        // No such file gives null and leaves the decision to the caller; a file that cannot be
        // read or parsed throws.
        if (file.empty()) return nullptr;
        FileIO::ReadError error;
        auto text = FileIO::ReadText(file, &error);
        if (!text) throw Error(error.why);
        nlohmann::json j;
        try {
            // Caught apart from FromJson so that the message names the file on disk, not the
            // resource path.
            j = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::exception& e) {
            throw Error("malformed clip " + file.string() + ": " + e.what());
        }
        return AnimationClip::FromJson(j, path);
    });
    return true;
}();
}  // namespace

}  // namespace engine
