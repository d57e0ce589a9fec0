// SoundLoader.h -- the players of the sounds a node has ordered, by sound id.
#pragma once
#include <map>
#include <utility>

#include "engine/core/Component.h"
#include "game/sound/SoundData.h"

class ISoundLoader {
public:
    virtual ~ISoundLoader() = default;
    virtual void OrderSound(int id) = 0;
    virtual void Play(int id, float delay) = 0;
    virtual void Stop(int id) = 0;
};

class SoundLoader : public engine::Component, public ISoundLoader {
public:
    // The node's loader, or a new one registered with the sound service.
    static SoundLoader* BuildBind(engine::Node* node);

    // Creates the id's player once; a second order does nothing.
    void OrderSound(int id) override;
    // Ids never ordered are ignored.
    void Play(int id, float delay) override;
    void Stop(int id) override;
    void SetVolume(int id, float percent);
    void SetSoundMute(bool mute);
    void SetMusicMute(bool mute);
    // How many of the kind's players are muted, and how many there are.
    std::pair<int, int> MuteCount(SoundType type) const;
    // An id never ordered is the error "音效数据中找不到id:<id>的条目".
    engine::AudioSource* GetAudioSource(int id) const;
    bool HasSound(int id) const { return _dicSoundDatas.count(id) != 0; }
    // Forgets the id and destroys its player.
    void ClearSoundData(int soundId);

    void OnDestroy() override;

private:
    void setMute(SoundType type, bool mute);
    std::map<int, SoundData> _dicSoundDatas;
};
