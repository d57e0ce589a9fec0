// BgmSounds.cpp -- switching between the two musics.
#include "game/sound/BgmSounds.h"

#include "engine/core/Node.h"
#include "game/sound/SoundLoader.h"

// Plays one of two musics through a single loader on a node kept across scenes. Starting either
// clears the other first; until Init has bound the loader, both calls do nothing.
void BgmSounds::Init() {
    node()->DontDestroyOnLoad();
    _soundLoader = SoundLoader::BuildBind(node());
}

void BgmSounds::PlayMainMenuBgm() {
    SoundLoader* l = _soundLoader.get();
    if (!l) return;
    l->ClearSoundData(MISSION_BGM_ID);
    l->OrderSound(MAIN_MENU_BGM_ID);
    l->Play(MAIN_MENU_BGM_ID, 0);
}

void BgmSounds::PlayMissionBgm() {
    SoundLoader* l = _soundLoader.get();
    if (!l) return;
    l->ClearSoundData(MAIN_MENU_BGM_ID);
    l->OrderSound(MISSION_BGM_ID);
    l->Play(MISSION_BGM_ID, 0);
}
