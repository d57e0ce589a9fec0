// BtnUpgradeVehicle.cpp -- drawing a row from the saved vehicle, and the confirmed purchase of the next level.
#include "game/dialogs/garage/BtnUpgradeVehicle.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/garage/LevelLatticeItem.h"
#include "game/dialogs/garage/UpgradeMakeSureDialog.h"
#include "game/save/SaveDataManager.h"
#include "game/save/VehicleInfo.h"
#include "game/ui/MultiImageButton.h"
#include "game/vehicle/VehicleManager.h"

namespace {
// Finds a widget the row cannot do without. An empty path means the root itself, which is how the
// constructor reaches the button on the row node. A missing node and a missing component both end
// in a null pointer and throw, so callers use the result unchecked.
template <class T>
T* Need(engine::Node& root, const char* path) {
    engine::Node* n = path[0] ? root.Find(path) : &root;
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (!c) throw engine::Error(std::string("BtnUpgradeVehicle: ") + root.name() + "/" + path + " is missing its widget");
    return c;
}

// Indexed with the enum's integer value, so the order must follow it. A new property type needs an
// entry here and a case in both switches below.
constexpr int kTitleIds[] = {1011001, 1011002, 1011003};  // by VehiclePropertyType
}  // namespace

// After construction the row has vehicle id 0 and state VehicleUnOwn, so clicks are refused until
// SetBtnShow has been given a vehicle.
BtnUpgradeVehicle::BtnUpgradeVehicle(engine::Node* root, VehiclePropertyType vehiclePropertyType)
    : _propertyType(vehiclePropertyType), _root(root) {
    _btn = Need<MultiImageButton>(*root, "");
    _txtName = Need<engine::Text>(*root, "TxtName");
    _txtValue = Need<engine::Text>(*root, "TxtValue");
    _txtUpgrade = Need<engine::Text>(*root, "TxtValue/TxtUpgrade");
    _imgAdd = Need<engine::Image>(*root, "ImgAdd");
    _upgradeTips = root->Find("UpgradeTips");
    _latticeList = root->Find("LevelLatticeList");
    // Need only fetches components; these two are plain nodes and get their own check.
    if (!_upgradeTips || !_latticeList) throw engine::Error("BtnUpgradeVehicle: " + root->name() + " lacks its tip or pip list");
    _btn->onClick.Add(this, [this] { UpgradeVehicle(); });
}

// Defined here because the header only forward-declares LevelLatticeItem, and destroying the list
// of unique_ptr needs the complete type.
BtnUpgradeVehicle::~BtnUpgradeVehicle() = default;

// Looks the record up by id on every call, so costs follow the saved levels.
const VehicleInfo& BtnUpgradeVehicle::Info() const { return SaveDataManager::Instance().GetVehicleInfo(_vehicleId); }

void BtnUpgradeVehicle::SetBtnShow(const VehicleInfo& info) {
    // Must be set before CanUpgrade runs below, since the cost is looked up through this id.
    _vehicleId = info.Id;
    int value = 0, curLv = 0, gain = 0;
    switch (_propertyType) {
        case VehiclePropertyType::Power:
            value = info.CurPowerPreviewValue(), curLv = info.PowerLv, gain = info.NextPowerLvAddition();
            break;
        case VehiclePropertyType::Control:
            value = info.CurControlPreviewValue(), curLv = info.ControlLv, gain = info.NextControlLvAddition();
            break;
        case VehiclePropertyType::Durable:
            value = info.CurDurablePreviewValue(), curLv = info.DurableLv, gain = info.NextDurableLvAddition();
            break;
    }
    const int maxLv = info.MaxLv();
    LanguageManager& lang = LanguageManager::Instance();
    std::string nextLvAdd;
    // Ownership is tested first, so a vehicle that is not owned stays VehicleUnOwn whatever its
    // levels. Outside OwnUnderMaxLv the gain text stays empty, which clears what an earlier
    // vehicle left there.
    if (!info.IsOwn) {
        _btnState = BtnState::VehicleUnOwn;
    } else if (curLv >= maxLv) {
        _btnState = BtnState::OwnReachMaxLv;
    } else {
        _btnState = BtnState::OwnUnderMaxLv;
        nextLvAdd = lang.GetValueToFormat(1011010, {std::to_string(gain)});
    }
    SetBtnShow(value, lang.GetValue(kTitleIds[static_cast<int>(_propertyType)]), nextLvAdd, curLv, maxLv);
    // The state test comes first, so no next-level cost is asked for at the top level.
    const bool affordable = _btnState == BtnState::OwnUnderMaxLv && CanUpgrade();
    _upgradeTips->SetActive(affordable);
    _imgAdd->color = affordable ? IMG_ADD_BRIGHT : IMG_ADD_DIM;
    if (_btnState == BtnState::OwnReachMaxLv) _imgAdd->node()->SetActive(true);
    _txtValue->color = _btnState == BtnState::OwnReachMaxLv ? TXT_VALUE_MAX_LV : TXT_VALUE_NORMAL;
}

