// BtnUpgradeVehicle.h -- one upgrade row of the garage: a property's value, the next level's gain, the level
// pips, and the click that asks to buy the next level.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/config/GameEnums.h"

namespace engine {
class Node;
class Image;
class Text;
}  // namespace engine
class LevelLatticeItem;
class MultiImageButton;
class VehicleInfo;

class BtnUpgradeVehicle {
public:
    enum class BtnState { VehicleUnOwn = 0, OwnUnderMaxLv = 1, OwnReachMaxLv = 2 };

    static constexpr engine::Color IMG_ADD_BRIGHT{1, 1, 1, 1};
    static constexpr engine::Color IMG_ADD_DIM{1, 1, 1, 75.0f / 255.0f};
    static constexpr engine::Color TXT_VALUE_NORMAL{1, 1, 1, 1};
    static constexpr engine::Color TXT_VALUE_MAX_LV{1, 148.0f / 255.0f, 0, 1};
    // Pips sit side by side from the left of their container.
    static constexpr float PIP_STEP = 48;

    // Raised after a confirmed upgrade has been paid and applied.
    engine::Event<> UpGradeSuccessEvent;

    BtnUpgradeVehicle(engine::Node* root, VehiclePropertyType vehiclePropertyType);
    ~BtnUpgradeVehicle();
    BtnUpgradeVehicle(const BtnUpgradeVehicle&) = delete;
    BtnUpgradeVehicle& operator=(const BtnUpgradeVehicle&) = delete;

    void SetBtnShow(const VehicleInfo& vehicleInfo);
    void SetBtnShow(int propertyValue, const std::string& propertyTitle, const std::string& nextLvAdd, int curLv, int maxLv);
    // More money than the next level costs (strictly).
    bool CanUpgrade() const;
    int GetUpgradeCost(VehiclePropertyType propertyType) const;
    void UpgradeVehicle();

    BtnState State() const { return _btnState; }
    VehiclePropertyType PropertyType() const { return _propertyType; }
    size_t PipCount() const { return _listLattice.size(); }
    size_t LitPipCount() const;
    bool TipShown() const;
    engine::Node* Root() const { return _root.get(); }

private:
    const VehicleInfo& Info() const;

    VehiclePropertyType _propertyType;
    int _vehicleId = 0;
    BtnState _btnState = BtnState::VehicleUnOwn;
    engine::Ref<engine::Node> _root;
    engine::Ref<MultiImageButton> _btn;
    engine::Ref<engine::Text> _txtName, _txtValue, _txtUpgrade;
    engine::Ref<engine::Image> _imgAdd;
    engine::Ref<engine::Node> _upgradeTips, _latticeList;
    std::vector<std::unique_ptr<LevelLatticeItem>> _listLattice;
};
