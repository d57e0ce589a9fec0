// UIControlLayoutTest.cpp -- the stored layouts move the three groups under their points and set the gear marks.
#include "engine/assets/Prefab.h"
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "game/controls/UIControlLayoutLeft.h"
#include "game/controls/UIControlLayoutRight.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
class UIControlLayoutTest : public TestWorld {};

// The brake starts off centre and at double size so that the reset done by the layout can be seen.
// The component's references are given as node paths below the panel, and the six marks have no
// scale of their own.
const char* kPanel = R"({"name": "ControlDialog", "children": [
    {"name": "BtnBrake", "position": [300, 10, 0], "scale": [2, 2, 1]}, {"name": "GearSelect"}, {"name": "GearInfo"},
    {"name": "Left", "children": [{"name": "BrakePoint"}, {"name": "GearPoint"}, {"name": "InfoPoint"}]},
    {"name": "Marks", "children": [{"name": "SP"}, {"name": "SD"}, {"name": "SR"}, {"name": "IP"}, {"name": "ID"}, {"name": "IR"}]}],
  "components": [{"type": "UIControlLayoutLeft", "BtnBrakeRoot": "BtnBrake", "BtnBrakePoint": "Left/BrakePoint",
    "GearSelectRoot": "GearSelect", "GearSelectPoint": "Left/GearPoint", "GearInfoRoot": "GearInfo",
    "GearInfoPoint": "Left/InfoPoint", "SelectGearP": "Marks/SP", "SelectGearD": "Marks/SD", "SelectGearR": "Marks/SR",
    "InfoGearP": "Marks/IP", "InfoGearD": "Marks/ID", "InfoGearR": "Marks/IR"}]})";
}  // namespace

TEST_F(UIControlLayoutTest, LeftLayoutMovesTheGroupsAndMirrorsTheMarks) {
    Node* panel = InstantiateJson(nlohmann::json::parse(kPanel), nullptr, "test panel");
    panel->GetComponent<UIControlLayoutLeft>()->SetLayout();
    // Finding the brake under its point proves that it was given a new parent. Its local position
    // (300, 10, 0) and scale (2, 2, 1) must have been reset as well, or it would sit beside the
    // point at twice the size.
    Node* brake = panel->Find("Left/BrakePoint/BtnBrake");
    ASSERT_NE(brake, nullptr);
    EXPECT_EQ(brake->localPosition(), Vec3::zero());
    EXPECT_EQ(brake->localScale(), Vec3::one());
    EXPECT_NE(panel->Find("Left/GearPoint/GearSelect"), nullptr);
    EXPECT_NE(panel->Find("Left/InfoPoint/GearInfo"), nullptr);
    // A scale of -1 in x mirrors a mark without changing its size.
    for (const char* m : {"Marks/SP", "Marks/SD", "Marks/SR", "Marks/IP", "Marks/ID", "Marks/IR"})
        EXPECT_EQ(panel->Find(m)->localScale(), Vec3(-1, 1, 1)) << m;
    // The right layout on the same nodes puts the marks back.
    auto* right = panel->AddComponent<UIControlLayoutRight>();
    // Only this mark is handed to the right layout, so only it is checked. The left layout has
    // just set it to -1 in x, so reading one afterwards shows that the right layout writes the
    // scale itself.
    right->SelectGearP = panel->Find("Marks/SP");
    right->SetLayout();
    EXPECT_EQ(panel->Find("Marks/SP")->localScale(), Vec3::one());
}
