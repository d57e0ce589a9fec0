// AimDriver.h -- drives the current vehicle like a careful player to the current objective's target: along
// the road graph, through the driving screen's own pedals, gears and steering controls, backing out when
// it gets stuck, and coming to rest inside the target's trigger.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}
class PickPatientsJobTrigger;

namespace app {

class AimDriver {
public:
    enum class Status { Running, Arrived, Failed };

    // Starts a drive to the open trigger of the current mission's job; false and why when there is none.
    bool Begin(float timeoutSeconds, std::string& why);
    // One frame of driving (input phase); Arrived once the target's stop rule fired.
    Status Tick(std::string& why);
    // Lifts every finger the driver holds.
    void ReleaseAll();

private:
    bool hold(const std::string& path, bool down, std::string& why);
    bool tap(const std::string& path, std::string& why);
    bool steer(float desired, std::string& why);
    float targetSpeed(engine::Vec2 pos, size_t from) const;
    Status fail(std::string& why, const std::string& what);
    Status blocked(std::string& why);

    engine::Ref<PickPatientsJobTrigger> _trigger;
    std::vector<engine::Vec2> _route;
    size_t _next = 1;
    float _stopWithin = 1.5f;
    double _deadline = 0;
    double _stuckSince = -1;
    double _reverseUntil = -1;
    int _reverses = 0;
    bool _turningRound = false;  // backing up to turn, not to get free
    std::map<std::string, int> _held;  // widget path -> finger
    std::string _lastProblem;
    std::string _tapPending;           // a tap's finger lifts on the next frame
    int _tapFinger = 0;
    engine::Vec2 _tapAt{};
};

}  // namespace app
