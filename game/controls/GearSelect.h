// GearSelect.h -- the driving screen's P/D/R selector: three buttons and the highlight of the chosen gear.
#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "game/vehicle/TransmissionGearSelector.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

class GearSelect {
public:
    // Finds the buttons and highlights under the "GearSelect" node; onSelect receives each click's gear.
    GearSelect(engine::Node& root, std::function<void(TransmissionGearSelector)> onSelect);

    TransmissionGearSelector CurChooseGearSelector() const { return _curGearSelector; }
    void SetGear(TransmissionGearSelector selectGear);
    void EnableSelectGear(TransmissionGearSelector curGearSelector);
    void DisEnableSelectGear();
    void RefreshGeatShow();

private:
    engine::Ref<engine::Node> _rootGo;
    engine::Ref<engine::Button> _btnGearP, _btnGearD, _btnGearR;
    engine::Ref<engine::Node> _selectGearP, _selectGearD, _selectGearR;
    TransmissionGearSelector _curGearSelector = TransmissionGearSelector::P;
};
