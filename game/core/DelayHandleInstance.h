// DelayHandleInstance.h -- one delayed call of the timer service, and the caller's handle to it.
#pragma once
#include <functional>

using WaitToDoHandle = std::function<void()>;

class DelayHandleInstance {
public:
    DelayHandleInstance(float waitTime, WaitToDoHandle handle) : WaitTime(waitTime), Handle(std::move(handle)) {}
    // Seconds of game time still to wait; stays at its last value once the call ran or was dropped.
    float WaitTime;
    WaitToDoHandle Handle;
    // Cancels the call; the entry leaves the list when its time would have run out.
    void ClearHandle() { Handle = nullptr; }
};
