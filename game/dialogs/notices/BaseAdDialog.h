// BaseAdDialog.h -- a dialog with the advertisement hooks; neither hook requests or shows anything.
#pragma once
#include <functional>
#include <string>

#include "game/ui/BaseDialog.h"

enum class AdType { Interstitial = 0, Banner = 1, Video = 2 };
enum class BounsTipsType { None = 0, FreeRewardMoney = 1, LevelFinishAdDoubleMoney = 2, RepairVehicle = 3 };

template <class T>
class BaseAdDialog : public BaseDialog<T> {
public:
    using BaseDialog<T>::AfterShow;
    // The ad request hook; no ad provider is connected, so it requests nothing.
    virtual void AfterShow(AdType, const std::string&) {}
    // The rewarded-video hook; it shows nothing and never calls succAtion.
    virtual void ShowVideo(const std::string&, BounsTipsType, int, std::function<void(int)>) {}
    void AfterHide() override { BaseDialog<T>::AfterHide(); }
};
