// GuideStage.h -- the steps of the first-run guide, in the order the player meets them.
#pragma once

enum class GuideStage {
    GuideOpenMainmenu = 0,
    GuideOpenEnterTask = 1,
    GuideBeltUp = 2,
    GuideSelectGearToD = 3,
    GuideMiniGame = 4,
    GuideBackHospital = 5,
    GuideGoGarage = 6,
    GuideInGarage = 7,
    GuideBackToFree = 8,
};

// "GuideOpenMainmenu" ... (the dump and logs).
const char* GuideStageName(GuideStage stage);
