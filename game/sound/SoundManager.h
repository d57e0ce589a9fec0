// SoundManager.h -- the sound service: the one audio listener, the loaders, and the sound and music switches.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/core/BaseSinglton.h"
#include "game/sound/SoundData.h"

namespace engine {
class Camera;
}
class SoundLoader;

class SoundManager : public NodeSinglton<SoundManager> {
public:
    static constexpr std::string_view kNodeName = "(Singleton)SoundManager";
    static constexpr bool kKeepAcrossScenes = true;

    // Makes the "AudioListener" node, reads both switches and follows their changes.
    void Init() override;
    void Build() {}
    void OnDestroy() override;

    bool SoundIsOn() const { return _soundIsOn; }
    bool MusicIsOn() const { return _musicIsOn; }
    engine::Node* AudioListenerObj() const { return _audioListenerObj.get(); }

    void RegisterSoundLoader(SoundLoader* loader);
    void RecycleSoundLoader(SoundLoader* loader);
    size_t LoaderCount() const { return _listSoundLoader.size(); }
    // Creates the sound's player on the loader's node, muted when its switch is off.
    SoundData LoadSound(int id, SoundLoader* loader);

    // The listener follows the driving camera while it renders.
    void LinkAudioListenerToCamera(engine::Camera* camera);
    void BrokenLinkAudioListenerFormCamrea(engine::Camera* camera);

private:
    void OnChangeSoundSwitch();
    void OnChangeMusicSwitch();
    void applySwitch(SoundType type, bool on);

    bool _soundIsOn = true, _musicIsOn = true;
    engine::Ref<engine::Node> _audioListenerObj;
    std::vector<engine::Ref<SoundLoader>> _listSoundLoader;
};
