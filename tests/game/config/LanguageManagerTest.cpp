// LanguageManagerTest.cpp -- the language column, line breaks, placeholders and switching language.
#include <gtest/gtest.h>

#include "tests/game/config/ConfigTestTables.h"
#include "engine/platform/PlayerPrefs.h"

// Looks texts up by id in the column of the current language and fills their placeholders. SetUp
// writes the table before a test first asks for the manager, and the chosen language is kept in
// PlayerPrefs under "LanguageType".
class LanguageManagerTest : public ConfigTestTables {
protected:
    void SetUp() override {
        ConfigTestTables::SetUp();
        // The doubled backslash puts a backslash and an "n" into the file, not a real line break;
        // turning them into one is the manager's job.
        WriteTable("Language",
                   "Id\tA\tB\tChinese\tEnglish\n"
                   "1\t\t\t你好\tHello\n"
                   "2\t\t\t%s/%s\t%s/%s\n"
                   "3\t\t\t第一行\\n第二行\tone\\ntwo\\\\x\n");
    }
};

TEST_F(LanguageManagerTest, ChineseByDefaultThenEnglishAfterChange) {
    auto& lm = LanguageManager::Instance();
    EXPECT_EQ(lm.CurLanguageType(), LanguageType::Chinese);
    EXPECT_EQ(lm.GetValue(1), "你好");
    lm.ChangeLanguageType(LanguageType::English);
    EXPECT_EQ(lm.GetValue(1), "Hello");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LanguageType"), 2);
    engine::PlayerPrefs::Unload();  // it was saved, not only set
    EXPECT_EQ(LanguageManager::GetCurLanguage(), LanguageType::English);
}

TEST_F(LanguageManagerTest, LineBreaksMissingIdsAndPlaceholders) {
    auto& lm = LanguageManager::Instance();
    EXPECT_EQ(lm.GetValue(3), "第一行\n第二行");
    EXPECT_EQ(lm.GetValue(99), "####None###");
    EXPECT_EQ(lm.GetValueToFormat(99, {"x"}), "####None###");
    EXPECT_EQ(lm.GetValueToFormat(2, {"3", "10"}), "3/10");
    // With too few contents the spare placeholder stays visible.
    EXPECT_EQ(lm.GetValueToFormat(2, {"3"}), "3/%s");
    lm.ChangeLanguageType(LanguageType::English);
    EXPECT_EQ(lm.GetValue(3), "one\ntwo\\\\x");  // only backslash-n is unescaped
}

TEST(FormatReplace, FillsInOrderAndNeverRefillsContents) {
    // In the second case the first content is itself "%s". The search goes on behind the inserted
    // text, so "b" fills the original second placeholder and the result is "%s and b".
    struct Case {
        std::string text;
        std::vector<std::string> contents;
        std::string expected;
    } cases[] = {
        {"no placeholder", {"a"}, "no placeholder"},
        {"%s and %s", {"%s", "b"}, "%s and b"},
        {"%s", {"a", "b"}, "a"},
        {"%s%s%s", {"1", "22"}, "122%s"},
        {"%s", {}, "%s"},
    };
    for (auto& c : cases) EXPECT_EQ(LanguageManager::FormatReplace(c.text, "%s", c.contents), c.expected) << c.text;
}

TEST_F(LanguageManagerTest, AStoredUnknownLanguageReadsAsChinese) {
    // 7 matches no language, and it is stored before the manager is first asked for.
    engine::PlayerPrefs::SetInt("LanguageType", 7);
    EXPECT_EQ(LanguageManager::Instance().GetValue(1), "你好");
}