// Writes the texts and fits the pip list to maxLv, reusing pips from the last call. With curLv 3
// and maxLv 5, pips 0 to 2 are lit and 3 and 4 are dark.
void BtnUpgradeVehicle::SetBtnShow(int propertyValue, const std::string& propertyTitle, const std::string& nextLvAdd,
                                   int curLv, int maxLv) {
    _txtName->SetText(propertyTitle);
    _txtValue->SetText(std::to_string(propertyValue));
    _txtUpgrade->SetText(nextLvAdd);
    // A negative maximum becomes 0; cast directly it would turn into a huge unsigned count.
    const size_t want = static_cast<size_t>(std::max(maxLv, 0));
    while (_listLattice.size() < want) {
        auto pip = LevelLatticeItem::Make<LevelLatticeItem>(UIComType::LevelLattic, _latticeList.get());
        // Uses the count before this pip is added: the first sits at 0, the second at 48, the
        // third at 96.
        pip->ComTran()->anchoredPosition = {PIP_STEP * static_cast<float>(_listLattice.size()), 0};
        _listLattice.push_back(std::move(pip));
    }
    while (_listLattice.size() > want) {
        // Recycle has to come before pop_back, which destroys the item. Taking pips from the end
        // leaves the positions of the others valid.
        _listLattice.back()->Recycle();
        _listLattice.pop_back();
    }
    for (size_t i = 0; i < _listLattice.size(); ++i) {
        _listLattice[i]->SetLight(static_cast<int>(i) < curLv);
        _listLattice[i]->SetVisble(true);
    }
}

// Looks at money only, not at the row's state: with a cost of 500, 500 is not enough and 501 is.
bool BtnUpgradeVehicle::CanUpgrade() const { return SaveDataManager::Instance().Money() > GetUpgradeCost(_propertyType); }

int BtnUpgradeVehicle::GetUpgradeCost(VehiclePropertyType propertyType) const {
    const VehicleInfo& info = Info();
    switch (propertyType) {
        case VehiclePropertyType::Power: return info.NextUpGradePowerLvCost();
        case VehiclePropertyType::Control: return info.NextUpGradeControlLvCost();
        case VehiclePropertyType::Durable: return info.NextUpGradeDurableLvCost();
    }
    // Reached only by a value outside the three enumerators.
    return 0;
}

void BtnUpgradeVehicle::UpgradeVehicle() {
    if (_btnState != BtnState::OwnUnderMaxLv) {
        engine::Log::Info("BtnUpgradeVehicle", "不满足升级条件状态");
        return;
    }
    // Cost, vehicle and property are copied for the callback, so the confirmed purchase keeps the
    // values shown in the dialog even if the row is redrawn for another vehicle in between.
    const int cost = GetUpgradeCost(_propertyType);
    const int vehicleId = _vehicleId;
    const VehiclePropertyType type = _propertyType;
    UpgradeMakeSureDialog::Instance().ShowUpgradeInfo(type, cost, _txtUpgrade->text(), [this, cost, vehicleId, type] {
        SaveDataManager::Instance().CutMoney(cost);
        CitySimulation::VehicleManager::Instance()->UpGradeVehicle(vehicleId, type);
        // Raised last, so a listener that redraws reads the reduced money and the new level.
        UpGradeSuccessEvent.Invoke();
    });
}

size_t BtnUpgradeVehicle::LitPipCount() const {
    return static_cast<size_t>(std::count_if(_listLattice.begin(), _listLattice.end(), [](auto& p) { return p->IsLight(); }));
}

// Reads the tip's own flag, so it can be true while a parent node is hidden.
bool BtnUpgradeVehicle::TipShown() const { return _upgradeTips && _upgradeTips->activeSelf(); }
