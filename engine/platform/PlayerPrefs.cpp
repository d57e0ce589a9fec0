// PlayerPrefs.cpp -- loads prefs.json lazily; Save writes it atomically.
#include "engine/platform/PlayerPrefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {
// Keeps integer settings in one lazily filled map. Every accessor goes through values(), which
// reads prefs.json on first use and afterwards returns the same map. Changes stay in memory until
// Save writes the whole map, so Unload before Save drops them.
std::optional<std::map<std::string, int>>& store() {
    static std::optional<std::map<std::string, int>> s;
    return s;
}

std::map<std::string, int>& values() {
    auto& s = store();
    if (s) return *s;
    // Engaged before the file is read, so a missing or malformed file counts as loaded and is not
    // tried again until Unload.
    s.emplace();
    auto path = DataDir::Get() / "prefs.json";
    auto text = FileIO::ReadText(path);
    if (!text) return *s;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::Warn("PlayerPrefs", "ignoring unreadable " + path.string());
        return *s;
    }
    for (auto& [k, v] : j.items())
        if (v.is_number_integer()) (*s)[k] = v.get<int>();
    return *s;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    auto& v = values();
    auto it = v.find(key);
    return it == v.end() ? def : it->second;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { values()[key] = value; }
bool PlayerPrefs::HasKey(const std::string& key) { return values().count(key) > 0; }
void PlayerPrefs::DeleteKey(const std::string& key) { values().erase(key); }
// The map is emptied but stays engaged, so the old file is not read back in.
void PlayerPrefs::DeleteAll() { values().clear(); }

void PlayerPrefs::Save() {
    // An explicit object makes an empty store save as {} and not null, which values() would
    // reject.
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values()) j[k] = v;
    std::string text = j.dump(1);
    std::string why;
    if (!FileIO::WriteAtomic(DataDir::Get() / "prefs.json", text.data(), text.size(), &why))
        Log::Error("PlayerPrefs: " + why);
}

void PlayerPrefs::Unload() { store().reset(); }

}  // namespace engine
