// LanguageManager.h -- localized texts by id: the current language's column of ConfigTable/Language.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/config/GameEnums.h"
#include "game/core/BaseSinglton.h"

struct LanguageContent {
    int Key = 0;
    std::string Value;
};

class LanguageManager : public PlainSinglton<LanguageManager> {
public:
    static constexpr const char* LanguagePath = "ConfigTable/Language";
    static constexpr const char* PlayerPrefbsName = "LanguageType";
    static constexpr int ROW_OFFSET = 2;
    static constexpr const char* kMissingText = "####None###";
    static constexpr const char* kPlaceholder = "%s";

    void Init() override;

    LanguageType CurLanguageType() const { return _curLanguageType; }
    // The stored language; Chinese when nothing is stored.
    static LanguageType GetCurLanguage();
    void LoadLanguageData(LanguageType type);
    // Stores the language, saves the settings, reloads the texts and raises OnLanguageChangeEvent.
    void ChangeLanguageType(LanguageType type);
    // Raised after a language change, so static texts already up redraw at once.
    engine::Event<> OnLanguageChangeEvent;

    std::string GetValue(int key) const;
    std::string GetValueToFormat(int key, const std::vector<std::string>& contents) const;
    // Fills each occurrence of placeholder with the next content, in order; extra placeholders stay.
    static std::string FormatReplace(std::string text, const std::string& placeholder,
                                     const std::vector<std::string>& contents);

private:
    std::unordered_map<int, LanguageContent> _dicLanguageContents;
    LanguageType _curLanguageType = LanguageType::Chinese;
};
