// DesktopHost.cpp -- logs outgoing host messages; incoming ones arrive through engine::HostLink.
#include "game/platform/DesktopHost.h"

#include "engine/core/Log.h"
#include "game/platform/DesktopAdVideo.h"

namespace {
const bool kRegistered = [] {
    HostObject::RegisterClass(DesktopHost::kClassName, [] { return std::make_unique<DesktopHost>(); });
    return true;
}();
}  // namespace

void DesktopHost::Call(const std::string&, const std::string& text) {
    engine::Log::Info("host", text);
    // A reward request: the phone would play an ad video and then report the reward; so does the desktop.
    if (text.rfind("Reward", 0) == 0) DesktopAdVideo::Play(text);
}
