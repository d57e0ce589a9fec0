// EventSystem.h -- routes touches to the topmost UI raycast target: down, up, enter, exit, click and drag.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Node;
struct UiVisit;

class EventSystem : public Component {
public:
    // Pixels a finger must travel before a press turns into a drag.
    float dragThreshold = 10;

    void Deserialize(const FieldReader& r) override;
    void OnEnable() override;
    // Switching off lifts every finger the system was tracking (up and exit, never a click).
    void OnDisable() override;

    // The event system now in charge (the last one enabled), or null.
    static EventSystem* current();
    // The topmost raycast target at a screen point over all canvases, or null.
    static Node* RaycastTop(Vec2 screenPoint);
    // A node takes touches where it has an enabled graphic marked as raycast target, under groups that block.
    static bool IsRaycastTarget(const UiVisit& v);

    // Phase::Input at order 0: reads this frame's touches and sends the events.
    static void Process();
};

}  // namespace engine
