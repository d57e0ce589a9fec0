// TimerManager.cpp -- runs the per-frame handlers, then the delayed calls from the last to the first.
#include "game/core/TimerManager.h"

#include "engine/core/Time.h"

std::shared_ptr<DelayHandleInstance> TimerManager::AddDelayInvoke(float waitTime, WaitToDoHandle handle) {
    auto h = std::make_shared<DelayHandleInstance>(waitTime, std::move(handle));
    _listDelayHandleInstances.push_back(h);
    return h;
}

void TimerManager::Update() {
    UpdateDelegateEvent.Invoke();
    // From the last entry to the first: calls added by a handler land behind the walk and wait a frame.
    const float dt = engine::Time::deltaTime();
    for (size_t i = _listDelayHandleInstances.size(); i-- > 0;) {
        auto entry = _listDelayHandleInstances[i];
        entry->WaitTime -= dt;
        if (entry->WaitTime > 0) continue;
        if (entry->Handle) {
            auto fn = entry->Handle;
            engine::SafeCall(fn);
        }
        // Handlers only append, so this entry is still at index i.
        _listDelayHandleInstances.erase(_listDelayHandleInstances.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
