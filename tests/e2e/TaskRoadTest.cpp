// TaskRoadTest.cpp -- the first task played in the real game, headless, then the game started again on the same
// data: the settlement's figures agree with the mission, and the save kept the record, the pay and the unlock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/PlayScript.h"

TEST(TaskRoadTest, FirstTaskSettlesAndTheSaveReadsBackAfterARestart) {
    const auto data = std::filesystem::temp_directory_path() / ("rd-task-road-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    auto road = PlayScript(data, RD_SOURCE_DIR "/tests/e2e/task1001_road.txt");
    ASSERT_EQ(road.size(), 5u);
    const nlohmann::json& settled = road[3];
    ASSERT_TRUE(settled["settle"].is_object()) << settled.dump();
    // The whole seconds the mission used, as the mission reckons them, are what the save keeps.
    const int record = settled["mission"]["record"].get<int>();
    EXPECT_GT(record, 0);
    EXPECT_EQ(settled["mission"]["state"], "Finish");
    EXPECT_EQ(settled["money"], 100);

    const auto again = std::filesystem::path(::testing::TempDir()) / "rd-task-road-again.txt";
    std::ofstream(again) << "wait 4\ntap StartDialog/BtnStart\nwait 3\ntap ControlDialog/BtnMenu\nwait 1\n"
                            "tap MainMenuDialog/TaskPanel/TaskItemSrollRect/Viewport/Content/Task1001/TackSpot/TackBottom/BtnEnterTask\n"
                            "wait 1\ndump\n";
    auto after = PlayScript(data, again.string());
    std::filesystem::remove_all(data);
    ASSERT_EQ(after.size(), 1u);
    const nlohmann::json& menu = after[0];
    EXPECT_EQ(menu["money"], 100);
    EXPECT_EQ(menu["taskList"][0], (nlohmann::json{{"id", 1001}, {"state", "Finish"}, {"arc", "1/3"}}));
    EXPECT_EQ(menu["taskList"][1], (nlohmann::json{{"id", 1002}, {"state", "UnlockNoEnter"}, {"arc", "0/3"}}));
    EXPECT_EQ(menu["taskList"][2]["state"], "Lock");
    // The task info shows the kept best time in minutes and seconds.
    const std::string shown = menu["taskInfo"]["record"];
    EXPECT_NE(shown.find(std::to_string(record / 60)), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::to_string(record % 60)), std::string::npos) << shown;
}
