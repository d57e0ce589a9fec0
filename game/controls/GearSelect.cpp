// GearSelect.cpp -- gear clicks go to the driving screen; only the current gear's highlight shows.
#include "game/controls/GearSelect.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

using G = TransmissionGearSelector;

GearSelect::GearSelect(engine::Node& root, std::function<void(TransmissionGearSelector)> onSelect) : _rootGo(&root) {
    auto find = [&](const char* path) { return root.Find(path); };
    // Gives null for a missing node as well as for a node without a button, and the loop below
    // skips both.
    auto button = [&](const char* path) -> engine::Button* {
        engine::Node* n = find(path);
        return n ? n->GetComponent<engine::Button>() : nullptr;
    };
    _btnGearP = button("GearP");
    _btnGearD = button("GearD");
    _btnGearR = button("GearR");
    _selectGearP = find("GearP/Select");
    _selectGearD = find("GearD/Select");
    _selectGearR = find("GearR/Select");
    // Only the stored gear is set; the highlights stay as they are until SetGear or
    // EnableSelectGear runs.
    _curGearSelector = G::P;
    const std::pair<engine::Button*, G> buttons[] = {{_btnGearP.get(), G::P}, {_btnGearD.get(), G::D}, {_btnGearR.get(), G::R}};
    for (auto [btn, gear] : buttons) {
        if (!btn) continue;
        // Each handler keeps its own copy of onSelect, because the constructor's parameter is gone
        // by the time a click arrives.
        btn->onClick.Add(this, [this, onSelect, gear = gear] {
            onSelect(gear);
            // Runs after the callback, so the clicked gear is the one stored and highlighted, even
            // if the callback set another.
            SetGear(gear);
        }, static_cast<int>(gear));
    }
}

void GearSelect::SetGear(TransmissionGearSelector selectGear) {
    _curGearSelector = selectGear;
    RefreshGeatShow();
}

void GearSelect::EnableSelectGear(TransmissionGearSelector curGearSelector) {
    if (_rootGo) _rootGo->SetActive(true);
    // Takes the gear from the caller, so the highlight matches it when the selector reappears.
    SetGear(curGearSelector);
}

void GearSelect::DisEnableSelectGear() {
    if (_rootGo) _rootGo->SetActive(false);
}

void GearSelect::RefreshGeatShow() {
    // All three are compared with the one stored gear, so switching one highlight on turns the
    // others off.
    if (_selectGearP) _selectGearP->SetActive(_curGearSelector == G::P);
    if (_selectGearD) _selectGearD->SetActive(_curGearSelector == G::D);
    if (_selectGearR) _selectGearR->SetActive(_curGearSelector == G::R);
}
