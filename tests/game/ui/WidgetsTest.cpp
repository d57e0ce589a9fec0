// WidgetsTest.cpp -- flashers, fill easing, the width bar, presets, stored layouts, the multi-image button, gradient,
// the pressed look of held widgets.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/ui/FillAmountLerpImg.h"
#include "game/ui/FilledHorizontalImgBar.h"
#include "game/ui/FlashTxt.h"
#include "game/ui/Gradient.h"
#include "game/ui/MultiImageButton.h"
#include "game/ui/PointerHandleEvent.h"
#include "game/ui/RectTransformSetting.h"
#include "game/ui/UITools.h"
#include "tests/TestWorld.h"

namespace {
using engine::Color;

// Gives each test a fresh canvas node to hang widgets on. Widgets that are plain objects, such as
// the flasher and the fill easing, get their Update by hand after each Step, while components are
// driven by Step itself.
class WidgetsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        canvas = engine::Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // Without a parent the widget goes under the canvas. The 200 by 50 size matters to the
    // callers: the width bar test expects its height of 50 to survive.
    engine::Node* Widget(const char* name, engine::Node* parent = nullptr) {
        engine::Node* n = engine::Node::Create(name, parent ? parent : canvas);
        n->AddComponent<engine::RectTransform>()->sizeDelta = {200, 50};
        return n;
    }
    engine::Node* canvas = nullptr;
};

// Each channel, alpha included, must be within eps. The gradient test passes a wider eps because
// its colours are read back from packed vertices.
bool near(const Color& a, const Color& b, float eps = 1e-3f) {
    return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps && std::fabs(a.a - b.a) < eps;
}
}  // namespace

TEST_F(WidgetsTest, FlasherReachesTheFlashColourEachHalfCycleAndClosesAtOnce) {
    auto* txt = Widget("Txt")->AddComponent<engine::Text>();
    const Color rest{1, 1, 1, 1}, flash{1, 0, 0, 1};
    FlashTxt f(txt, rest, flash, 0.5f);
    f.OpenFlash();
    // Update follows Step so that the flasher sees the time of the new frame.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            f.Update();
        }
    };
    // Fifteen frames are half of the 0.5 second half cycle and the next fifteen complete it, so
    // the colour is first between the two and then at the flash colour.
    run(15);
    EXPECT_FALSE(near(txt->color, flash));
    run(15);
    EXPECT_TRUE(near(txt->color, flash));
    // Having reached the flash colour, the flasher has turned round and is heading back to the
    // rest colour.
    EXPECT_EQ(f.dirFlag, -1);
    f.OpenFlash();  // already flashing: nothing changes
    EXPECT_TRUE(near(txt->color, flash));
    run(30);
    EXPECT_TRUE(near(txt->color, rest));
    // Ten frames into the next rise the colour is part-way, so the check right after CloseFlash
    // shows a jump to rest, with no Update needed.
    run(10);
    f.CloseFlash();
    EXPECT_TRUE(near(txt->color, rest));
    // Further updates on a closed flasher must not start it again.
    run(10);
    EXPECT_TRUE(near(txt->color, rest));
}

TEST_F(WidgetsTest, FillEasingWaitsHalfASecondWhenAsked) {
    auto* img = Widget("Img")->AddComponent<engine::Image>();
    img->SetFillAmount(0);
    FillAmountLerpImg lerp(img, 0.5f, true);
    lerp.OpenLerp(1);
    // Twenty-nine frames stop one short of the half second, so the fill must still be exactly 0.
    for (int i = 0; i < 29; ++i) {
        Step();
        lerp.Update();
    }
    EXPECT_EQ(img->fillAmount(), 0);
    // Forty more make 69 in all, enough for the wait and the easing to finish at the target.
    for (int i = 0; i < 40; ++i) {
        Step();
        lerp.Update();
    }
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST_F(WidgetsTest, WidthBarClampsItsFill) {
    auto* img = Widget("Bar")->AddComponent<engine::Image>();
    FilledHorizontalImgBar bar(img, 200);
    struct Case {
        float per, width;
    };
    // With a full width of 200, 1.5 is held to 1 and gives 200, -1 is held to 0 and gives 0, and
    // 0.25 gives 0.25 * 200 = 50.
    for (Case c : {Case{1.5f, 200}, Case{-1, 0}, Case{0.25f, 50}}) {
        bar.SetFillAmount(c.per);
        EXPECT_FLOAT_EQ(bar.RectTransform()->rect().width, c.width) << c.per;
        EXPECT_FLOAT_EQ(bar.RectTransform()->rect().height, 50);
    }
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);
}

TEST_F(WidgetsTest, AnchorPresetsRoundTripAndUnknownPairsReadAsMiddleCenter) {
    auto* rt = Widget("R")->GetComponent<engine::RectTransform>();
    for (int i = 0; i <= 16; ++i) {
        auto p = static_cast<AnchorPresets>(i);
        // Left out because setting this preset does not touch the anchors, so reading them back
        // would give the preset of the pass before.
        if (p == AnchorPresets::BottomStretch) continue;
        UITools::SetAnchor(*rt, p, 3, 4);
        EXPECT_EQ(UITools::GetAnchorPresets(*rt), p) << i;
        EXPECT_EQ(rt->anchoredPosition, (engine::Vec2{3, 4}));
    }
    // These anchors match no preset, which makes the reader fall back to MiddleCenter.
    rt->anchorMin = {0.3f, 0.3f};
    rt->anchorMax = {0.7f, 0.7f};
    EXPECT_EQ(UITools::GetAnchorPresets(*rt), AnchorPresets::MiddleCenter);
    UITools::SetAnchor(*rt, AnchorPresets::BottomStretch, 1, 2);  // keeps the anchors
    EXPECT_EQ(rt->anchorMin, (engine::Vec2{0.3f, 0.3f}));
    UITools::SetPivot(*rt, PivotPresets::TopRight);
    EXPECT_EQ(UITools::GetPivotPresets(*rt), PivotPresets::TopRight);
    EXPECT_EQ(UITools::SetTxtColor("#FF0000FF", "12"), "<color=#FF0000FF>12</color>");
}

