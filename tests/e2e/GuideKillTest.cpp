// GuideKillTest.cpp -- the first start's guide played to its end is not shown at the next start; killed (SIGKILL)
// as soon as each of its stages has appeared, the next start from what the kill left on disk begins the guide
// again from its first stage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const char* const kGuideScript = RD_SOURCE_DIR "/tests/e2e/guide_first_start.txt";

// Runs the game on a script; with killAtStage, kills it the moment a dump shows that guide stage. Returns the
// dump lines read.
std::vector<nlohmann::json> PlayGame(const fs::path& data, const std::string& script, const std::string& killAtStage = "") {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        std::freopen("/dev/null", "w", stderr);
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        const std::string d = data.string();
        ::execl(RD_BINARY_DIR "/rescue-drive", "rescue-drive", "--headless", "--seed", "7", "--data-dir", d.c_str(),
                "--script", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::vector<nlohmann::json> dumps;
    FILE* in = ::fdopen(out[0], "r");
    char line[1 << 16];
    bool killed = false;
    while (!killed && std::fgets(line, sizeof line, in)) {
        if (line[0] != '{') continue;
        dumps.push_back(nlohmann::json::parse(line));
        const auto& stage = dumps.back()["guide"]["stage"];
        if (!killAtStage.empty() && stage.is_string() && stage == killAtStage) {
            ::kill(pid, SIGKILL);
            killed = true;
        }
    }
    std::fclose(in);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return dumps;
}

// Each stage the dumps show, with the number of the dump that shows it first.
std::vector<std::pair<std::string, size_t>> StagesSeen(const std::vector<nlohmann::json>& dumps) {
    std::vector<std::pair<std::string, size_t>> stages;
    for (size_t k = 0; k < dumps.size(); ++k) {
        const auto& s = dumps[k]["guide"]["stage"];
        if (s.is_string() && (stages.empty() || stages.back().first != s.get<std::string>())) stages.emplace_back(s, k);
    }
    return stages;
}

// The guide script up to its dump number `dump`, then a long wait: a kill that lands late finds the game still
// at that stage instead of having played on (headless, the next taps come within milliseconds).
void WriteScriptUpToDump(const fs::path& to, size_t dump) {
    std::ifstream in(kGuideScript);
    std::ofstream out(to);
    size_t dumps = 0;
    for (std::string line; std::getline(in, line);) {
        out << line << "\n";
        if (line == "dump" && dumps++ == dump) break;
    }
    out << "wait 600\n";
}
}  // namespace

TEST(GuideKillTest, AKillAtAnyStageLeavesDataFromWhichTheGuideStartsAgain) {
    const fs::path root = fs::temp_directory_path() / ("rd-guide-kill-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path again = root / "again.txt";
    fs::create_directories(root);
    std::ofstream(again) << "wait 4\ntap StartDialog/BtnStart\nwait 1\ndump\n";

    const auto whole = PlayGame(root / "whole", kGuideScript);
    const auto stages = StagesSeen(whole);
    ASSERT_EQ(stages.size(), 9u) << "the guide script does not show every stage";
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole.back()["guide"]["inGuide"], false);
    const auto second = PlayGame(root / "whole", again.string());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["guide"]["inGuide"], false);
    EXPECT_EQ(second[0]["dialogs"], nlohmann::json::array({"ControlDialog"}));
    EXPECT_EQ(second[0]["plot"], nullptr);
    for (const auto& [stage, dump] : stages) {
        SCOPED_TRACE(stage);
        const fs::path data = root / stage, upTo = root / (stage + ".txt");
        WriteScriptUpToDump(upTo, dump);
        PlayGame(data, upTo.string(), stage);
        const auto next = PlayGame(data, again.string());
        ASSERT_EQ(next.size(), 1u) << "the next start did not reach its dump";
        EXPECT_EQ(next[0]["guide"]["inGuide"], true);
        EXPECT_EQ(next[0]["guide"]["stage"], "GuideOpenMainmenu");
        EXPECT_EQ(next[0]["plot"]["id"], 1001);
    }
    fs::remove_all(root);
}
