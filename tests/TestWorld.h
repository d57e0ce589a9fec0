// TestWorld.h -- fixture for tests that run the engine headless: a clean world, a temporary data directory.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/PlayerPrefs.h"

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        // Draws repeat whatever ran before in this process (the suite runs shuffled in one process).
        engine::Random::Seed(engine::Random::kDefaultSeed);
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("rd-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(dataDir_);
        engine::DataDir::Set(dataDir_);
        engine::PlayerPrefs::Unload();
        engine::Resources::SetRoot(RD_SOURCE_DIR "/assets");
    }
    void TearDown() override {
        engine::Log::SetSink({});
        engine::Application::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // Runs frames of 1/60 s (the headless frame time).
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Application::Frame(1.0f / 60.0f);
    }
    void RunSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Collects log lines from now on (error lines read "[error] ...").
    std::vector<std::string>& CaptureLog() {
        engine::Log::SetSink([this](const std::string& line) { log_.push_back(line); });
        return log_;
    }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::vector<std::string> log_;
    static inline int counter_ = 0;
};
