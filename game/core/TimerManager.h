// TimerManager.h -- per-frame handlers and delayed calls on game time.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/BaseSinglton.h"
#include "game/core/DelayHandleInstance.h"

class TimerManager : public NodeSinglton<TimerManager> {
public:
    static constexpr std::string_view kNodeName = "(Singleton)UITimerManager";
    static constexpr bool kKeepAcrossScenes = true;

    // Parameterless per-frame handlers, called in subscription order (UpdateDelegate).
    engine::Event<> UpdateDelegateEvent;

    // Appends a delayed call; a wait of 0 or less runs on the next frame's update, never inside this call.
    std::shared_ptr<DelayHandleInstance> AddDelayInvoke(float waitTime, WaitToDoHandle handle);
    void Build() {}
    size_t DelayCount() const { return _listDelayHandleInstances.size(); }

    void Update() override;

private:
    std::vector<std::shared_ptr<DelayHandleInstance>> _listDelayHandleInstances;
};
