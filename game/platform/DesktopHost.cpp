// DesktopHost.cpp -- logs outgoing host messages; incoming ones arrive through engine::HostLink.
#include "game/platform/DesktopHost.h"

#include "engine/core/Log.h"

namespace {
const bool kRegistered = [] {
    HostObject::RegisterClass(DesktopHost::kClassName, [] { return std::make_unique<DesktopHost>(); });
    return true;
}();
}  // namespace

void DesktopHost::Call(const std::string&, const std::string& text) { engine::Log::Info("host", text); }
