// DriveScriptTest.cpp -- plays tests/e2e/drive.txt in the real game, headless, and checks its dump lines: the
// ambulance speeds up in D, the speed read-out matches it, it wears a little, brakes to a stop, and the
// rescue puts it on the nearest rescue point with the cool-down counting from 01:00.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/PlayScript.h"

namespace {
std::vector<nlohmann::json> PlayScript(const std::string& script) {
    const auto data = std::filesystem::temp_directory_path() / ("rd-drive-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    auto dumps = ::PlayScript(data, script);
    std::filesystem::remove_all(data);
    return dumps;
}

// The city's rescue points, read from the scene file.
std::vector<std::vector<float>> RescuePoints() {
    std::ifstream in(RD_SOURCE_DIR "/assets/Scenes/City.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::vector<float>> points;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
        if (n.value("name", "") == "RescuePosFather")
            for (auto& c : n["children"]) points.push_back(c["position"].get<std::vector<float>>());
        if (n.contains("children"))
            for (auto& c : n["children"]) walk(c);
    };
    for (auto& r : scene["roots"]) walk(r);
    return points;
}

float Flat(const std::vector<float>& a, const std::vector<float>& b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }
}  // namespace

TEST(DriveScriptTest, DrivesBrakesAndIsRescued) {
    auto d = PlayScript(RD_SOURCE_DIR "/tests/e2e/drive.txt");
    ASSERT_GE(d.size(), 9u);
    EXPECT_EQ(d[0]["dialogs"], nlohmann::json::array({"StartDialog"}));
    EXPECT_EQ(d[1]["dialogs"], nlohmann::json::array({"ControlDialog"}));
    EXPECT_EQ(d[1]["belt"], false);

    // Six seconds of gas in D.
    const auto& driving = d[2];
    const float kmh = driving["speed"].get<float>() * 3.6f;
    EXPECT_EQ(driving["gear"], "D");
    EXPECT_EQ(driving["belt"], true);
    EXPECT_GT(kmh, 25);
    EXPECT_NEAR(std::stof(driving["hudSpeed"].get<std::string>()), kmh, 1.5f);  // shown one frame earlier at most
    const float durability = driving["durability"];
    EXPECT_LT(durability, 100);
    EXPECT_GT(durability, 90);

    // Braking brings it to a stop.
    const auto& stopped = d[3];
    EXPECT_LT(std::fabs(stopped["speed"].get<float>()), 0.3f);
    EXPECT_EQ(stopped["hudSpeed"], "0");

    // The rescue: on the nearest rescue point, in P, the label counting down from 01:00.
    const auto& rescued = d[4];
    auto from = stopped["vehiclePos"].get<std::vector<float>>();
    auto at = rescued["vehiclePos"].get<std::vector<float>>();
    std::vector<float> nearest;
    float best = std::numeric_limits<float>::max();
    for (auto& p : RescuePoints())
        if (Flat(p, from) < best) best = Flat(p, from), nearest = p;
    ASSERT_FALSE(nearest.empty());
    EXPECT_LT(Flat(at, nearest), 0.1f);
    EXPECT_EQ(rescued["gear"], "P");
    EXPECT_EQ(rescued["rescueLabel"], "01:00");
    EXPECT_GT(rescued["rescueWait"].get<float>(), 59.5f);
    EXPECT_EQ(d[5]["rescueLabel"], "00:59");

    // Stepping the minimap through its three modes.
    EXPECT_EQ(d[6]["miniMapMode"], "LookDownFollow2D");
    EXPECT_EQ(d[7]["miniMapMode"], "LookDown2D");
    EXPECT_EQ(d[8]["miniMapMode"], "Follow3D");
}
