// WorldContentChecks.h -- --check-content for the world: where the city places things, and every resource path.
#pragma once
#include <string>
#include <vector>

class WorldContentChecks {
public:
    // Street items on sidewalks, rescue and show points on roads, none inside a building; table positions
    // reachable (on the road network and clear of building colliders).
    static void CheckWorld(std::vector<std::string>& problems);
    // Every resource a table or the game names exists, with the child nodes the game looks up, and every
    // mesh, material, texture, clip and nested prefab those files refer to exists too.
    static void CheckResources(std::vector<std::string>& problems);
    // The references inside one node-tree resource (and what it nests), appended as problems.
    static void CheckReferences(const std::string& resourcePath, std::vector<std::string>& problems);
};
