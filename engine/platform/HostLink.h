// HostLink.h -- the desktop's stand-in for the phone's host app: messages in (script, console) and out (log).
#pragma once
#include <functional>
#include <string>

namespace engine {

class HostLink {
public:
    // The game installs the receiver of incoming messages: method ("GetAndroidMsg", "CustomReward") and text.
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;
    static void SetReceiver(Receiver r);
    // Queues an incoming message; it is delivered on the main thread between frames. Thread-safe.
    static void Post(const std::string& method, const std::string& text);
    // Delivers queued messages (the frame loop's input phase).
    static void Deliver();
    // Reads "METHOD TEXT" lines from standard input on a background thread (--host-console).
    static void StartConsole();
    // Queues one console line "METHOD TEXT"; a line without a method is skipped.
    static void PostLine(const std::string& line);
};

}  // namespace engine
