// TransmissionGearSelector.h -- the gear selector positions of the automatic gear box (park, drive, reverse).
#pragma once

enum class TransmissionGearSelector : int { P = 0, D = 1, R = 2 };
