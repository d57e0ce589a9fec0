// SoundData.h -- one ordered sound: its player, its kind and the table's volume.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/config/GameEnums.h"

struct SoundData {
    engine::Ref<engine::AudioSource> _audioSource;
    SoundType _soundType = SoundType::Sound;
    float _originalVolume = 1;
};
