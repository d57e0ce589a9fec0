// CityLayoutTest.cpp -- reading the city scene's placements, the world content checks, and the real city's layout.
#include "game/world/CityLayout.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "game/world/RoadGrid.h"
#include "game/world/WorldContentChecks.h"
#include "tests/TestWorld.h"

using nlohmann::json;

class CityLayoutTest : public TestWorld {};

// A small hand-written scene in which each node exercises one rule: offsets adding up through
// parents, an inherited layer, a layer given by number, a trigger, and a child below a rescue
// point.
TEST_F(CityLayoutTest, ComposesNodePosesAndSortsWhatTheSceneHolds) {
    json scene = json::parse(R"({ "name": "T", "roots": [
      { "name": "CityStartIn", "children": [ { "name": "CityConfig", "position": [100, 0, 0], "children": [
          { "name": "VehicleShowPos", "children": [ { "name": "G", "position": [1, 0, 0], "children": [
              { "name": "S", "position": [0, 0, 2], "components": [ { "type": "VehicleShowPos" } ] } ] } ] },
          { "name": "ImpactItem", "children": [ { "name": "Bench", "children": [
              { "name": "Bench_001", "prefab": "Prop/Street/Bench", "position": [5, 0.15, 5] } ] } ] },
          { "name": "RescuePosFather", "children": [ { "name": "R1", "position": [0, 0, -7],
              "children": [ { "name": "NotAPoint" } ] } ] } ] } ] },
      { "name": "Block", "layer": "Building", "position": [10, 0, 10], "rotation": [0, 90, 0], "children": [
          { "name": "Wall", "components": [ { "type": "BoxCollider", "center": [0, 5, 0], "size": [4, 10, 2] },
                                            { "type": "BoxCollider", "isTrigger": true, "size": [50, 50, 50] } ] } ] },
      { "name": "Park", "components": [ { "type": "BoxCollider", "size": [9, 1, 9] } ] },
      { "name": "Kiosk", "layer": 11, "position": [-50, 0, 0], "components": [ { "type": "BoxCollider" } ] } ] })");
    CityLayout city = CityLayout::FromJson(scene);

    ASSERT_EQ(city.showPositions.size(), 1u);
    // CityConfig's 100 plus G's 1 plus S's 0 gives x = 101. The container that is also named
    // VehicleShowPos adds no entry; the component on S does.
    EXPECT_NEAR(city.showPositions[0].position.x, 101, 1e-4);
    EXPECT_NEAR(city.showPositions[0].position.z, 2, 1e-4);
    ASSERT_EQ(city.impactItems.size(), 1u);
    // The node path joins the names from the root with '/'. The furniture count in the last test
    // relies on this form to tell the kinds apart.
    EXPECT_EQ(city.impactItems[0].node, "CityStartIn/CityConfig/ImpactItem/Bench/Bench_001");
    EXPECT_NEAR(city.impactItems[0].position.x, 105, 1e-4);
    ASSERT_EQ(city.rescuePoints.size(), 1u);  // only the direct child
    EXPECT_NEAR(city.rescuePoints[0].position.z, -7, 1e-4);
    // The wall inherits the Building layer and is turned a quarter: 2 wide in x, 4 in z. The trigger and the
    // Default-layer park do not count; the kiosk names its layer by number.
    ASSERT_EQ(city.buildings.size(), 2u);
    EXPECT_EQ(city.buildings[1].node, "Kiosk");
    // The block's centre (10, 10) plus and minus 1 in x and 2 in z. Without the quarter turn x
    // would run from 8 to 12 and z from 9 to 11.
    EXPECT_NEAR(city.buildings[0].min.x, 9, 1e-3);
    EXPECT_NEAR(city.buildings[0].max.x, 11, 1e-3);
    EXPECT_NEAR(city.buildings[0].min.z, 8, 1e-3);
    EXPECT_NEAR(city.buildings[0].max.z, 12, 1e-3);
    // The first point lies 0.1 inside the corner. The second is 0.2 beyond max.x = 11, so it
    // misses, until a margin of 0.3 moves that edge out to 11.3.
    EXPECT_NE(city.BuildingAt(10.9f, 11.9f), nullptr);
    EXPECT_EQ(city.BuildingAt(11.2f, 10), nullptr);
    EXPECT_NE(city.BuildingAt(11.2f, 10, 0.3f), nullptr);
}

