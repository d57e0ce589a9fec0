// ControlMode.h -- the four steering modes the player chooses from; stored as an integer in the save record.
#pragma once

enum class ControlMode : int { LineSteer = 0, EmulationSteer = 1, ButtonSteer = 2, GravitySensor = 3 };
