// Options.cpp -- parsing of the command line.
#include "app/Options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "engine/render/DynamicResolution.h"

namespace app {

// Holds the help text and turns argv into an Options value. ParseOptions walks the arguments once
// from left to right, and small local helpers fetch and check the value that follows a flag. The
// first bad argument ends the parse with nullopt and a message in error, while conflicts between
// flags are tested after the walk, when their order no longer matters. A new flag needs a branch
// in the loop and a line in the help text.
const char* Usage() {
    return "usage: rescue-drive [options]\n"
           "  --headless         run without a window or sound device (also when there is no display)\n"
           "  --frames N         stop after N frames\n"
           "  --seed S           seed of the random draws (repeatable runs)\n"
           "  --data-dir D       where the save and settings live (default $XDG_DATA_HOME/rescue-drive)\n"
           "  --assets D         the resource root (default: assets beside the binary)\n"
           "  --script F         play a script of user actions, then stop\n"
           "  --record F         write every input with its frame to F, a script that replays the run\n"
           "  --autoplay [MIN]   the game plays itself for MIN game minutes (default 10), then stops\n"
           "  --render-scale S   the 3D view's resolution: a fixed share of the window's (0.5 to 1), or auto\n"
           "  --host-console     read host-app messages (\"GetAndroidMsg KEY\", \"CustomReward MSG\") from stdin\n"
           "  --check-content    validate tables, texts, positions and resources, then stop\n"
           "  --help             this text\n";
}

// A flag given twice keeps its last value. --help does not end the walk, so a bad argument after
// it is still reported.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    // i is taken by reference so that the loop steps over the value. The next word is taken
    // whatever it looks like: "--script --headless" names a file called "--headless".
    auto needValue = [&](int& i, std::string_view flag) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    // An empty path would quietly mean the default place (for --data-dir, the player's real save).
    auto needPath = [&](int& i, std::string_view flag) -> const char* {
        const char* v = needValue(i, flag);
        if (v && !*v) {
            error = std::string(flag) + " needs a path, not an empty text";
            return nullptr;
        }
        return v;
    };
    auto parseNumber = [&](const char* text, std::string_view flag, long long& out) {
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old error would
        // otherwise reject a good number. The end pointer catches the rest: "" leaves it at the
        // start, and "12x" leaves it on the x.
        errno = 0;
        out = std::strtoll(text, &end, 10);
        if (errno != 0 || end == text || *end != '\0' || out < 0) {
            error = std::string(flag) + " needs a whole number >= 0, not '" + text + "'";
            return false;
        }
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const char* v = nullptr;
        long long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!(v = needValue(i, a)) || !parseNumber(v, a, n)) return std::nullopt;
            o.frames = static_cast<long>(n);
        } else if (a == "--seed") {
            if (!(v = needValue(i, a)) || !parseNumber(v, a, n)) return std::nullopt;
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--data-dir") {
            if (!(v = needPath(i, a))) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!(v = needPath(i, a))) return std::nullopt;
            o.assetsDir = v;
        } else if (a == "--script") {
            if (!(v = needPath(i, a))) return std::nullopt;
            o.scriptFile = v;
        } else if (a == "--record") {
            if (!(v = needPath(i, a))) return std::nullopt;
            o.recordFile = v;
        } else if (a == "--autoplay") {
            // The minutes are optional: a following flag is not taken for them.
            o.autoplayMinutes = Options::kDefaultAutoplayMinutes;
            // "--autoplay 5" gives 5 minutes, and "--autoplay --headless" keeps the default and
            // leaves --headless for the next turn. "--autoplay -5" also keeps the default, and
            // then "-5" is refused as an unknown option.
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                if (!parseNumber(argv[++i], a, n)) return std::nullopt;
                o.autoplayMinutes = static_cast<double>(n);
            }
        } else if (a == "--render-scale") {
            if (!(v = needValue(i, a))) return std::nullopt;
            o.renderScale = engine::DynamicResolution::Parse(v);
            // The test is for an absent value, not for zero, because 0 is a valid result that
            // stands for the dynamic scale.
            if (!o.renderScale) {
                error = std::string(a) + " needs auto or a scale from 0.5 to 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--host-console") {
            o.hostConsole = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            error = "unknown option '" + std::string(a) + "'";
            return std::nullopt;
        }
    }
    // autoplayMinutes is tested for being set, so "--autoplay 0" conflicts with a script as well.
    if (o.autoplayMinutes && !o.scriptFile.empty()) {
        error = "--autoplay and --script both give the input; choose one";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
