// PlayerPrefs.h -- the small settings store: integers by key, defaults, explicit Save to one file.
#pragma once
#include <string>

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
};

}  // namespace engine
