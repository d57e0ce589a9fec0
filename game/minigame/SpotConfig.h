// SpotConfig.h -- the layout of one target spot of a sweep, and the spot colours and verdict kinds.
#pragma once

enum class SpotType { Yellow = 0, Blue = 1 };
enum class SpotTipsType { Correct = 0, Error = 1, Disble = 2 };

struct SpotConfig {
    float Angle = 0;  // start angle on the half-dial, degrees clockwise from the pointer's rest
    float Range = 0;  // angular width
    ::SpotType SpotType = ::SpotType::Yellow;
    float RightMargin() const { return Angle + Range; }
};
