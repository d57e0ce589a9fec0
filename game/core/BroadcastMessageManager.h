// BroadcastMessageManager.h -- the global event hub: the seat-belt event.
#pragma once
#include "engine/core/Event.h"
#include "game/core/BaseSinglton.h"

class BroadcastMessageManager : public BaseSinglton<BroadcastMessageManager> {
public:
    static constexpr std::string_view kFullTypeName = "BroadcastMessageManager";
    // Raised when the player fastens the seat belt (driving screen, guide's belt step).
    engine::Event<> WearSafyBeltEvent;
    void InvokeWearSafyBeltEvent() { WearSafyBeltEvent.Invoke(); }
};
