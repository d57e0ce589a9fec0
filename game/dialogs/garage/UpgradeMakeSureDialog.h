// UpgradeMakeSureDialog.h -- asks to buy the next level of a property: its gain, its cost, and the upgrade.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/config/GameEnums.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

using UpgradeLogicHandle = std::function<void()>;

// One dialog serves successive purchases, so cost and callback belong to the latest
// ShowUpgradeInfo only.
class UpgradeMakeSureDialog : public BaseDialog<UpgradeMakeSureDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Out";

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void OnBtnClick(engine::Button* btn) override;

    // The handle carries out the purchase and is called at most once per showing, after the money
    // check; the close button does not call it.
    void ShowUpgradeInfo(VehiclePropertyType propertyType, int cost, const std::string& propertyAddition,
                         UpgradeLogicHandle upgradeHandle);
    // Returns at once; the dialog remains visible until the clip's event hides it.
    void HideByAnim();
    int Cost() const { return _cost; }

private:
    void Upgrade();

    engine::Ref<engine::Text> _txtTitle, _txtAdd, _txtInfo, _txtCostTitle, _txtCost, _txtBtnUpgrade;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Button> _btnUpgrade, _btnClose;
    engine::Ref<engine::CanvasGroup> _block;
    engine::Ref<engine::Animation> _anim;
    // Empty after a press on the upgrade button, whichever way that ended; the close button leaves
    // it in place.
    UpgradeLogicHandle _upgradeLogicHandle;
    int _cost = 0;
};
