// PlayerPrefs.h -- the small settings store: integers by key, defaults, explicit Save to one file.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes "prefs.json" in the data directory atomically.
    static void Save();
    // Forgets the loaded values so the next read loads the file again (tests, data directory change).
    static void Unload();

    // The values of a stored file's text, or nullopt when it is not a settings store (a JSON object).
    // Members that are not whole numbers are skipped.
    static std::optional<std::map<std::string, int>> Parse(std::string_view text);
    // Where this run's load put a damaged store it could not use (it then began from defaults); empty if none.
    static std::filesystem::path SetAsideFile();
};

}  // namespace engine
