// RestartScriptTest.cpp -- the garage and the settings in the real game, headless, from a fresh data directory,
// each played in two runs on the same data: what the first run bought, upgraded or saved is there in the second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {
class RestartScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(data);
        // A returning player: the first-run guide is behind them.
        std::filesystem::create_directories(data);
        std::ofstream(data / "prefs.json") << "{\"IsCompleteGuide\": 1}\n";
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    // Plays a script in the test's data directory; the dump lines it printed.
    std::vector<nlohmann::json> Play(const char* script) {
        const std::string cmd = "ALSOFT_DRIVERS=null " RD_BINARY_DIR "/rescue-drive --headless --seed 7 --data-dir " +
                                data.string() + " --script " RD_SOURCE_DIR "/tests/e2e/restart/" + script + " 2>/dev/null";
        std::vector<nlohmann::json> dumps;
        if (FILE* p = ::popen(cmd.c_str(), "r")) {
            char line[1 << 17];
            while (std::fgets(line, sizeof line, p))
                if (line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
            EXPECT_EQ(::pclose(p), 0) << script;
        }
        return dumps;
    }
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("rd-restart-e2e-" + std::to_string(::getpid()));
};

// The Chinese text of a language table row.
std::string Chinese(int id) {
    std::ifstream in(RD_SOURCE_DIR "/assets/ConfigTable/Language.txt");
    const std::string key = std::to_string(id) + "\t";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) {
            size_t at = line.find_first_not_of('\t', key.size());
            return line.substr(at, line.find('\t', at) - at);
        }
    return "";
}

bool Shows(const nlohmann::json& dump, const std::string& text) {
    for (auto& t : dump["screenTexts"])
        if (t == text) return true;
    return false;
}

bool AnyChinese(const nlohmann::json& dump) {
    for (auto& t : dump["screenTexts"]) {
        const std::string s = t;
        // The Chinese choice keeps its own name in every language; CJK ideographs are E4..E9 lead bytes in UTF-8.
        if (s == "中文") continue;
        for (unsigned char c : s)
            if (c >= 0xE4 && c <= 0xE9) return true;
    }
    return false;
}

const nlohmann::json& Power(const nlohmann::json& dump) { return dump["garage"]["rows"][0]; }
}  // namespace

TEST_F(RestartScriptTest, BuySelectUpgradeToTheTopRepairAndKeepItAfterARestart) {
    auto d = Play("garage.txt");
    ASSERT_EQ(d.size(), 22u);
    const float baseForce = d[0]["vehicle"]["driveForce"];
    EXPECT_EQ(d[0]["vehicle"]["id"], 1001);

    // The garage opens on the driven vehicle; the right arrow goes to 1002, on sale.
    EXPECT_EQ(d[1]["garage"]["preview"], 1001);
    EXPECT_EQ(d[2]["garage"]["preview"], 1002);
    EXPECT_EQ(d[2]["garage"]["price"], "1000");
    EXPECT_EQ(d[2]["garage"]["buttons"]["buy"]["shown"], true);
    // Without the money the purchase opens the no-money window and charges nothing.
    EXPECT_EQ(d[3]["dialogs"], nlohmann::json::array({"MainMenuDialog", "NoMoneyTipsDialog"}));
    EXPECT_EQ(d[3]["money"], 0);
    EXPECT_EQ(d[4]["money"], 1000);  // a video watched
    // The purchase takes the price; the vehicle is owned and can be selected.
    EXPECT_EQ(d[5]["money"], 0);
    EXPECT_EQ(d[5]["garage"]["owned"], true);
    EXPECT_EQ(d[5]["garage"]["buttons"]["select"]["enabled"], true);
    // Selecting it: the loading screen covers the swap, then the street shows 1002 with its own tuning.
    EXPECT_EQ(d[6]["dialogs"][0], "LoadingResDialog");
    EXPECT_EQ(d[7]["dialogs"], nlohmann::json::array({"ControlDialog"}));
    EXPECT_EQ(d[7]["vehicle"]["id"], 1002);
    EXPECT_GT(d[7]["vehicle"]["driveForce"].get<float>(), baseForce);
    EXPECT_GT(d[7]["vehicle"]["tireFriction"].get<float>(), d[0]["vehicle"]["tireFriction"].get<float>());

    // The garage now opens on 1002. Each confirmation shows the cost of the next level.
    EXPECT_EQ(d[8]["garage"]["preview"], 1002);
    const char* costs[] = {"250", "400", "640", "1020", "1640"};
    const int confirmations[] = {9, 12, 13, 14, 15};
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        const auto& c = d[confirmations[level]];
        EXPECT_EQ(c["upgradeConfirm"]["cost"], costs[level]);
        EXPECT_EQ(c["upgradeConfirm"]["gain"], "+8");
        EXPECT_EQ(c["garage"]["levels"][0], level);
    }
    // Confirming without the money closes the confirmation for the no-money window; nothing changes.
    EXPECT_EQ(d[10]["dialogs"], nlohmann::json::array({"MainMenuDialog", "NoMoneyTipsDialog"}));
    EXPECT_EQ(d[10]["garage"]["levels"][0], 0);
    EXPECT_EQ(d[11]["money"], 750);
    EXPECT_EQ(d[11]["garage"]["levels"][0], 1);
    for (const auto& dump : d) EXPECT_GE(dump["money"].get<int>(), 0);
    // At the top: the row is orange with every pip lit and no next-level text; its click does nothing.
    for (int i : {16, 17}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Power(d[i])["state"], "OwnReachMaxLv");
        EXPECT_EQ(Power(d[i])["orange"], true);
        EXPECT_EQ(Power(d[i])["lit"], 5);
        EXPECT_EQ(Power(d[i])["next"], "");
        EXPECT_EQ(d[i]["money"], 50);
        EXPECT_EQ(d[i]["upgradeConfirm"], nullptr);
    }
    const float topForce = d[18]["vehicle"]["driveForce"];
    EXPECT_GT(topForce, d[7]["vehicle"]["driveForce"].get<float>());

    // A few seconds of driving wear it; the garage offers the repair at its cost.
    EXPECT_LT(d[18]["durability"].get<float>(), 100);
    const int repair = std::stoi(d[19]["garage"]["price"].get<std::string>());
    EXPECT_GT(repair, 0);
    EXPECT_EQ(d[19]["garage"]["buttons"]["repair"]["enabled"], true);
    // The driven vehicle asks first, then charges, repairs and says so.
    EXPECT_EQ(d[20]["dialogs"].back(), "MakeSureDialog");
    EXPECT_EQ(d[20]["money"], 50);
    EXPECT_EQ(d[21]["money"], 50 - repair);
    EXPECT_EQ(d[21]["durability"], 100.0);
    EXPECT_EQ(d[21]["garage"]["buttons"]["repair"]["enabled"], false);
    EXPECT_TRUE(Shows(d[21], Chinese(1027007)));

    // After a restart: 1002 is owned, driven, at the top power level and repaired.
    auto r = Play("garage_restart.txt");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]["vehicle"]["id"], 1002);
    EXPECT_EQ(r[0]["vehicle"]["driveForce"].get<float>(), topForce);
    EXPECT_EQ(r[0]["money"], 50 - repair);
    EXPECT_EQ(r[1]["garage"]["preview"], 1002);
    EXPECT_EQ(r[1]["garage"]["owned"], true);
    EXPECT_EQ(r[1]["garage"]["levels"], nlohmann::json::array({5, 0, 0}));
    EXPECT_EQ(r[1]["garage"]["price"], "");
}

