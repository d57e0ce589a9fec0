// MissionDialogTexts.h -- the texts the mission dialogs share: times as minutes and seconds.
#pragma once
#include <string>

// Text textId filled with seconds / 60 and seconds % 60 (whole minutes, then the seconds left over).
std::string FormatMinutesSeconds(int textId, int seconds);
