// UIComType.h -- the kinds of pooled UI list items.
#pragma once
#include <string>

enum class UIComType {
    LevelLattic = 0, TaskNormalItem = 1, TaskEndlessItem = 2, NormalPickPatientProcessItem = 3, TaskAimItem = 4,
    TaskAwardLimitItem = 5, GuideClickItem = 6, GuideSlideToGearD = 7, MessageItem = 9, MapIconItem = 10,
};

// The enumerator's name, or its number for a value outside the list.
std::string UIComTypeName(UIComType t);
