// SoundContent.h -- a sound: its clip, kind, start and loop flags and volume (ConfigTable/Sounds).
#pragma once
#include "game/config/BaseContent.h"
#include "game/config/GameEnums.h"

class SoundContent : public BaseContent {
public:
    static constexpr const char* kTypeName = "SoundContent";

    std::string AudioPath;
    ::SoundType SoundType = static_cast<::SoundType>(0);
    bool IsPlayAwake = false;
    bool IsLoop = false;
    float Volume = 0;

    void FormatTxtData(const std::vector<std::string>& rowData) override;
};
