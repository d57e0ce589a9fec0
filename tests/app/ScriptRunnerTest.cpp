// ScriptRunnerTest.cpp -- script parsing errors name their line; commands run one frame step at a time.
#include "app/ScriptRunner.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/TestWorld.h"

using app::DumpValueReached;
using app::ScriptRunner;

// Checks script parsing and playback, plus the comparison behind wait-until. Text goes through
// ScriptRunner::FromText, which gives back a runner or a false result with the error text filled
// in. The playback tests then attach the runner, step the world and read the effect from the
// global Input state and from finished(), failed() and error(). Because commands act only as
// frames pass, each expectation depends on how many steps or seconds were run before it.
class ScriptRunnerTest : public TestWorld {};

TEST_F(ScriptRunnerTest, MalformedLinesAreErrorsNamingTheirLine) {
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"wait 1\njump 3\n", "s.txt:2: unknown command 'jump'"},
        {"# c\n\nwait x\n", "s.txt:3: wait needs seconds"},
        {"frames 1.5\n", "s.txt:1: frames needs a count"},
        {"key nokey down\n", "s.txt:1: unknown key 'nokey'"},
        {"key w sideways\n", "s.txt:1: key needs down or up"},
        {"tap\n", "s.txt:1: tap needs a widget path"},
        {"host Shout hi\n", "s.txt:1: host needs GetAndroidMsg or CustomReward"},
        {"wheel\n", "s.txt:1: wheel needs a number of notches"},
        {"wheel up\n", "s.txt:1: wheel needs a number of notches"},
        {"drag A/B 10\n", "s.txt:1: drag needs a widget path and two pixel distances"},
        {"drag A/B 10 x\n", "s.txt:1: drag needs a widget path and two pixel distances"},
        {"dump now\n", "s.txt:1: dump takes no argument"},
        {"place 10 20\n", "s.txt:1: place needs x, z and a heading"},
        {"place 10 north 90\n", "s.txt:1: place needs x, z and a heading"},
        {"frames 1\ntap \t\n", "s.txt:2: tap needs a widget path"},
        {"wait-until scene\n", "s.txt:1: wait-until needs a key, a value and an optional timeout"},
        {"wait-until scene 2 5 extra\n", "s.txt:1: wait-until needs a key, a value and an optional timeout"},
        {"wait-until speed >=fast\n", "s.txt:1: wait-until compares >= with numbers only"},
        {"wait-until scene 2 soon\n", "s.txt:1: wait-until timeout needs seconds"},
    };
    for (auto& c : cases) {
        std::string error;
        auto r = ScriptRunner::FromText(c.text, "s.txt", error);
        EXPECT_FALSE(r) << c.text;
        // rfind with position 0 can match only at the start, so this is a prefix test: the message
        // may go on after the wanted text, but must begin with file and line.
        EXPECT_EQ(error.rfind(c.want, 0), 0u) << error;
    }
}

// The "\r\n" case covers scripts saved with Windows line ends, where the carriage return must not
// be taken for an argument.
TEST_F(ScriptRunnerTest, BlanksAfterACommandAreNoArgument) {
    for (const char* text : {"dump \n", "dump\t\n", "treat \r\n", "wait 1 \t\n"}) {
        std::string error;
        EXPECT_TRUE(ScriptRunner::FromText(text, "s.txt", error)) << text << error;
    }
}

TEST_F(ScriptRunnerTest, WaitAndKeysAdvanceWithTheFrames) {
    std::string error;
    auto r = ScriptRunner::FromText("key w down\nwait 0.5\nkey w up\n", "s.txt", error);
    ASSERT_TRUE(r) << error;
    r->Attach();
    Step();
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::W));
    RunSeconds(0.4f);
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::W));
    EXPECT_FALSE(r->finished());
    // 0.4 s and 0.15 s add up to 0.55 s, just past the 0.5 s wait, so the release must fall inside
    // this second stretch.
    RunSeconds(0.15f);
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
    EXPECT_TRUE(r->finished());
    EXPECT_FALSE(r->failed());
}

// No wait stands between the two key lines, so only the screenshot can hold the release back to
// the second step.
TEST_F(ScriptRunnerTest, AScreenshotEndsTheFrameItIsTakenIn) {
    std::string error;
    auto r = ScriptRunner::FromText("key w down\nscreenshot s.png\nkey w up\n", "s.txt", error);
    ASSERT_TRUE(r) << error;
    r->Attach();
    Step();
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::W)) << "the frame pictured shows the key still held";
    Step();
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
    EXPECT_TRUE(r->finished());
}

TEST_F(ScriptRunnerTest, TapWithoutAUserInterfaceFailsNamingTheLine) {
    std::string error;
    auto r = ScriptRunner::FromText("frames 2\ntap StartDialog/BtnStart\n", "s.txt", error);
    ASSERT_TRUE(r);
    r->Attach();
    Step(4);
    EXPECT_TRUE(r->failed());
    EXPECT_EQ(r->error().rfind("s.txt:2: tap StartDialog/BtnStart", 0), 0u) << r->error();
}

// A list is reached by one of its elements or by equality with the whole list, as [1,2] shows.
// Numbers compare by value, so 2.0 equals "2", and "<4" excludes 4 itself.
TEST(DumpValueReachedTest, EqualsComparesAndFindsInLists) {
    struct Case {
        nlohmann::json actual;
        const char* expected;
        bool reached;
    } cases[] = {
        {2, "2", true},
        {2, "1", false},
        {2.0, "2", true},
        {12.5, ">=12", true},
        {11.9, ">=12", false},
        {3, "<4", true},
        {4, "<4", false},
        {"12", ">=10", false},  // a text is not compared as a number
        {"120 km/h", "\"120 km/h\"", true},
        {"ready", "ready", true},  // a bare word is a string
        {true, "true", true},
        {nlohmann::json::array({"StartDialog", "ControlDialog"}), "ControlDialog", true},
        {nlohmann::json::array({"StartDialog"}), "ControlDialog", false},
        {nlohmann::json::array({1, 2}), "[1,2]", true},
    };
    for (auto& c : cases) EXPECT_EQ(DumpValueReached(c.actual, c.expected), c.reached) << c.actual << " vs " << c.expected;
}

TEST_F(ScriptRunnerTest, WaitUntilHoldsTheScriptUntilTheDumpKeyReachesItsValue) {
    std::string error;
    auto r = ScriptRunner::FromText("wait-until timeScale 2 5\nkey w down\n", "s.txt", error);
    ASSERT_TRUE(r) << error;
    r->Attach();
    // These steps must stay below the 5 s timeout, or the script would fail instead of still
    // waiting.
    Step(10);
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
    EXPECT_FALSE(r->finished());
    engine::Time::SetTimeScale(2);
    Step(2);
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::W));
    EXPECT_TRUE(r->finished());
    EXPECT_FALSE(r->failed());
}

TEST_F(ScriptRunnerTest, WaitUntilFailsAtItsTimeoutNamingTheLineAndTheLastValue) {
    std::string error;
    auto r = ScriptRunner::FromText("frames 1\nwait-until timeScale 3 0.5\nkey w down\n", "s.txt", error);
    ASSERT_TRUE(r) << error;
    r->Attach();
    RunSeconds(0.4f);
    EXPECT_FALSE(r->finished());
    RunSeconds(0.2f);
    EXPECT_TRUE(r->failed());
    // The key line after the failed wait must not run: a failure ends the script there.
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
    EXPECT_EQ(r->error(), "s.txt:2: wait-until timeScale: did not reach 3 within 0.5 s (last: 1.0)") << r->error();
}
