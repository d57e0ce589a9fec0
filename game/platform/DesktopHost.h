// DesktopHost.h -- the desktop's substitute for the phone's host app: it logs what the game tells it.
#pragma once
#include "game/platform/HostObject.h"

class DesktopHost : public HostObject {
public:
    static constexpr const char* kClassName = "com.rescuedrive.host.DesktopHost";
    // Logs "[host] <text>".
    void Call(const std::string& method, const std::string& text) override;
};
