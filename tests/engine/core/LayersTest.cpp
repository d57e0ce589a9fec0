// LayersTest.cpp -- the engine knows "Default"; every other layer name is one the game gave it at start-up.
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Layers.h"
#include "game/core/GameLayers.h"

using namespace engine;

// Resolves a table of names, where an unknown, empty or wrongly cased one gives -1, then checks
// that bad registrations throw. The game's names must already be registered when these tests run,
// as nothing here does it.
TEST(LayersTest, NamesResolveToTheGamesLayersAndNothingElse) {
    struct Case {
        const char* name;
        int layer;
    } cases[] = {
        {"Default", Layers::Default},      {"UI", GameLayers::UI},
        {"DriveVehicle", GameLayers::DriveVehicle}, {"ExhibitionVehicle", GameLayers::ExhibitionVehicle},
        {"MiniMap", GameLayers::MiniMap},  {"Building", GameLayers::Building},
        {"Ground", GameLayers::Ground},    {"Sky", -1},
        {"", -1},                          {"drivevehicle", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << '"' << c.name << '"';
}

TEST(LayersTest, NamingALayerOutsideTheMaskOrWithoutANameIsRefused) {
    // Count itself is refused, so the valid layers end at Count - 1.
    EXPECT_THROW(Layers::SetName(Layers::Count, "Past"), Error);
    EXPECT_THROW(Layers::SetName(-1, "Before"), Error);
    EXPECT_THROW(Layers::SetName(20, ""), Error);
    // The refused call left nothing behind: its name is still unknown.
    EXPECT_EQ(Layers::NameToLayer("Past"), -1);
}
