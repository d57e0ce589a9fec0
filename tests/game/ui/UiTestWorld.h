// UiTestWorld.h -- a headless world whose asset root is a temporary folder with the UI's own resources.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/TestWorld.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

class UiTestWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        root_ = dataDir().parent_path() / (dataDir().filename().string() + "-assets");
        std::filesystem::create_directories(root_ / "UIDialog");
        for (const char* f : {"UICanvas.json", "UICamera.json", "EventSystem.json"})
            std::filesystem::copy_file(std::filesystem::path(RD_SOURCE_DIR) / "assets/UIDialog" / f, root_ / "UIDialog" / f);
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        TestWorld::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        engine::Resources::SetRoot(RD_SOURCE_DIR "/assets");
    }
    // Writes "<path>.json" under the temporary asset root.
    void WriteAsset(const std::string& path, const std::string& json) {
        auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // A finger down on the widget's centre this frame, up the next.
    void Tap(engine::Node* widget) {
        engine::Vec2 c = widget->GetComponent<engine::RectTransform>()->ScreenCenter();
        engine::Input::FeedTouchDown(0, c);
        Step();
        engine::Input::FeedTouchUp(0, c);
        Step();
    }

private:
    std::filesystem::path root_;
};
