// PlayerPrefs.cpp -- loads prefs.json lazily, setting a damaged one aside; Save writes it atomically.
#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {
struct Store {
    std::map<std::string, int> values;
    std::filesystem::path setAside;
};

std::optional<Store>& store() {
    static std::optional<Store> s;
    return s;
}

// A store that is not ours to read (a directory, a huge file, text that is no store) is set aside and play
// goes on with defaults; one the system would not let us read is left as it is.
Store load() {
    Store s;
    const auto path = DataDir::Get() / "prefs.json";
    FileIO::ReadError error;
    auto text = FileIO::ReadText(path, &error, 1u << 20);
    std::string damage;
    if (text) {
        if (auto values = PlayerPrefs::Parse(*text)) {
            s.values = std::move(*values);
            return s;
        }
        damage = path.string() + ": not a settings store";
    } else if (error.Misplaced()) {
        damage = error.why;
    } else {
        if (error.kind != FileIO::ReadError::Missing) Log::Warn("PlayerPrefs", "cannot read " + error.why + "; using defaults");
        return s;
    }
    std::string why;
    if (auto aside = FileIO::SetAside(path, &why)) {
        s.setAside = *aside;
        Log::Warn("PlayerPrefs", damage + "; kept as " + aside->filename().string() + ", settings start from defaults");
    } else {
        Log::Warn("PlayerPrefs", damage + "; " + why + "; settings start from defaults");
    }
    return s;
}

std::map<std::string, int>& values() {
    auto& s = store();
    if (!s) s = load();
    return s->values;
}
}  // namespace

std::optional<std::map<std::string, int>> PlayerPrefs::Parse(std::string_view text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    std::map<std::string, int> out;
    for (auto& [k, v] : j.items())
        if (v.is_number_integer()) out[k] = v.get<int>();
    return out;
}

std::filesystem::path PlayerPrefs::SetAsideFile() {
    values();
    return store()->setAside;
}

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
