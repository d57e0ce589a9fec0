// PathDriver.h -- a test driver that follows a polyline in the right-hand lane by pure pursuit and holds a speed.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/physics/VehicleController.h"

// A driver that follows a polyline in the right-hand lane by pure pursuit and holds a speed.
class PathDriver {
public:
    explicit PathDriver(std::vector<engine::Vec2> path) : path_(std::move(path)) {}

    // Distance along the path of the point nearest to p.
    float Progress(engine::Vec2 p) const {
        float best = 1e30f, along = 0, run = 0;
        for (size_t i = 0; i + 1 < path_.size(); ++i) {
            engine::Vec2 a = path_[i], b = path_[i + 1], ab = b - a;
            float len = ab.Length();
            float t = std::clamp(engine::Vec2::Dot(p - a, ab) / (len * len), 0.0f, 1.0f);
            float d = (a + ab * t - p).Length();
            if (d < best) best = d, along = run + t * len;
            run += len;
        }
        return along;
    }
    engine::Vec2 PointAt(float s) const {
        for (size_t i = 0; i + 1 < path_.size(); ++i) {
            float len = (path_[i + 1] - path_[i]).Length();
            if (s <= len) return path_[i] + (path_[i + 1] - path_[i]) * (s / len);
            s -= len;
        }
        return path_.back();
    }
    // Slower before and through a corner, as a driver would.
    float SpeedAt(float s) const {
        float run = 0;
        for (size_t i = 1; i + 1 < path_.size(); ++i) {
            run += (path_[i] - path_[i - 1]).Length();
            if (std::fabs(s - run) < 25) return 5.6f;  // 20 km/h round a right-angle corner, within a van's grip
        }
        return 14;
    }
    // cruise overrides the path's own speeds (a run-up at a street item).
    void Drive(engine::VehicleController& v, float cruise = 0) const {
        engine::Node* n = v.node();
        engine::Vec2 p{n->position().x, n->position().z};
        float s = Progress(p);
        engine::Vec2 target = PointAt(s + 9);
        engine::Vec3 local = n->InverseTransformPoint({target.x, n->position().y, target.y});
        float angle = std::atan2(local.x, local.z) * 57.29578f;
        float steer = std::clamp(angle / 30.0f, -1.0f, 1.0f);
        float want = cruise > 0 ? cruise : SpeedAt(s), speed = v.speed();
        v.SetInputs(steer, speed < want ? 1.0f : 0.0f, speed > want + 1.5f ? 0.5f : 0.0f, 0);
    }

private:
    std::vector<engine::Vec2> path_;
};
