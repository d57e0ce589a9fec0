// Options.h -- the command line of rescue-drive.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    long frames = -1;  // -1: no limit
    std::optional<uint64_t> seed;
    std::string dataDir, assetsDir, scriptFile, recordFile;
    static constexpr double kDefaultAutoplayMinutes = 10;
    std::optional<double> autoplayMinutes;  // set: the bot plays
    std::optional<float> renderScale;  // the 3D view's: 0 dynamic, else fixed
    bool hostConsole = false;
    bool checkContent = false;
    bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
