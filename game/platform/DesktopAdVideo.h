// DesktopAdVideo.h -- the desktop's stand-in for a rewarded video: a short full-screen clip the player watches,
// after which the host answers the reward request as a phone's ad service would.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class DesktopAdVideo : public engine::Component {
public:
    static constexpr float VIDEO_SECONDS = 3;

    // Plays the video over everything on the UI canvas; its end answers rewardKey ("Reward_btnRecharge").
    static void Play(const std::string& rewardKey);
    void Update() override;

private:
    std::string _rewardKey;
    float _elapsed = 0;
    engine::Ref<engine::Text> _txt;
};
