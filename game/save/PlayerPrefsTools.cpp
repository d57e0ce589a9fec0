// PlayerPrefsTools.cpp -- reads with defaults, writes that save the store at once.
#include "game/save/PlayerPrefsTools.h"

#include "engine/platform/PlayerPrefs.h"

namespace {
// Keeps four on/off switches as integers in PlayerPrefs. Getters go through isOn, which supplies
// the value for a key that was not stored yet; setters write 1 or 0 and save at once. The sound
// and music setters raise their event between those steps, so a listener that calls the getter
// already sees the new value.
bool isOn(const char* key, int defaultValue) { return engine::PlayerPrefs::GetInt(key, defaultValue) == 1; }
}  // namespace

bool PlayerPrefsTools::SoundSwitchIsOn() { return isOn(PlayerPrefsName::SoundSwitch, 1); }
bool PlayerPrefsTools::MusicSwitchIsOn() { return isOn(PlayerPrefsName::MusicSwitch, 1); }
// The default 0 makes an untouched store count as guide not completed.
bool PlayerPrefsTools::IsCompleteGuide() { return isOn(PlayerPrefsName::IsCompleteGuide, 0); }
// Reads true until SetIsFirstIn(false) is called.
bool PlayerPrefsTools::IsFirstIn() { return isOn(PlayerPrefsName::IsFirstIn, 1); }

void PlayerPrefsTools::SetSoundSwitch(bool on) {
    engine::PlayerPrefs::SetInt(PlayerPrefsName::SoundSwitch, on ? 1 : 0);
    ChangeSoundSwitchEvent.Invoke();
    engine::PlayerPrefs::Save();
}

void PlayerPrefsTools::SetMusicSwitch(bool on) {
    engine::PlayerPrefs::SetInt(PlayerPrefsName::MusicSwitch, on ? 1 : 0);
    ChangeMusicSwitchEvent.Invoke();
    engine::PlayerPrefs::Save();
}

void PlayerPrefsTools::SetIsCompleteGuide(bool complete) {
    engine::PlayerPrefs::SetInt(PlayerPrefsName::IsCompleteGuide, complete ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void PlayerPrefsTools::SetIsFirstIn(bool first) {
    engine::PlayerPrefs::SetInt(PlayerPrefsName::IsFirstIn, first ? 1 : 0);
    engine::PlayerPrefs::Save();
}
