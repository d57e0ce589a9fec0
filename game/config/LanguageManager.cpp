// LanguageManager.cpp -- loading one language column, "\n" line breaks and "%s" filling.
#include "game/config/LanguageManager.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/config/ContentManager.h"
#include "game/config/ContentTools.h"

namespace {
// A reset world reads the stored language and the table again.
const bool kResetHook = [] {
    // Initialising the constant is what registers the hook, during static initialisation, so no
    // other code has to call it.
    engine::Application::AddResetHook([] { LanguageManager::ResetInstance(); });
    return true;
}();

// The two characters backslash and n become a line break; nothing else is unescaped.
std::string unescapeLineBreaks(const std::string& cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        // The bounds check keeps a backslash at the very end of a cell as it is. Two backslashes
        // before an n give one backslash and a line break, since the first is copied alone.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}
}  // namespace

void LanguageManager::Init() {
    _curLanguageType = GetCurLanguage();
    // The texts are loaded before the event is raised, so listeners that call GetValue get the
    // right language.
    LoadLanguageData(_curLanguageType);
    OnLanguageChangeEvent.Invoke();
}

LanguageType LanguageManager::GetCurLanguage() {
    int stored = engine::PlayerPrefs::GetInt(PlayerPrefbsName, static_cast<int>(LanguageType::Chinese));
    // A damaged settings file must not leave the game without texts: an unknown value reads as Chinese.
    return stored == static_cast<int>(LanguageType::English) ? LanguageType::English : LanguageType::Chinese;
}

void LanguageManager::LoadLanguageData(LanguageType type) {
    // Emptied first, so an error in a later row leaves only the rows before it, and the previous
    // texts are gone.
    _dicLanguageContents.clear();
    // The language's numeric value picks the cell: value 0 reads index 2, value 1 reads index 3.
    const size_t column = static_cast<size_t>(static_cast<int>(type) + ROW_OFFSET);
    auto rows = ContentManager::ReadTableRows(LanguagePath);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        if (row.empty() || column >= row.size())
            throw engine::Error(std::string(LanguagePath) + " 第" + std::to_string(i + 1) + "条数据列数不足：需要第" +
                                std::to_string(column) + "列");
        int key = ContentTools::FormatStringToInt(row[0]);
        if (!_dicLanguageContents.emplace(key, LanguageContent{key, unescapeLineBreaks(row[column])}).second)
            throw engine::Error(std::string(LanguagePath) + "存在重复的id:" + std::to_string(key));
    }
}

void LanguageManager::ChangeLanguageType(LanguageType type) {
    engine::PlayerPrefs::SetInt(PlayerPrefbsName, static_cast<int>(type));
    engine::PlayerPrefs::Save();
    // Reading the value back applies the same fallback as at start, so an unknown type is stored
    // but loaded as Chinese.
    _curLanguageType = GetCurLanguage();
    LoadLanguageData(_curLanguageType);
    OnLanguageChangeEvent.Invoke();
}

std::string LanguageManager::GetValue(int key) const {
    auto it = _dicLanguageContents.find(key);
    // A missing key yields a visible marker instead of an exception.
    return it == _dicLanguageContents.end() ? kMissingText : it->second.Value;
}

std::string LanguageManager::GetValueToFormat(int key, const std::vector<std::string>& contents) const {
    auto it = _dicLanguageContents.find(key);
    if (it == _dicLanguageContents.end()) return kMissingText;
    return FormatReplace(it->second.Value, kPlaceholder, contents);
}

std::string LanguageManager::FormatReplace(std::string text, const std::string& placeholder,
                                           const std::vector<std::string>& contents) {
    // An empty placeholder would match at every position and push the contents into the text.
    if (placeholder.empty()) return text;
    size_t at = text.find(placeholder);
    for (size_t i = 0; at != std::string::npos && i < contents.size(); ++i) {
        text.replace(at, placeholder.size(), contents[i]);
        // The search resumes behind the inserted text, so a placeholder inside a content is not
        // filled: "%s/%s" with "%s" and "5" gives "%s/5".
        at = text.find(placeholder, at + contents[i].size());
    }
    return text;
}
