// SaveBench.cpp -- cost of writing the save: serialization, encryption and the atomic file replace.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDir.h"
#include "game/save/AesEncryptTools.h"
#include "game/save/DatFileTools.h"
#include "game/save/SaveDataManager.h"

namespace {
// A save made from the shipped tables in a throw-away data directory, with some progress in it.
class BenchSave {
public:
    // The process id in the directory name keeps two benchmark processes running at once out of
    // each other's files.
    BenchSave() : dir_(std::filesystem::temp_directory_path() / ("rd-bench-save-" + std::to_string(::getpid()))) {
        engine::Log::SetQuiet(true);
        std::filesystem::remove_all(dir_);
        // The data directory and asset root are set before the first Instance() call below, so the
        // manager starts from them and not from a player's own data.
        engine::DataDir::Set(dir_);
        engine::Resources::SetRoot(RD_SOURCE_DIR "/assets");
        SaveDataManager::ResetInstance();
        auto& s = SaveDataManager::Instance();
        s.AddMoney(1234);
        s.NromalTaskFinishSettle(1001, 90);
    }
    ~BenchSave() {
        // The manager is reset while its directory still exists; the files go last.
        SaveDataManager::ResetInstance();
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

void BM_SaveData(benchmark::State& state) {
    BenchSave bench;
    auto& s = SaveDataManager::Instance();
    for (auto _ : state) s.SaveData();
    // Read after the loop, when SaveData has run, and while bench still keeps the directory alive.
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(s.PATH_DATA()));
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

void BM_SaveSerialize(benchmark::State& state) {
    BenchSave bench;
    // Timing covers serialization alone: the content is fetched once, and nothing is encrypted or
    // written in the loop.
    auto& content = SaveDataManager::Instance().Content();
    for (auto _ : state) benchmark::DoNotOptimize(DatFileTools::Object2Bytes(content));
}
BENCHMARK(BM_SaveSerialize)->Unit(benchmark::kMicrosecond);

void BM_SaveEncrypt(benchmark::State& state) {
    BenchSave bench;
    // Serialized once outside the loop, so that only the encryption of the same bytes is timed.
    auto plain = DatFileTools::Object2Bytes(SaveDataManager::Instance().Content());
    auto& settings = SaveDataManager::Settings();
    for (auto _ : state) benchmark::DoNotOptimize(AesEncryptTools::AesEncrypt(plain, settings.AES_KEY, settings.AES_IV));
}
BENCHMARK(BM_SaveEncrypt)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    BenchSave bench;
    auto& s = SaveDataManager::Instance();
    for (auto _ : state) s.ReadData();
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);
}  // namespace
