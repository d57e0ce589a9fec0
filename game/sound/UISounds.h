// UISounds.h -- the interface sounds: button click, money, ring, upgrade and the mini-game sound.
#pragma once
#include "engine/core/Object.h"
#include "game/core/BaseSinglton.h"

class SoundLoader;

enum class UISoundType { BtnClick = 0, GetMoney = 1, RingDown = 2, UpgradeSuccess = 3, MedicalMiniGame = 4 };

class UISounds : public NodeSinglton<UISounds> {
public:
    static constexpr std::string_view kNodeName = "UISounds";
    static constexpr bool kKeepAcrossScenes = true;

    // Binds a loader and orders the five sounds.
    void Init() override;
    // A type outside the five does nothing.
    void PlaySound(UISoundType type, float delay);
    void StopSound(UISoundType type);
    SoundLoader* Loader() const { return _soundLoader.get(); }
    // The sound id of a type, or 0 for a value outside the five.
    static int SoundId(UISoundType type);

private:
    engine::Ref<SoundLoader> _soundLoader;
};
