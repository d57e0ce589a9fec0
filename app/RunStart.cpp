// RunStart.cpp -- the save digest is FNV-1a over the data dir's files, enough to tell one start from another.
#include "app/RunStart.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/Version.h"
#include "engine/platform/DataDir.h"

namespace app {

namespace {
// FNV-1a over the named files' bytes; a missing file counts as its name alone.
uint64_t digestFiles(std::initializer_list<const char*> names) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    for (const char* name : names) {
        for (const char* c = name; *c; ++c) mix(static_cast<unsigned char>(*c));
        std::ifstream in(engine::DataDir::Get() / name, std::ios::binary);
        for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) mix(static_cast<unsigned char>(*it));
    }
    return h;
}
}  // namespace

RunStart RunStart::Current(uint64_t seed) {
    char digest[20];
    // The save and the settings (control mode, language) are what a run starts from.
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(digestFiles({"SAVE.dat", "prefs.json"})));
    return {kGameVersion, seed, digest};
}

std::string RunStart::Mismatch(const RunStart& recorded) const {
    if (recorded.version != version) return "it was recorded by version " + recorded.version + ", this is " + version;
    if (recorded.seed != seed)
        return "it was recorded with --seed " + std::to_string(recorded.seed) + ", this run has " + std::to_string(seed);
    if (recorded.saveDigest != saveDigest)
        return "it started from another save (digest " + recorded.saveDigest + ", the data dir now has " + saveDigest + ")";
    return {};
}

}  // namespace app
