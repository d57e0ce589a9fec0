// SoundManager.cpp -- players from the sound table, the listener, and muting every loader on a switch change.
#include "game/sound/SoundManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/config/SoundContent.h"
#include "game/config/UtilsTools.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/sound/SoundLoader.h"

// Builds players from the sound table and keeps their muting in step with the stored sound and
// music switches. Init copies both switches into flags and subscribes to their changes. LoadSound
// starts each new player from those flags, while a change goes through the registered loaders to
// reach players that already exist. The single listener node is kept across scenes and can be
// attached to a camera.
void SoundManager::Init() {
    engine::Node* listener = engine::Node::Create("AudioListener");
    listener->AddComponent<engine::AudioListener>();
    listener->DontDestroyOnLoad();
    _audioListenerObj = listener;
    _soundIsOn = PlayerPrefsTools::SoundSwitchIsOn();
    _musicIsOn = PlayerPrefsTools::MusicSwitchIsOn();
    PlayerPrefsTools::ChangeSoundSwitchEvent.Bind(this, &SoundManager::OnChangeSoundSwitch);
    PlayerPrefsTools::ChangeMusicSwitchEvent.Bind(this, &SoundManager::OnChangeMusicSwitch);
}

// The switch events outlive any scene object; a destroyed service must not stay subscribed.
void SoundManager::OnDestroy() {
    PlayerPrefsTools::ChangeSoundSwitchEvent.Unbind(this, &SoundManager::OnChangeSoundSwitch);
    PlayerPrefsTools::ChangeMusicSwitchEvent.Unbind(this, &SoundManager::OnChangeMusicSwitch);
}

void SoundManager::RegisterSoundLoader(SoundLoader* loader) { _listSoundLoader.emplace_back(loader); }

void SoundManager::RecycleSoundLoader(SoundLoader* loader) {
    // Matches live loaders only; references that have gone null are dropped by applySwitch.
    _listSoundLoader.erase(std::remove_if(_listSoundLoader.begin(), _listSoundLoader.end(),
                                          [loader](const engine::Ref<SoundLoader>& r) { return r.get() == loader; }),
                           _listSoundLoader.end());
}

SoundData SoundManager::LoadSound(int id, SoundLoader* loader) {
    const SoundContent& content = UtilsTools::FindSoundContent(id);
    auto clip = engine::Resources::Load<engine::AudioClip>(content.AudioPath);
    if (!clip) throw engine::Error("找不到Id:" + std::to_string(id) + "的音频资源");
    bool mute;
    if (content.SoundType == SoundType::Sound)
        mute = !_soundIsOn;
    else if (content.SoundType == SoundType::Music)
        mute = !_musicIsOn;
    else
        throw engine::Error("音效数据id:" + std::to_string(id) + "的类型" +
                            std::to_string(static_cast<int>(content.SoundType)) + "无效");
    // Added only after the clip and the sound type have passed their checks, so an order that
    // throws leaves no stray source on the node.
    auto* source = loader->node()->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->mute = mute;
    source->playOnAwake = content.IsPlayAwake;
    source->loop = content.IsLoop;
    source->volume = content.Volume;
    SoundData data;
    data._audioSource = source;
    data._soundType = content.SoundType;
    data._originalVolume = source->volume;
    return data;
}

void SoundManager::OnChangeSoundSwitch() { applySwitch(SoundType::Sound, PlayerPrefsTools::SoundSwitchIsOn()); }

void SoundManager::OnChangeMusicSwitch() { applySwitch(SoundType::Music, PlayerPrefsTools::MusicSwitchIsOn()); }

void SoundManager::applySwitch(SoundType type, bool on) {
    bool& flag = type == SoundType::Sound ? _soundIsOn : _musicIsOn;
    // A change event that brings the same state does not touch the loaders.
    if (flag == on) return;
    flag = on;
    // Runs backwards so that erasing does not skip a loader: with three entries and a dead one at
    // 1, the entry moved from 2 to 1 has already been handled. An empty list ends at once.
    for (size_t i = _listSoundLoader.size(); i-- > 0;) {
        SoundLoader* l = _listSoundLoader[i].get();
        if (!l) {
            _listSoundLoader.erase(_listSoundLoader.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (type == SoundType::Sound)
            l->SetSoundMute(!on);
        else
            l->SetMusicMute(!on);
    }
}

void SoundManager::LinkAudioListenerToCamera(engine::Camera* camera) {
    engine::Node* listener = _audioListenerObj.get();
    if (!listener || !camera || listener->parent() == camera->node()) return;
    listener->SetParent(camera->node(), false);
    // Puts the listener exactly at the camera, whatever offset it had before.
    listener->SetLocalPosition({0, 0, 0});
}

void SoundManager::BrokenLinkAudioListenerFormCamrea(engine::Camera* camera) {
    engine::Node* listener = _audioListenerObj.get();
    // Only the camera that holds the listener can release it: once it has moved from camera A to
    // B, a late call for A leaves it on B.
    if (!listener || !camera || listener->parent() != camera->node()) return;
    listener->SetParent(nullptr, true);
}
