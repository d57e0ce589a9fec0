// FxObject.h -- one pooled effect instance: its particle system, in-use flag and play time.
#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

class FxConfigContent;

class FxObject : public engine::Component {
public:
    int ID() const { return _id; }
    engine::ParticleSystem* MainParticleSystem() const { return _particleSystem.get(); }
    bool IsInUse() const { return _isInUse; }
    void SetIsInUse(bool inUse) { _isInUse = inUse; }
    float PlayTime() const { return _playTime; }
    void SetPlayTime(float t) { _playTime = t; }
    bool IsPlaying() const { return _particleSystem && _particleSystem->isPlaying(); }

    // Takes the particle system, loops it as the record says, stops and hides it; its sounds follow the
    // sound switch from then on.
    void Init(const FxConfigContent& content);
    void PlayInWorldPos(const engine::Vec3& pos);
    void PlayInLoaclPos(engine::Node* father, const engine::Vec3& localPos);
    // Stopped, hidden, idle.
    void RecycleFxObject();
    // Stops the particles only; the instance is recycled on the next frame.
    void Stop();

    // While in use: recycles itself once its particles have stopped, else counts its play time.
    void Update() override;
    void OnDestroy() override;

private:
    void play();
    void OnSoundSwitchChange();

    std::vector<engine::Ref<engine::AudioSource>> _sounds;
    int _id = 0;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _isInUse = false;
    float _playTime = 0;
    engine::Vec3 _originalLocalScale{1, 1, 1};
};
