// BuildBind.h -- the factory of components that others attach: the one on the node, or a new one initialised.
#pragma once
#include "engine/core/Node.h"

template <class T>
T* BuildBindOn(engine::Node& node) {
    if (T* existing = node.GetComponent<T>()) return existing;
    T* created = node.AddComponent<T>();
    created->Init();
    return created;
}
