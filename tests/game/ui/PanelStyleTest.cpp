// PanelStyleTest.cpp -- every panel the generators write closes with the same drawn cross, and every window and
// story box is opaque, so one opened over another screen never shows the words beneath it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {
// Calls `visit` with every node of every panel file in the interface folders and the node's path.
void ForEachPanelNode(const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
    for (const char* dir : {"UIDialog", "UIComponet"})
        for (const auto& e : fs::directory_iterator(fs::path(RD_SOURCE_DIR) / "assets" / dir)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const nlohmann::json root = nlohmann::json::parse(in);
            std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& n,
                                                                                     const std::string& path) {
                visit(n, path);
                if (n.contains("children"))
                    for (const auto& c : n["children"]) walk(c, path + "/" + c.value("name", ""));
            };
            walk(root, e.path().filename().string() + ":" + root.value("name", ""));
        }
}

const nlohmann::json* Component(const nlohmann::json& n, const char* type) {
    if (n.contains("components"))
        for (const auto& c : n["components"])
            if (c.value("type", "") == type) return &c;
    return nullptr;
}
}  // namespace

TEST(PanelStyleTest, EveryCloseButtonDrawsTheCrossGlyph) {
    int closes = 0;
    ForEachPanelNode([&](const nlohmann::json& n, const std::string& path) {
        if (n.value("name", "") != "BtnClose") return;
        ++closes;
        const nlohmann::json* caption = nullptr;
        if (n.contains("children"))
            for (const auto& c : n["children"])
                if (const nlohmann::json* t = Component(c, "Text")) caption = t;
        ASSERT_NE(caption, nullptr) << path;
        EXPECT_EQ(caption->value("font", ""), "FontAwesome") << path << " says \"" << caption->value("text", "") << "\"";
        EXPECT_EQ(caption->value("text", ""), "\xef\x80\x8d") << path;  // U+F00D, the cross
    });
    EXPECT_GT(closes, 10);
}

TEST(PanelStyleTest, EveryWindowAndStoryBoxIsOpaque) {
    int windows = 0;
    ForEachPanelNode([&](const nlohmann::json& n, const std::string& path) {
        const std::string name = n.value("name", "");
        if (name != "Window" && name != "DialogBox") return;
        const nlohmann::json* image = Component(n, "Image");
        if (!image) return;
        ++windows;
        EXPECT_EQ(image->at("color").at(3).get<float>(), 1.0f) << path;
    });
    EXPECT_GT(windows, 10);
}
