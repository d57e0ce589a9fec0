// HostLink.cpp -- a thread-safe queue of incoming host messages and the standard-input console.
#include "engine/platform/HostLink.h"

#include <iostream>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Passes text messages from any thread to one receiver. Post, called directly or by the console
// thread through PostLine, appends to a queue under a mutex. A system registered at static
// initialisation runs Deliver in the input phase, which hands the messages over in order.
std::mutex g_mutex;
std::vector<std::pair<std::string, std::string>> g_queue;
HostLink::Receiver& receiver() {
    static HostLink::Receiver r;
    return r;
}
const bool kDeliverSystem = [] {
    Application::AddSystem(Phase::Input, -50, "HostLink", [] { HostLink::Deliver(); });
    return true;
}();
}  // namespace

void HostLink::SetReceiver(Receiver r) { receiver() = std::move(r); }

void HostLink::Post(const std::string& method, const std::string& text) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.emplace_back(method, text);
}

void HostLink::Deliver() {
    std::vector<std::pair<std::string, std::string>> batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The swap empties the queue and lets the lock end before a receiver runs, so a receiver
        // may itself call Post without deadlock; that message waits for the next Deliver.
        batch.swap(g_queue);
    }
    for (auto& [method, text] : batch) {
        if (!receiver()) {
            Log::Warn("host", "no receiver for " + method);
            continue;
        }
        SafeCall([&] { receiver()(method, text); });
    }
}

void HostLink::StartConsole() {
    std::thread([] {
        std::string line;
        while (std::getline(std::cin, line)) PostLine(line);
    }).detach();
}

void HostLink::PostLine(const std::string& line) {
    auto sp = line.find(' ');
    // Only the first space splits: "CustomReward 5 gold" gives "CustomReward" and "5 gold".
    std::string method = line.substr(0, sp);
    std::string text = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (!method.empty()) Post(method, text);
}

}  // namespace engine
