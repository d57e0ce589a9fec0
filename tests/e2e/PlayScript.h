// PlayScript.h -- runs the game binary headless on a script and returns the JSON lines its dumps printed.
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The player is a returning one, past the first-run guide, unless the data dir already holds settings.
inline std::vector<nlohmann::json> PlayScript(const std::filesystem::path& data, const std::string& script) {
    std::filesystem::create_directories(data);
    if (!std::filesystem::exists(data / "prefs.json")) std::ofstream(data / "prefs.json") << "{\"IsCompleteGuide\": 1}\n";
    const std::string cmd = "ALSOFT_DRIVERS=null " RD_BINARY_DIR "/rescue-drive --headless --seed 7 --data-dir " +
                            data.string() + " --script " + script + " 2>/dev/null";
    std::vector<nlohmann::json> dumps;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char line[1 << 16];
        while (std::fgets(line, sizeof line, p))
            if (line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
        ::pclose(p);
    }
    return dumps;
}
