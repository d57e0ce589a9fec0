// ScriptRunnerTest.cpp -- script parsing errors name their line; commands run one frame step at a time.
#include "app/ScriptRunner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/TestWorld.h"

using app::ScriptRunner;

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
        {"frames 1\ntap \t\n", "s.txt:2: tap needs a widget path"},
    };
    for (auto& c : cases) {
        std::string error;
        auto r = ScriptRunner::FromText(c.text, "s.txt", error);
        EXPECT_FALSE(r) << c.text;
        EXPECT_EQ(error.rfind(c.want, 0), 0u) << error;
    }
}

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
    RunSeconds(0.15f);
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
    EXPECT_TRUE(r->finished());
    EXPECT_FALSE(r->failed());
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