TEST_F(WidgetsTest, StoredLayoutsApplyByIndexAndAnIndexPastTheListChangesNothing) {
    engine::Node* n = Widget("R");
    auto* rt = n->GetComponent<engine::RectTransform>();
    auto* setting = n->AddComponent<RectTransformSetting>();
    // Each pass stores the current layout as a new entry: x 10 with width 20, x 20 with width 40,
    // x 30 with width 60.
    for (float x : {10.0f, 20.0f, 30.0f}) {
        rt->anchoredPosition = {x, 0};
        rt->sizeDelta = {x * 2, 40};
        setting->RecordRectTransformData();
    }
    // The default description ends in the entry's zero-based index, so the third entry is 2.
    EXPECT_EQ(setting->RectTransformDatas[2].DataDes, "Setting2");
    // Only indices 0 to 2 exist. The widget keeps the last layout it was given, with x at 30.
    setting->LoadtSettingData(5);
    EXPECT_EQ(rt->anchoredPosition.x, 30);
    setting->LoadtSettingData(0);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 10);
    EXPECT_FLOAT_EQ(rt->rect().width, 20);

    // Capture starts only now, so the count of one below covers just the node without a
    // RectTransform, which stores nothing and logs a single message.
    auto& log = CaptureLog();
    engine::Node* bare = engine::Node::Create("Bare");
    bare->AddComponent<RectTransformSetting>()->RecordRectTransformData();
    EXPECT_EQ(bare->GetComponent<RectTransformSetting>()->RectTransformDatas.size(), 0u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("不存在RectTransform组件！"), std::string::npos);
}

TEST_F(WidgetsTest, DisabledMultiImageButtonTintsEveryImageWithTheDisabledColour) {
    engine::Node* n = Widget("Btn");
    n->AddComponent<engine::Image>();
    auto* icon = Widget("Icon", n)->AddComponent<engine::Image>();
    auto* label = Widget("Label", n)->AddComponent<engine::Text>();
    auto* btn = n->AddComponent<MultiImageButton>();
    // With no fade the tint reaches its final colour within the single Step after the change.
    btn->colors.fadeDuration = 0;
    Step();
    btn->SetInteractable(false);
    Step();
    // The button's own image, a child image and a child text are all expected to follow the state,
    // not just one target graphic.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(n->GetComponent<engine::Image>()), static_cast<engine::Graphic*>(icon),
                               static_cast<engine::Graphic*>(label)})
        EXPECT_TRUE(near(g->tint(), btn->colors.disabledColor));
}

TEST_F(WidgetsTest, GradientRampsFromBottomToTop) {
    engine::Node* n = Widget("G");
    auto* img = n->AddComponent<engine::Image>();
    auto* grad = n->AddComponent<Gradient>();
    grad->topColor = {1, 0, 0, 1};
    grad->bottomColor = {0, 0, 1, 1};
    engine::UiDrawList list;
    engine::UiGeometry geo(list);
    img->Populate(geo, {0, 0, 100, 100});
    // The range is given as first vertex and one past the last, and the colours are rewritten in
    // place.
    grad->ModifyMesh(list.vertices.data(), list.vertices.data() + list.vertices.size());
    ASSERT_EQ(list.vertices.size(), 4u);
    for (auto& v : list.vertices) {
        // The quad has vertices only at y 0 and y 100, so each one must carry a pure end colour;
        // the blend between them is left to interpolation.
        Color want = v.y == 0 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
        EXPECT_TRUE(near(engine::UnpackColor(v.rgba), want, 0.01f)) << v.y;
    }
}

TEST_F(WidgetsTest, HeldWidgetLooksPressedUntilReleasedOrHidden) {
    engine::Node* pedal = Widget("BtnGas");
    auto* img = pedal->AddComponent<engine::Image>();
    auto* held = pedal->AddComponent<PointerHandleEvent>();
    int downs = 0;
    held->OnDown.Add(this, [&](const engine::PointerEventData&) { ++downs; });
    const Color pressed(PointerHandleEvent::PRESSED_SHADE, PointerHandleEvent::PRESSED_SHADE, PointerHandleEvent::PRESSED_SHADE, 1);
    // The handlers are called directly with a default event, so no touch or hit test takes part.
    held->OnPointerDown({});
    EXPECT_EQ(downs, 1);
    // The tint needs a few frames to settle; ten are enough in either direction.
    Step(10);
    EXPECT_TRUE(near(img->tint(), pressed));
    held->OnPointerUp({});
    Step(10);
    EXPECT_TRUE(near(img->tint(), Color::white()));
    // Hidden while held (the screen leaves), it comes back unpressed.
    held->OnPointerDown({});
    Step(10);
    // No pointer-up arrives here, so deactivation itself has to clear the held state.
    pedal->SetActive(false);
    pedal->SetActive(true);
    Step(10);
    EXPECT_TRUE(near(img->tint(), Color::white()));
    EXPECT_FALSE(held->IsPressed());
}
