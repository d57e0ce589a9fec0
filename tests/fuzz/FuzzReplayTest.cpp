// FuzzReplayTest.cpp -- every fuzz target over its seed corpus and a few thousand seeded mutations of it: a
// reader that throws what it should report, or crashes, fails here before a fuzz run is needed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<uint8_t>;

std::vector<Bytes> seeds(const std::string& target) {
    std::vector<Bytes> out;
    for (auto& e : fs::directory_iterator(fs::path(RD_SOURCE_DIR) / "fuzz" / "corpus" / target))
        if (auto bytes = engine::FileIO::ReadAll(e.path())) out.push_back(std::move(*bytes));
    return out;
}

// The kinds of damage a fuzzer starts with: a byte changed, set to or inserted as a delimiter or limit, a range
// cut out or doubled, the end cut off.
Bytes mutate(Bytes b, std::mt19937& rng) {
    static const uint8_t kSpecial[] = {0, 0xff, 0x7f, 0x80, '\t', '\n', '"', '{', '[', ' ', '|', '~', '-', '9'};
    auto pick = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng() % n); };
    for (int edits = 1 + pick(4); edits > 0; --edits) {
        switch (pick(6)) {
            case 0:
                if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << pick(8));
                break;
            case 1:
                if (!b.empty()) b[pick(b.size())] = kSpecial[pick(sizeof kSpecial)];
                break;
            case 2: {
                size_t at = pick(b.size() + 1), len = std::min(b.size() - at, 1 + pick(16));
                b.erase(b.begin() + at, b.begin() + at + len);
                break;
            }
            case 3: {
                size_t at = pick(b.size() + 1), len = std::min(b.size() - at, 1 + pick(16));
                Bytes copy(b.begin() + at, b.begin() + at + len);
                b.insert(b.begin() + pick(b.size() + 1), copy.begin(), copy.end());
                break;
            }
            case 4:
                b.insert(b.begin() + pick(b.size() + 1), kSpecial[pick(sizeof kSpecial)]);
                break;
            default:
                b.resize(pick(b.size() + 1));
        }
    }
    return b;
}
}  // namespace

TEST(FuzzReplay, EveryTargetReadsItsCorpusAndMutationsWithoutAFinding) {
    engine::Log::SetSink([](const std::string&) {});
    for (auto& target : fuzz::Targets()) {
        auto corpus = seeds(target.name);
        ASSERT_FALSE(corpus.empty()) << target.name << " has no seed corpus";
        std::mt19937 rng(20261224);
        // Node trees build a world per input and cost more; the rest are cheap.
        const int mutations = std::string(target.name) == "node_tree" ? 300 : 3000;
        for (int i = -static_cast<int>(corpus.size()); i < mutations; ++i) {
            Bytes input = i < 0 ? corpus[static_cast<size_t>(-i - 1)] : mutate(corpus[i % corpus.size()], rng);
            try {
                target.run(input.data(), input.size());
            } catch (const std::exception& e) {
                auto file = fs::path(RD_BINARY_DIR) / ("fuzz-finding-" + std::string(target.name));
                std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(input.data()), input.size());
                ADD_FAILURE() << target.name << " threw " << e.what() << "; the input is in " << file;
                break;
            }
        }
    }
    engine::Log::SetSink({});
    engine::Application::Reset();
}
