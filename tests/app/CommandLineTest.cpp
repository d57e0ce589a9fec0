// CommandLineTest.cpp -- the game binary against hostile input: each case ends with its exit status and a
// message naming the path, never an abort.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {
struct GameRun {
    int status = -1;
    std::string output;  // standard output and error
};

GameRun RunGame(const std::string& args) {
    const std::string cmd = "ALSOFT_DRIVERS=null " RD_BINARY_DIR "/rescue-drive --headless " + args + " 2>&1";
    GameRun r;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
        int raw = ::pclose(p);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return r;
}

// The dump lines of a run's output, in order.
std::string DumpLines(const std::string& out) {
    std::string lines;
    for (size_t at = out.find("\n{"); at != std::string::npos; at = out.find("\n{", at + 1))
        lines += out.substr(at + 1, out.find('\n', at + 1) - at);
    return lines;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("rd-cli-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "dump.txt") << "frames 3\ndump\n";
        // A first start that plays: the city's start screen with the first vehicle and task.
        std::ofstream(dir_ / "first.txt") << "frames 60\nwait 4\ndump\n";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};
}  // namespace

TEST_F(CommandLineTest, HostileInputEndsWithItsStatusAndAMessageByPath) {
    const std::string d = dir_.string();
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string args;
        int status;
        std::string want;
    } cases[] = {
        {"a directory as the script", [] {}, "--data-dir " + d + "/data --script " + d, 2,
         "cannot read script " + d + ": is a directory, not a file"},
        {"an empty data dir", [] {}, "--data-dir '' --frames 1", 2, "--data-dir needs a path, not an empty text"},
        {"a directory as prefs.json", [&] { fs::create_directories(dir_ / "data" / "prefs.json"); },
         "--data-dir " + d + "/data --script " + d + "/dump.txt", 0, "kept as prefs.json.broken-"},
        {"a task table of garbage",
         [&] {
             fs::copy(RD_SOURCE_DIR "/assets", dir_ / "assets", fs::copy_options::recursive);
             std::ofstream(dir_ / "assets" / "ConfigTable" / "Task.txt") << "garbage\n";
         },
         "--assets " + d + "/assets --data-dir " + d + "/data --script " + d + "/dump.txt", 3, "Task has no record 1001"},
        {"a data dir that cannot be written", [&] { std::ofstream(dir_ / "data") << "a file, not a directory"; },
         "--data-dir " + d + "/data/sub --script " + d + "/first.txt", 0, "progress is kept in memory: cannot create " + d + "/data/sub/SAVE.dat"},
        {"a command with a trailing blank", [&] { std::ofstream(dir_ / "blank.txt") << "frames 2\ndump \n"; },
         "--data-dir " + d + "/data --script " + d + "/blank.txt", 0, "\"money\""},
        {"a malformed line", [&] { std::ofstream(dir_ / "bad.txt") << "frames 2\nwait x\n"; },
         "--data-dir " + d + "/data --script " + d + "/bad.txt", 2, d + "/bad.txt:2: wait needs seconds"},
    };
    for (auto& c : cases) {
        fs::remove_all(dir_ / "data");
        fs::remove_all(dir_ / "assets");
        c.prepare();
        GameRun r = RunGame(c.args);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.output;
        EXPECT_THAT(r.output, ::testing::HasSubstr(c.want)) << c.name;
        if (c.args.find("first.txt") != std::string::npos) {
            EXPECT_THAT(r.output, ::testing::HasSubstr("\"dialogs\":[\"StartDialog\"")) << c.name;
            EXPECT_THAT(r.output, ::testing::HasSubstr("\"unlockedTasks\":[1001]")) << c.name;
        }
        // A start that was refused leaves no save behind.
        if (c.status != 0) {
            EXPECT_FALSE(fs::exists(dir_ / "data" / "SAVE.dat")) << c.name;
        }
    }
}

