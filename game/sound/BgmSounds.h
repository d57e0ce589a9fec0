// BgmSounds.h -- the background music: main-menu music in free driving, mission music in missions.
#pragma once
#include "engine/core/Object.h"
#include "game/core/BaseSinglton.h"

class SoundLoader;

class BgmSounds : public BaseSinglton<BgmSounds> {
public:
    static constexpr const char* kFullTypeName = "BgmSounds";
    static constexpr int MAIN_MENU_BGM_ID = 2001001;
    static constexpr int MISSION_BGM_ID = 2001002;

    // Keeps the node across scenes and binds a loader to it.
    void Init() override;
    // Only one music is loaded at a time: switching destroys the other's player.
    void PlayMainMenuBgm();
    void PlayMissionBgm();
    SoundLoader* Loader() const { return _soundLoader.get(); }

private:
    engine::Ref<SoundLoader> _soundLoader;
};
