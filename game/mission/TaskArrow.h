// TaskArrow.h -- the 3D arrow over the vehicle that turns towards the current target and tilts with its
// direction.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class VehicleData;

class TaskArrow : public engine::Component {
public:
    static constexpr float X_INCLINE_OFFSET = 20;
    static constexpr float Z_INCLINE_OFFSET = 20;
    static constexpr const char* BODY_PATH = "Body";

    engine::Ref<engine::Node> Target;
    engine::Ref<engine::Node> TowardPoint;
    engine::Vec3 Offset{0, 3.5f, 0};
    engine::Ref<engine::Node> Body;

    // The component on the node, or a new one with its body found and navigation off.
    static TaskArrow* BuildBind(engine::Node* node);

    void OpenNavigation(VehicleData* vehicleData, engine::Node* towardTran);
    void CloseNavigation();
    void SetTarget(VehicleData* vehicleData);
    void SetTowardPos(engine::Node* toward) { TowardPoint = toward; }
    bool IsOpenNavigation() const { return _isOpenNavigation; }

    // The body's tilt (x, z in degrees) for its yaw relative to the arrow (degrees).
    static engine::Vec2 InclineForYaw(float localYaw);

    void LateUpdate() override;

private:
    bool _isOpenNavigation = false;
};
