// LoadingPoint.h -- a piece of work the loading screen waits for, completed with the handler of the next screen.
#pragma once
#include <functional>

class LoadingPoint {
public:
    enum class State { Loading = 0, Compelete = 1 };

    State pointState = State::Loading;
    bool IsCompelete() const { return pointState == State::Compelete; }
    // Marks the work done; the handle (which may be empty) runs when the screen lifts.
    void CompeletePoint(std::function<void()> handle) {
        pointState = State::Compelete;
        _onCompeleteHandle = std::move(handle);
    }
    void InvokeCompeleteHandle() const {
        if (_onCompeleteHandle) _onCompeleteHandle();
    }

private:
    std::function<void()> _onCompeleteHandle;
};
