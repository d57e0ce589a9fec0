// UIDialogType.h -- the dialog kinds of the game, by the values the registry binds them under.
#pragma once
#include <string>

enum class UIDialogType {
    Curtain = 0, Control = 1, Setting = 2, AboutUs = 3, EndlessPickPatientSettle = 4, NormalPickPatientSettle = 5,
    Evaluation = 6, NormalPickPatientFailed = 7, GetBonus = 8, EndlessPickPatientTaskInfo = 9,
    NormalPickPatientTaskInfo = 10, Warn = 11, Start = 12, MainMenu = 13, LoadingRes = 14,
    NormalPickPatientMissionInfo = 15, EndlessPickPatientMissionInfo = 16, NormalPickPatientPause = 17,
    EndlessPickPatientPause = 18, TaskAim = 19, MedicalMiniGame = 20, MakeSure = 21, UpgradeMakeSure = 22,
    NoMoneyTips = 23, Plot = 24, Guide = 25, GuideExplain = 27, Inform = 28, Redeem = 29, GobalMap = 30, ADAnim = 31,
};

// The enumerator's name ("NoMoneyTips"), or its number for a value outside the list.
std::string UIDialogTypeName(UIDialogType t);
