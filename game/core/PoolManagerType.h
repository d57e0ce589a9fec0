// PoolManagerType.h -- which pool manager owns a pool.
#pragma once

enum class PoolManagerType { Test = 0, TaskPart = 1, Prop = 2 };
