// Log.h -- tagged log lines on standard error; tests may capture them through a sink.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    // "[tag] message" on standard error.
    static void Info(std::string_view tag, std::string_view message);
    // "[error] message": the form every caught error and error line of the game takes.
    static void Error(std::string_view message);
    static void Warn(std::string_view tag, std::string_view message);
    // Receives every finished line instead of standard error while set (for tests); empty restores it.
    using Sink = std::function<void(const std::string& line)>;
    static void SetSink(Sink sink);
    static void SetQuiet(bool quiet);  // drops info lines (benchmarks)
};

}  // namespace engine
