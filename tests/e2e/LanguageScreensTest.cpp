// LanguageScreensTest.cpp -- in Chinese, every word on the first screens a player meets comes from the language
// table: start screen, driving screen before and after the belt, the rescue's question and refusal, the main
// menu, the garage and the settings window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/e2e/PlayScript.h"

namespace {
// The Chinese column of the language table.
std::set<std::string> ChineseTexts() {
    std::ifstream in(RD_SOURCE_DIR "/assets/ConfigTable/Language.txt");
    std::set<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        size_t at = line.find('\t');
        if (at == std::string::npos) continue;
        at = line.find_first_not_of('\t', at);
        if (at != std::string::npos) texts.insert(line.substr(at, line.find('\t', at) - at));
    }
    return texts;
}

// A word in Latin letters (two or more in a row) outside the rich-text colour tags; single letters are the gear
// marks and the close crosses.
bool HasLatinWord(std::string s) {
    for (size_t open; (open = s.find('<')) != std::string::npos;) {
        const size_t close = s.find('>', open);
        if (close == std::string::npos) break;
        s.erase(open, close - open + 1);
    }
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(s[i])) && std::isalpha(static_cast<unsigned char>(s[i + 1])))
            return true;
    return false;
}
}  // namespace

TEST(LanguageScreensTest, EveryWordOnTheFirstScreensIsChinese) {
    const auto data = std::filesystem::temp_directory_path() / ("rd-language-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    const auto d = PlayScript(data, RD_SOURCE_DIR "/tests/e2e/language/chinese_screens.txt");
    std::filesystem::remove_all(data);
    ASSERT_EQ(d.size(), 8u);
    const char* const screens[] = {"start", "driving", "belt fastened", "rescue question",
                                   "rescue refused", "main menu", "garage", "settings"};
    const std::set<std::string> table = ChineseTexts();
    for (size_t i = 0; i < d.size(); ++i) {
        EXPECT_FALSE(d[i]["screenTexts"].empty()) << screens[i];
        for (const auto& t : d[i]["screenTexts"]) {
            const std::string s = t;
            // The language choice names English in English, as every language chooser does.
            if (s == "English") continue;
            EXPECT_TRUE(!HasLatinWord(s) || table.count(s)) << screens[i] << ": \"" << s << "\"";
        }
    }
    // The refusal names the seconds still to wait (59 of them, a little over a second and a half in), not the
    // whole cool-down.
    std::string refusal = *table.find("道路救援冷却中，请%s秒后再试");
    refusal.replace(refusal.find("%s"), 2, "59");
    EXPECT_NE(std::find(d[4]["screenTexts"].begin(), d[4]["screenTexts"].end(), refusal), d[4]["screenTexts"].end());
}
