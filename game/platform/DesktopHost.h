// DesktopHost.h -- the desktop's substitute for the phone's host app: it logs what the game tells it and answers
// reward requests after a short simulated video.
#pragma once
#include "game/platform/HostObject.h"

class DesktopHost : public HostObject {
public:
    static constexpr const char* kClassName = "com.rescuedrive.host.DesktopHost";
    // Logs "[host] <text>"; a "Reward..." request plays the video, then the reward comes back.
    void Call(const std::string& method, const std::string& text) override;
};
