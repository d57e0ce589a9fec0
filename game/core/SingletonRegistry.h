// SingletonRegistry.h -- the node names of the scene-node singletons alive now (the dump's "singletons").
#pragma once
#include <string>
#include <vector>

namespace engine {
class Node;
}

class SingletonRegistry {
public:
    static void Note(engine::Node* node);
    static std::vector<std::string> AliveNames();
};
