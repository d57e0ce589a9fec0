// FxPlayMode.h -- where an effect plays: at a world position, or under a node at a local position.
#pragma once

enum class FxPlayMode { WorldPos = 0, LocalPos = 1 };
