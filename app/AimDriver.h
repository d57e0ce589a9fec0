// AimDriver.h -- drives the current vehicle like a careful player to the current objective's target: along
// the road graph, through the driving screen's own pedals, gears and steering controls, backing out when
// it gets stuck, and coming to rest inside the target's trigger.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/config/GameEnums.h"

namespace engine {
class Node;
}

namespace app {

class AimDriver {
public:
    enum class Status { Running, Arrived, Failed };
    // Where to go, how close to brake to a stop, and when the drive is over.
    struct Target {
        engine::Ref<engine::Node> node;
        std::optional<engine::Vec2> point;  // a place on the map (x, z) instead of a node
        float stopWithin = 1.5f;
        bool needsMission = true;
        std::function<bool()> reached;
    };

    // Starts a drive to the current objective: the open trigger of a task's job, or in the endless mode the
    // patient offered or, when the plan says deliver, the hospital. False and why when there is none.
    bool Begin(float timeoutSeconds, std::string& why);
    // Whether the current objective has a place to drive to now (not while a treatment or a story runs).
    static bool HasObjective();
    // Starts a drive through the nearest live prop of the kind.
    bool BeginCollect(CollectPropType kind, float timeoutSeconds, std::string& why);
    // Starts a drive along the roads to a point (x, z); reached within kPointReach metres, without stopping
    // there, so a chain of points is a route.
    bool BeginPoint(engine::Vec2 point, float timeoutSeconds, std::string& why);
    static constexpr float kPointReach = 6;
    // The endless plan: deliver once two patients are on board, or with anyone on board when the countdown
    // would not last for the next patient and the way back (planned at 6 m/s with 25 s for the treatment).
    static constexpr int kDeliverOnBoard = 2;
    static constexpr float kPlanSpeed = 6, kPlanTreatment = 25;
    // One frame of driving (input phase); Arrived once the target's stop rule fired.
    Status Tick(std::string& why);
    // Lifts every finger the driver holds.
    void ReleaseAll();

private:
    static Target objective();
    bool start(Target target, float timeoutSeconds, std::string& why);
    bool hold(const std::string& path, bool down, std::string& why);
    bool tap(const std::string& path, std::string& why);
    bool steer(float desired, std::string& why);
    float targetSpeed(engine::Vec2 pos, size_t from) const;
    Status fail(std::string& why, const std::string& what);
    Status blocked(std::string& why);

    Target _target;
    std::vector<engine::Vec2> _route;
    size_t _next = 1;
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
