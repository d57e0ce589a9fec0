// GarageSubDialog.h -- the garage page of the main menu: browse the saved vehicles on the showroom turntable,
// buy, repair, choose the one to drive and upgrade its three properties.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/config/GameEnums.h"
#include "game/dialogs/garage/BtnUpgradeVehicle.h"
#include "game/ui/BaseSubDialog.h"

namespace engine {
class Animation;
class Button;
class Node;
class RawImage;
class Text;
}  // namespace engine
class ExhibitionVehicleCameraControllar;

class GarageSubDialog : public BaseSubDialog {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_MainMenu_Garage_In";
    static constexpr const char* ANIM_NAME_LOADING = "LoaingExhibitionVehicle";
    // How far (m) the showroom's marker keeps from the driven vehicle.
    static constexpr float SHOWROOM_CLEARANCE = 12;

    GarageSubDialog();
    ~GarageSubDialog() override;
    // The page the game shows, if one is bound (for scripted checks).
    static GarageSubDialog* Current();

    void Init() override;
    void AfterShow() override;
    void AfterHide() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowByAnim();
    void RefreshInfoShow();

    int CurPreviewVehicleId() const { return _curPreviewVehicleId; }
    int LeftVehicleId() const { return _leftVehicleId; }
    int RightVehicleId() const { return _rightVehicleId; }
    const BtnUpgradeVehicle& UpgradeRow(VehiclePropertyType type) const { return *_upgradeRows[static_cast<int>(type)]; }

private:
    void RefreshExhibitionVehicle();
    void RefreshArrows();
    void Preview(int vehicleId);
    void Buy();
    void Repair();
    void OnLoadStart();
    void OnLoadCompelete();

    engine::Ref<engine::Button> _btnArrowLeft, _btnArrowRight, _btnBuy, _btnRepair, _btnSelect, _btnStarDriver;
    engine::Ref<engine::Node> _infoPrice, _starDriverPart, _loadingVehicle, _vehicleFrame;
    engine::Ref<engine::Text> _txtPriceTitle, _txtPriceValue, _txtStarDriver, _txtBtnStarDriver, _txtBtnBuy,
        _txtBtnRepair, _txtBtnSelect;
    engine::Ref<engine::RawImage> _vehicleRenderTexture;
    engine::Ref<engine::Animation> _loadingAnim;
    engine::Ref<ExhibitionVehicleCameraControllar> _touchRota;
    std::array<std::unique_ptr<BtnUpgradeVehicle>, 3> _upgradeRows;

    int _curPreviewVehicleId = 0;
    std::vector<int> _listVehicleId;
    int _leftVehicleId = -1;
    int _rightVehicleId = -1;
    bool _haveDeployCameraPos = false;
};