TEST_F(RestartScriptTest, SettingsApplyOnlyWhenSavedAndStayAfterARestart) {
    auto d = Play("settings.txt");
    ASSERT_EQ(d.size(), 12u);
    const nlohmann::json stored0 = {{"controlMode", "ButtonSteer"}, {"language", "Chinese"}, {"sound", true}};
    EXPECT_EQ(d[0]["settings"]["window"], stored0);
    // Choices made in the window and closed without saving store nothing; the window reopens on the stored ones.
    EXPECT_EQ(d[1]["settings"]["window"], (nlohmann::json{{"controlMode", "LineSteer"}, {"language", "English"}, {"sound", false}}));
    EXPECT_EQ(d[2]["settings"]["sound"], true);
    EXPECT_EQ(d[2]["settings"]["controlMode"], "ButtonSteer");
    EXPECT_EQ(d[2]["settings"]["language"], "Chinese");
    EXPECT_EQ(d[2]["settings"]["musicMuted"][0], 0);
    EXPECT_EQ(d[3]["settings"]["window"], stored0);
    // Saved: the sound switch mutes every music and effect player; the slider is stored.
    const auto& saved = d[4]["settings"];
    EXPECT_EQ(saved["sound"], false);
    EXPECT_EQ(saved["controlMode"], "LineSteer");
    EXPECT_EQ(saved["musicMuted"][0], saved["musicMuted"][1]);
    EXPECT_GT(saved["musicMuted"][1].get<int>(), 0);
    EXPECT_EQ(saved["effectsMuted"][0], saved["effectsMuted"][1]);
    EXPECT_GT(saved["effectsMuted"][1].get<int>(), 0);
    EXPECT_EQ(d[4]["dialogs"], nlohmann::json::array({"MainMenuDialog"}));  // left with the out-clip
    // The driving screen shows the slider, and the right arrow key steers with it.
    EXPECT_EQ(d[5]["hudSteer"]["mode"], "LineSteer");
    EXPECT_GT(d[5]["hudSteer"]["axis"].get<float>(), 0.5f);
    // English, saved: everything closes, the driving screen comes back and every text on screen is English,
    // on the screens opened afterwards too.
    EXPECT_TRUE(AnyChinese(d[5]));
    EXPECT_EQ(d[6]["dialogs"], nlohmann::json::array({"ControlDialog"}));
    EXPECT_EQ(d[6]["settings"]["language"], "English");
    const char* screens[] = {"driving", "menu", "garage", "settings", "about", "redeem"};
    for (int i = 6; i < 12; ++i) {
        SCOPED_TRACE(screens[i - 6]);
        EXPECT_FALSE(d[i]["screenTexts"].empty());
        EXPECT_FALSE(AnyChinese(d[i])) << d[i]["screenTexts"].dump();
    }

    // After a restart: English from the start screen on, the slider on the driving screen, the music muted.
    auto r = Play("settings_restart.txt");
    ASSERT_EQ(r.size(), 2u);
    for (const auto& dump : r) {
        EXPECT_FALSE(AnyChinese(dump)) << dump["screenTexts"].dump();
        EXPECT_EQ(dump["settings"]["language"], "English");
        EXPECT_EQ(dump["settings"]["sound"], false);
        EXPECT_EQ(dump["settings"]["musicMuted"][0], dump["settings"]["musicMuted"][1]);
    }
    EXPECT_EQ(r[1]["hudSteer"]["mode"], "LineSteer");
}
