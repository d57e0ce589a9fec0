// FxObject.cpp -- playing at a place, running until the particles stop, and going idle.
#include "game/props/FxObject.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/config/FxConfigContent.h"
#include "game/props/FxControlManager.h"
#include "game/save/PlayerPrefsTools.h"

// Runs one effect instance through its cycle: Init prepares it hidden, a play method places it and
// marks it in use, and Update turns it idle once its particles have ended. The flag _isInUse
// drives this, as Update does nothing without it. The sound switch binding made in Init lasts
// until OnDestroy, so mute changes also reach idle instances.
void FxObject::Init(const FxConfigContent& content) {
    _id = content.Id;
    _particleSystem = node()->GetComponent<engine::ParticleSystem>();
    if (!_particleSystem) _particleSystem = node()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (_particleSystem) {
        _particleSystem->looping = content.IsLoop;
        _particleSystem->Stop(true);
        _particleSystem->node()->SetActive(false);
    }
    _playTime = 0;
    _originalLocalScale = node()->localScale();
    std::vector<engine::AudioSource*> sounds;
    node()->GetComponentsInChildren<engine::AudioSource>(sounds, true);
    _sounds.assign(sounds.begin(), sounds.end());
    OnSoundSwitchChange();
    // Unbinding first keeps a second Init on the same instance from leaving the handler bound
    // twice.
    PlayerPrefsTools::ChangeSoundSwitchEvent.Unbind(this, &FxObject::OnSoundSwitchChange);
    PlayerPrefsTools::ChangeSoundSwitchEvent.Bind(this, &FxObject::OnSoundSwitchChange);
}

void FxObject::OnSoundSwitchChange() {
    const bool on = PlayerPrefsTools::SoundSwitchIsOn();
    for (auto& s : _sounds)
        if (s) s->mute = !on;
}

void FxObject::play() {
    // Restored before each play, so a scale changed during the last use does not carry over.
    node()->SetLocalScale(_originalLocalScale);
    node()->SetActive(true);
    if (_particleSystem) {
        _particleSystem->node()->SetActive(true);
        _particleSystem->Play();
    }
    _isInUse = true;
}

void FxObject::PlayInWorldPos(const engine::Vec3& pos) {
    node()->SetPosition(pos);
    play();
}

void FxObject::PlayInLoaclPos(engine::Node* father, const engine::Vec3& localPos) {
    node()->SetParent(father, false);
    node()->SetLocalPosition(localPos);
    play();
}

void FxObject::RecycleFxObject() {
    if (_particleSystem) _particleSystem->Stop(true);
    node()->SetActive(false);
    _playTime = 0;
    _isInUse = false;
}

void FxObject::Stop() {
    // _isInUse stays set on purpose of the cycle: Update still has to see the instance as in use
    // to recycle it.
    if (_particleSystem) _particleSystem->Stop();
}

void FxObject::Update() {
    if (!_isInUse) return;
    // An instance without a particle system counts as not playing, so it goes idle on its first
    // Update after a play.
    if (!IsPlaying()) {
        RecycleFxObject();
        return;
    }
    _playTime += engine::Time::deltaTime();
}

void FxObject::OnDestroy() {
    PlayerPrefsTools::ChangeSoundSwitchEvent.Unbind(this, &FxObject::OnSoundSwitchChange);
    // Destroyed with the node it was attached to: the manager forgets it rather than hold a dead entry.
    if (FxControlManager::Exists()) FxControlManager::Instance()->Forget(this);
}
