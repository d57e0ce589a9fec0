// SoundLoader.cpp -- ordering, playing, muting and forgetting the sounds of one node.
#include "game/sound/SoundLoader.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "game/sound/SoundManager.h"

SoundLoader* SoundLoader::BuildBind(engine::Node* node) {
    // Returning the existing component here keeps repeated binds from registering the same loader
    // twice.
    if (auto* l = node->GetComponent<SoundLoader>()) return l;
    auto* l = node->AddComponent<SoundLoader>();
    SoundManager::Instance()->RegisterSoundLoader(l);
    return l;
}

void SoundLoader::OrderSound(int id) {
    // Without this check a second order would overwrite the entry, and ClearSoundData could no
    // longer reach the first player to stop it.
    if (HasSound(id)) return;
    _dicSoundDatas[id] = SoundManager::Instance()->LoadSound(id, this);
}

void SoundLoader::Play(int id, float delay) {
    auto it = _dicSoundDatas.find(id);
    if (it == _dicSoundDatas.end()) return;
    // An id can be present while its player reference is null; the call then does nothing.
    if (auto* s = it->second._audioSource.get()) s->Play(delay);
}

void SoundLoader::Stop(int id) {
    auto it = _dicSoundDatas.find(id);
    if (it == _dicSoundDatas.end()) return;
    if (auto* s = it->second._audioSource.get()) s->Stop();
}

void SoundLoader::SetVolume(int id, float percent) {
    auto it = _dicSoundDatas.find(id);
    if (it == _dicSoundDatas.end()) return;
    // Scales from the stored table volume, not the current one, so repeated calls don't compound:
    // 0.8 at percent 0.5 gives 0.4 each time. percent is a factor and isn't clamped here.
    if (auto* s = it->second._audioSource.get()) s->volume = it->second._originalVolume * percent;
}

void SoundLoader::setMute(SoundType type, bool mute) {
    for (auto& [id, data] : _dicSoundDatas)
        if (data._soundType == type)
            if (auto* s = data._audioSource.get()) s->mute = mute;
}

void SoundLoader::SetSoundMute(bool mute) { setMute(SoundType::Sound, mute); }
void SoundLoader::SetMusicMute(bool mute) { setMute(SoundType::Music, mute); }

std::pair<int, int> SoundLoader::MuteCount(SoundType type) const {
    std::pair<int, int> n{0, 0};
    // Null players count in neither number; three live music players with one muted give {1, 3}.
    for (auto& [id, data] : _dicSoundDatas)
        if (auto* s = data._audioSource.get(); s && data._soundType == type) {
            n.first += s->mute ? 1 : 0;
            ++n.second;
        }
    return n;
}

engine::AudioSource* SoundLoader::GetAudioSource(int id) const {
    auto it = _dicSoundDatas.find(id);
    if (it == _dicSoundDatas.end()) throw engine::Error("音效数据中找不到id:" + std::to_string(id) + "的条目");
    // Can still be null for a known id; only a missing entry throws.
    return it->second._audioSource.get();
}

void SoundLoader::ClearSoundData(int soundId) {
    auto it = _dicSoundDatas.find(soundId);
    if (it == _dicSoundDatas.end()) return;
    if (auto* s = it->second._audioSource.get()) {
        // Silent at once; the component itself goes at the end of the frame.
        s->Stop();
        engine::Destroy(s);
    }
    // Once erased, the id can be ordered again and gets a new player.
    _dicSoundDatas.erase(it);
}

void SoundLoader::OnDestroy() {
    // If the manager is gone first, unregistering is skipped.
    if (SoundManager::Exists()) SoundManager::Instance()->RecycleSoundLoader(this);
}
