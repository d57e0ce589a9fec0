// PlayerPrefsTools.h -- the player's switches in the settings store (sound, music, guide, first start) and their events.
#pragma once
#include "engine/core/Event.h"

struct PlayerPrefsName {
    static constexpr const char* SoundSwitch = "SoundSwitch";
    static constexpr const char* MusicSwitch = "MusicSwitch";
    static constexpr const char* IsFirstIn = "IsFirstIn";
    static constexpr const char* IsCompleteGuide = "IsCompleteGuide";
};

class PlayerPrefsTools {
public:
    // Raised after the store holds the new value and before it is saved to disk.
    static inline engine::Event<> ChangeSoundSwitchEvent;
    static inline engine::Event<> ChangeMusicSwitchEvent;

    // Stored as 1 and 0; any other value reads as false.
    static bool SoundSwitchIsOn();
    static bool MusicSwitchIsOn();
    static bool IsCompleteGuide();
    static bool IsFirstIn();
    static void SetSoundSwitch(bool isOn);
    static void SetMusicSwitch(bool isOn);
    static void SetIsCompleteGuide(bool isComplete);
    static void SetIsFirstIn(bool isFirstIn);
};
