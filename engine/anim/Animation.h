// Animation.h -- plays one named clip at a time on a node and its children; clip events reach the node.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

class Animation : public Component {
public:
    // Each Animation samples its own copies of the clips, so events added at run time stay its own.
    struct State {
        std::unique_ptr<AnimationClip> clip;
        float time = 0;
        bool playing = false;
        bool fresh = false;  // started since the last sampling: samples time 0 and its events first
        struct Binding {
            Ref<Node> node;
            Ref<Component> target;
        };
        std::vector<Binding> bindings;  // one per curve, resolved when the clip first plays
        bool bound = false;
    };

    bool playAutomatically = true;
    bool unscaledTime = false;  // pause screens animate while game time stands still

    void Deserialize(const FieldReader& r) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Adds a copy of the clip (a clip of the same name is replaced).
    void AddClip(const AnimationClip& clip);
    AnimationClip* GetClip(std::string_view name);
    size_t clipCount() const { return states_.size(); }
    const std::vector<State>& states() const { return states_; }

    // Plays the clip from its start and stops the others; a clip already playing goes on. False if unknown.
    bool Play(std::string_view name);
    bool Play();  // the default clip
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Name of the first clip (in clip order) that is playing, or empty.
    std::string_view CurrentPlaying() const;

    // Advances the playing clips and fires their events (the Animate phase calls it).
    void Tick(float dt);
    // The Animate phase: every enabled Animation.
    static void TickAll();

private:
    State* find(std::string_view name);
    void bind(State& s);
    void sample(State& s);
    // Fires the events with from < time <= to (from < 0 includes time 0); false if the state was stopped.
    bool fire(State& s, float from, float to, uint64_t serial);

    std::vector<State> states_;
    std::string defaultClip_;
    uint64_t playSerial_ = 0;  // changes at every Play and Stop so event walks notice
};

}  // namespace engine
