// HostObject.h -- the host app's object that outgoing messages are handed to, made by class name.
#pragma once
#include <functional>
#include <memory>
#include <string>

class HostObject {
public:
    virtual ~HostObject() = default;
    // The host method "invoke" with one text argument.
    virtual void Call(const std::string& method, const std::string& text) = 0;

    using Maker = std::function<std::unique_ptr<HostObject>()>;
    static void RegisterClass(const std::string& className, Maker maker);
    // Null when no such host class exists (then every outgoing message is dropped).
    static std::unique_ptr<HostObject> Create(const std::string& className);
};
