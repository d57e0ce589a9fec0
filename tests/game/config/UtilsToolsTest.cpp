// UtilsToolsTest.cpp -- the small shared helpers: layers with excluded children, colour markup, pausing.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/config/UtilsTools.h"
#include "tests/TestWorld.h"

// Tries the scene and text helpers on a small node tree and on the global time scale, with no
// tables written.
class UtilsToolsTest : public TestWorld {};

TEST_F(UtilsToolsTest, SetLayerSkipsExcludedDirectChildrenWithTheirSubtrees) {
    engine::Node* root = engine::Node::Create("Vehicle");
    engine::Node* body = engine::Node::Create("Body", root);
    engine::Node* wheel = engine::Node::Create("Wheel", body);
    engine::Node* icon = engine::Node::Create("MapIcon", root);
    engine::Node* iconChild = engine::Node::Create("Sprite", icon);
    // Layer 10 differs from the 8 set below, so a node that was skipped can be told from one that
    // was changed.
    icon->SetLayer(10);
    iconChild->SetLayer(10);
    UtilsTools::SetLayer(root, 8, {icon, wheel});  // wheel is not a direct child: its exclusion does not apply
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(body->layer(), 8);
    EXPECT_EQ(wheel->layer(), 8);
    EXPECT_EQ(icon->layer(), 10);
    EXPECT_EQ(iconChild->layer(), 10);
    // The climb passes Body and ends at the topmost node, not at the direct parent.
    EXPECT_EQ(UtilsTools::FindRootParentTransform(wheel), root);
}

TEST_F(UtilsToolsTest, ColourMarkupAndPause) {
    EXPECT_EQ(UtilsTools::SetTxtColor("#FF8800FF", "3"), "<color=#FF8800FF>3</color>");
    UtilsTools::PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    UtilsTools::ResumeGame();
    // Resuming must bring back normal speed; a scale left at 0 would keep game time frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}