// The bot from a fresh start: it plays the guide through, finishes tasks, unlocks and plays the endless mode, buys a second
// vehicle and upgrades it, and logs no error; a shorter run with the same seed makes the same decisions up to its end.
TEST_F(CommandLineTest, AutoplayFromAFreshStartPlaysTasksAndTheEndlessModeTheSameWayTwice) {
    auto decisions = [](const std::string& out) {
        std::string lines;
        for (size_t at = 0, end; at < out.size(); at = end + 1) {
            end = out.find('\n', at);
            if (end == std::string::npos) end = out.size();
            const std::string line = out.substr(at, end - at);
            if (line.rfind("[autoplay]", 0) == 0 && line.find(" min: ") != std::string::npos) lines += line + "\n";
        }
        return lines;
    };
    std::string whole;
    for (int minutes : {26, 6}) {
        fs::remove_all(dir_ / "data");
        GameRun r = RunGame("--seed 1 --data-dir " + (dir_ / "data").string() + " --autoplay " + std::to_string(minutes));
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("[error]"))) << r.output;
        if (minutes == 26) {
            whole = decisions(r.output);
            EXPECT_THAT(r.output, ::testing::HasSubstr("[Guide] complete"));
            EXPECT_THAT(r.output, ::testing::HasSubstr("endless: unlock with money"));
            EXPECT_THAT(r.output, ::testing::ContainsRegex("autoplay: 26\\.0 game minutes, tasks finished [4-9]/12, money [0-9]+, "
                                                           "best endless score [1-9][0-9]*, endless runs [1-9].*, "
                                                           "vehicles owned 2, upgrades [1-9]"));
            // The garage through its own widgets: browse to the vehicle on sale, buy it, drive it, then upgrade it.
            EXPECT_THAT(r.output, ::testing::ContainsRegex("garage: buy the RapidResponse for [0-9]+ \\(money [0-9]+\\)"
                                                           ".*garage: drive the RapidResponse from now on"
                                                           ".*garage: upgrade the RapidResponse's [a-z]+ to level 1 for [0-9]+"));
        } else {
            const std::string part = decisions(r.output);
            ASSERT_FALSE(part.empty());
            EXPECT_EQ(whole.substr(0, part.size()), part);
        }
    }
}

// A recorded run replays to the same dump lines frame for frame; a replay from another save or seed refuses
// before it starts, saying why.
TEST_F(CommandLineTest, ARecordedAutoplayReplaysToEqualDumpsAndRefusesAnotherStart) {
    const std::string d = dir_.string();
    GameRun rec = RunGame("--seed 3 --data-dir " + d + "/a --autoplay 3 --record " + d + "/run.txt");
    ASSERT_EQ(rec.status, 0) << rec.output;
    GameRun rep = RunGame("--data-dir " + d + "/b --script " + d + "/run.txt");
    ASSERT_EQ(rep.status, 0) << rep.output;
    const std::string recorded = DumpLines(rec.output);
    EXPECT_GE(std::count(recorded.begin(), recorded.end(), '\n'), 15) << "a dump every ten seconds";
    EXPECT_EQ(DumpLines(rep.output), recorded);

    struct Case {
        std::string args, want;
    } refused[] = {
        {"--data-dir " + d + "/a", "cannot be replayed here: it started from another save"},
        {"--seed 4 --data-dir " + d + "/c", "cannot be replayed here: it was recorded with --seed 3, this run has 4"},
    };
    for (auto& c : refused) {
        GameRun r = RunGame(c.args + " --script " + d + "/run.txt");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_THAT(r.output, ::testing::HasSubstr(c.want)) << c.args;
    }
}

// A person's play in a window, with the X server's mouse and keyboard: the start screen, the seat belt, a drive on
// the keys, the menu, the garage, the task list and a task started and driven. Its recording replays headless to
// the same dump lines, the one taken as the window closed too; against the save the play left it refuses.
TEST_F(CommandLineTest, APlayInAWindowWithMouseAndKeysReplaysHeadlessToEqualDumps) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is absent";
    for (const char* sub : {"start", "window", "replay"}) {
        fs::create_directories(dir_ / sub);
        std::ofstream(dir_ / sub / "prefs.json") << "{\"IsCompleteGuide\": 1}\n";
    }
    const std::string d = dir_.string();
    const std::string play = "xvfb-run -a -s '-screen 0 1280x720x24' bash " RD_SOURCE_DIR "/tests/app/play_in_window.sh " RD_BINARY_DIR
                             "/rescue-drive " + d + "/window " + d + "/window.txt " + d + "/window.log > " + d + "/play.log 2>&1";
    ASSERT_EQ(std::system(play.c_str()), 0) << ReadFile(dir_ / "play.log") << ReadFile(dir_ / "window.log");
    const std::string played = DumpLines(ReadFile(dir_ / "window.log"));
    const std::string recording = ReadFile(dir_ / "window.txt");
    EXPECT_THAT(recording, ::testing::HasSubstr("\nkey w down\n"));
    EXPECT_THAT(recording, ::testing::HasSubstr("\ntouch down 0 "));
    // The play reached the task and drove it: its last dump is the mission running with the vehicle in drive.
    EXPECT_THAT(played.substr(played.rfind("\n{") + 1), ::testing::ContainsRegex("\"gear\":\"D\".*\"state\":\"Execute\",\"taskId\":1001"));

    GameRun rep = RunGame("--data-dir " + d + "/replay --script " + d + "/window.txt");
    ASSERT_EQ(rep.status, 0) << rep.output;
    EXPECT_GE(std::count(played.begin(), played.end(), '\n'), 2);
    EXPECT_EQ(DumpLines(rep.output), played);

    GameRun changed = RunGame("--data-dir " + d + "/window --script " + d + "/window.txt");
    EXPECT_EQ(changed.status, 2);
    EXPECT_THAT(changed.output, ::testing::HasSubstr("cannot be replayed here: it started from another save"));
}
