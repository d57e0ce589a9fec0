// AnimationEventLoader.cpp -- clip events at normalized times and their handler lists.
#include "game/ui/AnimationEventLoader.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"

// Keeps handler lists by clip name and normalized time, and plants one event in the clip for each
// such pair. When playback fires it, OnAnimationEvent passes the time to DoEvent, which looks up
// the list under the playing clip's name. BuildBind returns a loader already on the node as it is,
// so callers share its handlers.
AnimationEventLoader* AnimationEventLoader::BuildBind(engine::Animation* anim) {
    if (!anim) throw engine::Error("AnimationEventLoader: no animation to bind");
    if (auto* l = anim->node()->GetComponent<AnimationEventLoader>()) return l;
    auto* l = anim->node()->AddComponent<AnimationEventLoader>();
    l->SetAnimation(anim);
    return l;
}

void AnimationEventLoader::SetAnimation(engine::Animation* anim) {
    _anim = anim;
    _mode = AnimComType::Animation;
}

void AnimationEventLoader::AddAnimationEvent(engine::AnimationClip* clip, float normalizedTime, AnimEventHandle handle) {
    if (!clip) throw engine::Error("AnimationEventLoader: no clip to add an event to on " + node()->name());
    // Must run before the handler is stored, since storing creates the key it looks for. A second
    // handler at 0.5 then adds no second clip event, which would run the whole list twice. In a
    // 2-second clip that event sits at 1 second.
    if (!CheckHaveAnimationEvent(clip->name, normalizedTime))
        clip->AddEvent({clip->length * normalizedTime, kEventFunction, normalizedTime});
    _handlers[clip->name][normalizedTime].push_back(std::move(handle));
}

void AnimationEventLoader::DoEvent(float normalizedTime) {
    if (!_anim) return;
    auto cit = _handlers.find(GetCurPlayingClipName());
    if (cit == _handlers.end()) return;
    // The exact float match works because the event carries the very value used as the key, not
    // the computed seconds.
    auto tit = cit->second.find(normalizedTime);
    if (tit == cit->second.end()) return;
    // A handler may add handlers; this call runs the list as it was.
    std::vector<AnimEventHandle> list = tit->second;
    for (auto& h : list)
        if (h) engine::SafeCall(h);
}

void AnimationEventLoader::ClearAnimationEvent(engine::AnimationClip* clip) {
    if (!clip) return;
    // Handlers and clip events go together: with the handlers alone gone, the next add would plant
    // a duplicate event.
    _handlers.erase(clip->name);
    clip->ClearEvents();
}

void AnimationEventLoader::ClearAllAnimationEvent() {
    engine::Animation* a = _anim.get();
    if (!a) return;
    for (auto& s : a->states()) ClearAnimationEvent(s.clip.get());
}

bool AnimationEventLoader::CheckHaveAnimationEvent(std::string_view clipName, float normalizedTime) const {
    auto cit = _handlers.find(clipName);
    return cit != _handlers.end() && cit->second.count(normalizedTime) > 0;
}

std::string AnimationEventLoader::GetCurPlayingClipName() const {
    engine::Animation* a = _anim.get();
    return a ? std::string(a->CurrentPlaying()) : std::string();
}

void AnimationEventLoader::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == kEventFunction) DoEvent(e.floatParameter);
}
