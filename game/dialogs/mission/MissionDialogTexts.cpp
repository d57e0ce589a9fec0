// MissionDialogTexts.cpp -- minutes and seconds through the language table.
#include "game/dialogs/mission/MissionDialogTexts.h"

#include "game/config/LanguageManager.h"

std::string FormatMinutesSeconds(int textId, int seconds) {
    return LanguageManager::Instance().GetValueToFormat(textId, {std::to_string(seconds / 60), std::to_string(seconds % 60)});
}
