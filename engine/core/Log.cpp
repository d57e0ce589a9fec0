// Log.cpp -- writes log lines to standard error or to the installed sink.
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
// Builds each line in full and passes it to emit, the one place that chooses where it goes. An
// installed sink gets the line without a newline, even an info line while quiet is set; otherwise
// quiet drops info lines and the rest go to standard error.
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
bool g_quiet = false;

void emit(std::string line, bool isInfo) {
    if (sink()) {
        sink()(line);
        return;
    }
    if (isInfo && g_quiet) return;
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}
}  // namespace

void Log::Info(std::string_view tag, std::string_view message) {
    std::string line;
    // The 3 covers "[" and "] ": tag "io" with message "ok" makes 7 characters.
    line.reserve(tag.size() + message.size() + 3);
    line.append("[").append(tag).append("] ").append(message);
    emit(std::move(line), true);
}

void Log::Warn(std::string_view tag, std::string_view message) {
    std::string line;
    line.append("[").append(tag).append("] warning: ").append(message);
    emit(std::move(line), false);
}

void Log::Error(std::string_view message) {
    std::string line("[error] ");
    line.append(message);
    emit(std::move(line), false);
}

void Log::SetSink(Sink s) { sink() = std::move(s); }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