// Builds a tiny resource root with known gaps and checks Top, which reaches them directly, through
// a material file and through a nested prefab.
TEST_F(CityLayoutTest, ReferenceCheckNamesEveryMissingFileANodeTreeNeeds) {
    namespace fs = std::filesystem;
    fs::path root = dataDir() / "assets";
    // Creates the root along with M. The write helper makes no directories, so a file in another
    // subfolder needs its folder created first.
    fs::create_directories(root / "M");
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before the check reads it.
    auto write = [&](const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; };
    write("M/Good.mesh.json", R"({"positions":[0,0,0,1,0,0,0,1,0],"indices":[0,1,2]})");
    write("M/Red.mat.json", R"({"texture": "T/Missing"})");
    write("Inner.json", R"({"name": "Inner", "components": [{"type": "AudioSource", "clip": "S/Missing"}]})");
    // Mixes valid and broken references: the mesh "box" has no file here and the inline colour is
    // not a path, yet neither may be reported. Both the "material" and the "materials" spelling
    // must be followed.
    write("Top.json", R"({"name": "Top", "components": [
        {"type": "MeshRenderer", "mesh": "M/Good", "materials": ["M/Red", {"color": [1,1,1,1]}]},
        {"type": "MeshRenderer", "mesh": "box", "material": "M/Red"},
        {"type": "MeshRenderer", "mesh": "M/Gone", "material": "M/NoSuch"}],
      "children": [{"prefab": "Inner"}, {"prefab": "Absent"}]})");
    engine::Resources::SetRoot(root);
    std::vector<std::string> problems;
    WorldContentChecks::CheckReferences("Top", problems);
    // Looks for a part of the text, so a problem may also say where it was found without breaking
    // the test.
    auto has = [&](const std::string& s) {
        for (auto& p : problems)
            if (p.find(s) != std::string::npos) return true;
        return false;
    };
    // Red.mat.json itself exists; the gap is one step further, in the texture it names.
    EXPECT_TRUE(has("missing texture T/Missing")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(has("missing mesh M/Gone"));
    EXPECT_TRUE(has("missing material M/NoSuch"));
    // Found only by following the child prefab Inner into its own file.
    EXPECT_TRUE(has("missing sound S/Missing"));
    EXPECT_TRUE(has("missing resource Absent.json"));
    // the shared material is reported once, however many renderers use it
    EXPECT_EQ(problems.size(), 5u) << ::testing::PrintToString(problems);
}

// The real city: everything where it belongs and every resource in place.
TEST_F(CityLayoutTest, TheCityPassesItsWorldAndResourceChecks) {
    // Both checks append to the same list, so one failing run prints the problems of both.
    std::vector<std::string> problems;
    WorldContentChecks::CheckWorld(problems);
    WorldContentChecks::CheckResources(problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(CityLayoutTest, TheCityHasStreetFurnitureOfEveryKindRescuePointsAndShowPositionsSpreadOverIt) {
    const CityLayout city = CityLayout::Load();
    std::map<std::string, int> kinds;
    // Cuts the last path segment, so ".../Bench/Bench_001" counts under ".../Bench". Items of one
    // kind must therefore share one parent node; a second parent would count as another kind.
    for (auto& i : city.impactItems) kinds[i.node.substr(0, i.node.rfind('/'))]++;
    EXPECT_GE(city.impactItems.size(), 150u);
    EXPECT_EQ(kinds.size(), 7u);
    // Seven kinds of 10 make only 70, so the total of 150 above is a separate demand.
    for (auto& [k, n] : kinds) EXPECT_GE(n, 10) << k;
    EXPECT_GE(city.showPositions.size(), 3u);
    // rescue points in every quarter of the city, so a stuck vehicle is never sent far
    int quarters[4] = {};
    // x > 0 adds 1 and z > 0 adds 2, so a point at (-50, 30) falls in quarter 2. A coordinate of
    // exactly 0 counts with the negative side.
    for (auto& r : city.rescuePoints) quarters[(r.position.x > 0) + 2 * (r.position.z > 0)]++;
    for (int q : quarters) EXPECT_GE(q, 4);
    EXPECT_GT(city.buildings.size(), 150u);
    // the hospital's forecourt at the endless start stays clear
    EXPECT_EQ(city.BuildingAt(-115, 253, 2), nullptr);
    EXPECT_EQ(city.BuildingAt(-95, 250, 2), nullptr);
}
