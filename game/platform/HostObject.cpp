// HostObject.cpp -- host classes by name.
#include "game/platform/HostObject.h"

#include <map>

namespace {
// Built on first use, because host classes register from static initializers in other source
// files, whose order relative to this one is not fixed.
std::map<std::string, HostObject::Maker>& classes() {
    static std::map<std::string, HostObject::Maker> c;
    return c;
}
}  // namespace

// Registering a name again replaces its earlier maker.
void HostObject::RegisterClass(const std::string& className, Maker maker) { classes()[className] = std::move(maker); }

std::unique_ptr<HostObject> HostObject::Create(const std::string& className) {
    auto it = classes().find(className);
    return it == classes().end() ? nullptr : it->second();
}
