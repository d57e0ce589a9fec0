// TreatmentAutoPlayer.h -- plays a running treatment as a careful player would, through the colour buttons.
#pragma once
#include <string>

#include "engine/core/Math.h"

class TreatmentAutoPlayer {
public:
    enum class Status { Running, Done, Failed };

    // With missOnce, the first press of the treatment is the wrong colour.
    explicit TreatmentAutoPlayer(bool missOnce) : _missOnce(missOnce) {}

    // Once per frame, before the event system takes the input: lifts the last press, presses the colour of
    // the next spot once the pointer is over it. Done when the treatment completed and its dialog closed.
    Status Tick(std::string& why);

private:
    // Fails when the button cannot be reached by a finger; else the finger goes down on its centre.
    bool press(const char* button, std::string& why);

    bool _missOnce;
    bool _missed = false;
    bool _fingerDown = false;
    bool _seen = false;
    float _lastProgress = 0;
    double _startTime = -1;
    engine::Vec2 _fingerPos{0, 0};
    long _pressedKey = -1;
};
