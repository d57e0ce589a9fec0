// AnimationEventLoader.h -- calls handlers when a clip of the node's animation reaches a fraction of its length.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// 0: a clip-list animation (every dialog); 1: a state-machine animator, which this engine does not have.
enum class AnimComType { Animation = 0, Animator = 1 };
using AnimEventHandle = std::function<void()>;

class AnimationEventLoader : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static constexpr const char* kEventFunction = "DoEvent";

    // The loader on the animation's node, or a new one bound to that animation.
    static AnimationEventLoader* BuildBind(engine::Animation* anim);

    // Adds the clip event at length x normalizedTime once per (clip, time), then appends the handle.
    void AddAnimationEvent(engine::AnimationClip* clip, float normalizedTime, AnimEventHandle handle);
    // The clip events' target: runs the handlers of the playing clip at that time, in the order added.
    void DoEvent(float normalizedTime);
    void ClearAnimationEvent(engine::AnimationClip* clip);
    void ClearAllAnimationEvent();
    bool CheckHaveAnimationEvent(std::string_view clipName, float normalizedTime) const;
    std::string GetCurPlayingClipName() const;
    void SetAnimation(engine::Animation* anim);
    engine::Animation* BoundAnimation() const { return _anim.get(); }
    AnimComType Mode() const { return _mode; }

    void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
    AnimComType _mode = AnimComType::Animation;
    engine::Ref<engine::Animation> _anim;
    std::map<std::string, std::map<float, std::vector<AnimEventHandle>>, std::less<>> _handlers;
};
