// UiLayoutTest.cpp -- rect layout under a scaled canvas, raycasts through groups and masks, and the geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRenderer.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Checks where UI rects land on the screen, which node a point hits, and what vertices and covers
// the drawing code emits. Layout and raycast tests build nodes under a scaled canvas and query
// them directly, often with no Step in between, so a changed transform or flag has to count at
// once. The geometry tests skip the canvas and call Populate or AddQuad with a local rect and a
// list of their own. The screen size is static state shared by all tests, so the fixture sets it
// before and after each one. At 1280 by 720 one layout unit is one pixel and the canvas centre is
// (640, 360), which most expected numbers rely on.
class UiLayoutTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Screen::SetSize(1280, 720);
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        // A test may leave the window at another size, and the next fixture to run, perhaps in
        // another file, would inherit it.
        Screen::SetSize(1280, 720);
        TestWorld::TearDown();
    }
    Node* Box(const char* name, Node* parent, Vec2 size, Vec2 pos = {0, 0}) {
        Node* n = Node::Create(name, parent ? parent : canvas);
        auto* rt = n->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        n->AddComponent<Image>();
        return n;
    }
    static Vec2 centre(Node* n) { return n->GetComponent<RectTransform>()->ScreenCenter(); }
    Node* canvas = nullptr;
};
}  // namespace

TEST_F(UiLayoutTest, AnchorsPivotAndTheCanvasScaleTheReferenceLayoutToTheScreen) {
    Node* corner = Box("Corner", nullptr, {100, 50}, {10, -10});
    auto* rt = corner->GetComponent<RectTransform>();
    // Anchor and pivot both at the top right, so the offset moves that corner: (1280, 720) plus
    // (10, -10) is (1290, 710), and the left edge is 100 further left at 1190.
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    // With stretched anchors sizeDelta is added to the anchored span, so -40 gives 1280 - 40 =
    // 1240.
    Node* stretch = Box("Stretch", nullptr, {-40, -40});
    stretch->GetComponent<RectTransform>()->anchorMin = {0, 0};
    stretch->GetComponent<RectTransform>()->anchorMax = {1, 1};
    Vec2 c[4];
    rt->GetScreenCorners(c);
    EXPECT_NEAR(c[2].x, 1290, 1e-3);  // top-right corner sits at the canvas corner plus the offset
    EXPECT_NEAR(c[2].y, 710, 1e-3);
    EXPECT_NEAR(c[0].x, 1190, 1e-3);
    EXPECT_FLOAT_EQ(stretch->GetComponent<RectTransform>()->rect().width, 1240);

    // A window twice as large shows the same layout twice as large.
    Screen::SetSize(2560, 1440);
    rt->GetScreenCorners(c);
    EXPECT_NEAR(c[2].x, 2580, 1e-2);
    // The bottom edge was 60 below the screen's top (10 of offset and 50 of height); at double
    // scale that is 120.
    EXPECT_NEAR(c[0].y, 1440 - 120, 1e-2);
    // rect() is in layout units, so it keeps its width while the screen corners double.
    EXPECT_FLOAT_EQ(stretch->GetComponent<RectTransform>()->rect().width, 1240);

    // Scale and rotation apply about the pivot.
    Node* spun = Box("Spun", nullptr, {100, 20});
    spun->SetLocalEulerAngles({0, 0, 90});
    spun->SetLocalScale({2, 1, 1});
    Screen::SetSize(1280, 720);
    // Scale comes before rotation: the corner (-50, -10) becomes (-100, -10), a quarter turn takes
    // it to (10, -100), and from the centre (640, 360) that is (650, 260). The other order would
    // give (660, 310).
    spun->GetComponent<RectTransform>()->GetScreenCorners(c);
    EXPECT_NEAR(c[0].x, 650, 1e-2);  // bottom-left of the rect turned a quarter anticlockwise
    EXPECT_NEAR(c[0].y, 260, 1e-2);
}

TEST_F(UiLayoutTest, RaycastFindsTheTopmostTargetAndSkipsBlockedMaskedAndNonTargets) {
    Node* back = Box("Back", nullptr, {400, 400});
    Node* front = Box("Front", nullptr, {100, 100});
    EXPECT_EQ(EventSystem::RaycastTop(centre(front)), front);
    // Back spans x from 440 to 840 and Front from 590 to 690, so 790 is over Back alone.
    EXPECT_EQ(EventSystem::RaycastTop({640 + 150, 360}), back);
    EXPECT_EQ(EventSystem::RaycastTop({10, 10}), nullptr);

    front->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::RaycastTop(centre(front)), back);
    front->GetComponent<Image>()->raycastTarget = true;
    front->SetAsFirstSibling();  // drawn first, so below
    EXPECT_EQ(EventSystem::RaycastTop(centre(front)), back);

    auto* group = back->AddComponent<CanvasGroup>();
    // Front is a sibling of Back and not under this group, so the ray passes through Back and
    // reaches Front below it.
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::RaycastTop(centre(front)), front);
    group->blocksRaycasts = true;

    // A child outside its mask cannot be hit there; inside it can.
    back->AddComponent<RectMask2D>();
    Node* child = Box("Child", back, {100, 100}, {250, 0});
    // The child spans x from 840 to 940, so 910 is inside its rect but past the mask's right edge
    // at 840. Moved to 150 it spans 740 to 840, and 790 is inside both.
    EXPECT_NE(EventSystem::RaycastTop({640 + 270, 360}), child);
    child->GetComponent<RectTransform>()->anchoredPosition = {150, 0};
    EXPECT_EQ(EventSystem::RaycastTop({640 + 150, 360}), child);

    // A later canvas with a higher order is on top of everything here.
    Node* over = Node::Create("Over");
    over->AddComponent<Canvas>()->sortingOrder = 5;
    Node* cover = Box("Cover", over, {2000, 2000});
    EXPECT_EQ(EventSystem::RaycastTop(centre(child)), cover);
    // Over was created last, yet a lower order puts it underneath: sortingOrder outranks creation
    // order.
    over->GetComponent<Canvas>()->sortingOrder = -5;
    EXPECT_EQ(EventSystem::RaycastTop(centre(child)), child);
}

// The walks keep each node's UI components between frames: a component joining or leaving a node that was
// already walked must count from the next walk on.
TEST_F(UiLayoutTest, HitTestsAndInteractabilityFollowComponentsJoiningAndLeavingAWalkedNode) {
    Node* back = Box("Back", nullptr, {400, 400});
    Node* front = Box("Front", back, {100, 100});
    auto* button = front->AddComponent<Button>();
    // Lets a frame walk the nodes first, so the changes below meet components that were already
    // gathered.
    Step();
    ASSERT_EQ(EventSystem::RaycastTop(centre(front)), front);
    ASSERT_TRUE(button->IsInteractable());

    Destroy(front->GetComponent<Image>());
    Step();
    EXPECT_EQ(EventSystem::RaycastTop(centre(front)), back);
    // Checked without a Step, so the new Image has to count on the very next raycast.
    front->AddComponent<Image>();
    EXPECT_EQ(EventSystem::RaycastTop(centre(front)), front);

    // The group sits on the parent and reaches down: neither Back nor Front can be hit, and the
    // button stops being interactable although its own flag is untouched.
    auto* group = back->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    EXPECT_EQ(EventSystem::RaycastTop(centre(front)), nullptr);
    EXPECT_FALSE(button->IsInteractable());
    Destroy(group);
    Step();
    EXPECT_EQ(EventSystem::RaycastTop(centre(front)), front);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(UiLayoutTest, DrawListFollowsChildOrderAndSkipsTransparentGroups) {
    Node* a = Box("A", nullptr, {10, 10});
    Node* b = Box("B", nullptr, {10, 10});
    a->GetComponent<Image>()->color = {1, 0, 0, 1};
    b->GetComponent<Image>()->color = {0, 0, 1, 1};
    UiDrawList list;
    UiRenderer::Build(list);
    // Each plain image is one quad of four vertices, so 0 to 3 belong to A and 4 to 7 to B.
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].rgba, PackColor({1, 0, 0, 1}));
    EXPECT_EQ(list.vertices[4].rgba, PackColor({0, 0, 1, 1}));
    a->SetAsLastSibling();
    auto* g = a->AddComponent<CanvasGroup>();
    g->alpha = 0.5f;
    UiRenderer::Build(list);
    // A is now drawn second, so its vertices start at 4. The group's alpha multiplies the colour's
    // own: 1 times 0.5.
    EXPECT_EQ(list.vertices[4].rgba, PackColor({1, 0, 0, 0.5f}));
    g->alpha = 0;
    UiRenderer::Build(list);
    // Only B's quad remains: a group at alpha 0 emits nothing, and Build replaces the previous
    // contents of the list instead of adding to them.
    EXPECT_EQ(list.vertices.size(), 4u);
    // Warm, a rebuild does not grow the buffers.
    size_t cap = list.vertices.capacity();
    UiRenderer::Build(list);
    EXPECT_EQ(list.vertices.capacity(), cap);
}

TEST_F(UiLayoutTest, FilledImagesCoverTheirShareOfTheRect) {
    // Sums signed triangle areas, so triangles wound in opposite directions would cancel out and
    // the total would fall short of the expected share.
    auto area = [](const UiDrawList& l) {
        double sum = 0;
        for (size_t i = 0; i < l.indices.size(); i += 3) {
            const UiVertex& p = l.vertices[l.indices[i]];
            const UiVertex& q = l.vertices[l.indices[i + 1]];
            const UiVertex& r = l.vertices[l.indices[i + 2]];
            sum += 0.5 * ((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
        }
        return sum;
    };
    Node* n = Box("Fill", nullptr, {200, 100});
    auto* img = n->GetComponent<Image>();
    img->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        float amount;
        double area;
    };
    // The whole rect is 20000. The radial angle is measured in the rect's own proportions: an
    // eighth of a turn from the bottom reaches the corner, a triangle of 100 by 50 / 2 = 2500. A
    // true 45 degrees in this wide rect would cover only 1250.
    for (Case c : {Case{Image::FillMethod::Horizontal, 0.25f, 5000}, Case{Image::FillMethod::Horizontal, 0, 0},
                   Case{Image::FillMethod::Radial360, 0.5f, 10000}, Case{Image::FillMethod::Radial360, 0.125f, 2500},
                   Case{Image::FillMethod::Radial360, 0.875f, 17500}}) {
        img->fillMethod = c.method;
        img->SetFillAmount(c.amount);
        // A new list for each case, so the area counts only that fill.
        UiDrawList l;
        UiGeometry geo(l);
        img->Populate(geo, {0, 0, 200, 100});
        // Clockwise fills keep one winding: all areas come out with the same sign.
        EXPECT_NEAR(std::fabs(area(l)), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
    }
    // Radial from the bottom, clockwise: an eighth of the turn is the bottom-left sliver, left of centre.
    img->fillMethod = Image::FillMethod::Radial360;
    img->SetFillAmount(0.125f);
    UiDrawList l;
    UiGeometry geo(l);
    img->Populate(geo, {0, 0, 200, 100});
    // The rect's centre is at x = 100, so a fill that ran anticlockwise would put vertices to the
    // right of it and fail.
    for (auto& v : l.vertices) EXPECT_LE(v.x, 100.01f);
}

TEST_F(UiLayoutTest, TextMarkupColoursAndWrapping) {
    std::vector<Text::Char> chars;
    Text::Parse("a<color=#FF0000FF>红</color>b<color=bad>c", true, chars);
    // Three characters from "a", the coloured one and "b", then the eleven of "<color=bad>" kept
    // as text, then "c": 3 + 11 + 1 = 15.
    ASSERT_EQ(chars.size(), 15u);  // the malformed tag stays as text
    EXPECT_FALSE(chars[0].ownColor);
    EXPECT_EQ(chars[1].codepoint, 0x7EA2u);
    EXPECT_TRUE(chars[1].ownColor);
    EXPECT_EQ(chars[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(chars[2].ownColor);
    // Two bytes of a three-byte sequence: the parser has to yield the replacement character and
    // not read past the end.
    Text::Parse("\xE4\xB8", true, chars);  // cut UTF-8
    ASSERT_FALSE(chars.empty());
    EXPECT_EQ(chars[0].codepoint, 0xFFFDu);

    Node* n = Node::Create("T", canvas);
    n->AddComponent<RectTransform>()->sizeDelta = {120, 200};
    auto* t = n->AddComponent<Text>();
    t->SetFontSize(20);
    UiDrawList list;
    UiGeometry geo(list);
    t->SetText("救护车出发前往医院");  // Chinese breaks anywhere
    t->Populate(geo, n->GetComponent<RectTransform>()->rect());
    EXPECT_GE(t->lineCount(), 2);
    // The rect is 120 wide about its centre, so its right edge is at 60; the half unit is
    // tolerance.
    for (auto& v : list.vertices) EXPECT_LE(v.x, 60.5f);
    t->SetText("one two three four five");  // Latin breaks at spaces
    t->Populate(geo, n->GetComponent<RectTransform>()->rect());
    EXPECT_GE(t->lineCount(), 2);
    // With wrapping off the longer line stays whole, even where it is wider than the rect.
    t->wrap = false;
    t->SetText("one two three four five six");
    t->Populate(geo, {0, 0, 121, 200});
    EXPECT_EQ(t->lineCount(), 1);
}

// Quads the UI draws opaque are noted as covers of the 3D view; anything the view may show through is not.
TEST_F(UiLayoutTest, OpaqueQuadsAreNotedAsCoversAndSeeThroughOnesAreNot) {
    // A framed sprite: opaque inside, a see-through ring of one texel at its edge.
    auto frame = std::make_shared<Texture2D>(8, 8);
    // Clamped, so sampling near one edge cannot bring in texels from the opposite one.
    frame->repeat = false;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x == 0 || y == 0 || x == 7 || y == 7) frame->pixels()[(y * 8 + x) * 4 + 3] = 0;
    RenderTexture picture(16, 16);
    const Color white{1, 1, 1, 1};
    // Each case draws the same 10 by 5 quad at the origin, changing mostly one condition at a
    // time. The expected rect is what remains after transform and clip: scaled by 2 and moved to
    // (100, 50) it is {100, 50, 20, 10}.
    struct Case {
        const char* what;
        Affine2 transform;
        float alpha;
        // An empty rect means no clipping. Otherwise the cover is the overlap: {5, 0, 100, 3} cuts
        // the quad to {5, 0, 5, 3}, and with no overlap there is no cover.
        Rect clip;
        const TextureBase* texture;
        // Marks the texture as coverage only. The glyph case samples just the opaque middle of the
        // frame, so its refusal comes from this flag and not from the texels.
        bool alphaTexture;
        // The frame is 8 texels wide with its ring in texels 0 and 7. A u of 0.25 is 2 texels in,
        // a whole texel clear of the ring, and covers; 0.2 is 1.6 texels in, only 0.6 clear, and
        // is refused.
        Vec2 uvMin, uvMax;
        Color color;
        bool covers;
        Rect rect;
    } cases[] = {
        {"plain opaque, moved and scaled", {2, 0, 0, 2, 100, 50}, 1, {}, nullptr, false, {0, 0}, {1, 1}, white, true, {100, 50, 20, 10}},
        {"clipped to its mask", {1, 0, 0, 1, 0, 0}, 1, {5, 0, 100, 3}, nullptr, false, {0, 0}, {1, 1}, white, true, {5, 0, 5, 3}},
        {"wholly clipped away", {1, 0, 0, 1, 0, 0}, 1, {50, 50, 10, 10}, nullptr, false, {0, 0}, {1, 1}, white, false, {}},
        {"translucent colour", {1, 0, 0, 1, 0, 0}, 1, {}, nullptr, false, {0, 0}, {1, 1}, {1, 1, 1, 0.99f}, false, {}},
        {"a group's alpha", {1, 0, 0, 1, 0, 0}, 0.5f, {}, nullptr, false, {0, 0}, {1, 1}, white, false, {}},
        {"rotated", Affine2::TRS({0, 0}, 30, {1, 1}), 1, {}, nullptr, false, {0, 0}, {1, 1}, white, false, {}},
        {"glyph coverage", {1, 0, 0, 1, 0, 0}, 1, {}, frame.get(), true, {0.4f, 0.4f}, {0.6f, 0.6f}, white, false, {}},
        {"the sprite's opaque middle", {1, 0, 0, 1, 0, 0}, 1, {}, frame.get(), false, {0.25f, 0.25f}, {0.75f, 0.75f}, white, true, {0, 0, 10, 5}},
        {"filtering reaches the ring", {1, 0, 0, 1, 0, 0}, 1, {}, frame.get(), false, {0.2f, 0.25f}, {0.75f, 0.75f}, white, false, {}},
        {"the whole sprite", {1, 0, 0, 1, 0, 0}, 1, {}, frame.get(), false, {0, 0}, {1, 1}, white, false, {}},
        {"a camera's picture, left to the renderer", {1, 0, 0, 1, 0, 0}, 1, {}, &picture, false, {0, 0}, {1, 1}, white, true, {0, 0, 10, 5}},
    };
    for (const Case& c : cases) {
        // A list for each case, so a cover can only come from this quad and its batch index is 0.
        UiDrawList l;
        UiGeometry g(l);
        g.SetTransform(c.transform, c.alpha, c.clip);
        g.SetTexture(c.texture, c.alphaTexture);
        g.AddQuad({0, 0}, {10, 5}, c.uvMin, c.uvMax, c.color);
        ASSERT_EQ(l.covers.size(), c.covers ? 1u : 0u) << c.what;
        if (!c.covers) continue;
        EXPECT_EQ(l.covers[0].rect, c.rect) << c.what;
        EXPECT_EQ(l.covers[0].batch, 0u) << c.what;
        // Only a camera's picture is passed on with its cover, since its opacity is not settled
        // here; for a plain quad or an opaque sprite the pointer stays null.
        EXPECT_EQ(l.covers[0].picture, c.texture == &picture ? c.texture : nullptr) << c.what;
    }
    // A repeating texture wraps round and is minified through its mipmaps: only a wholly opaque one covers.
    frame->repeat = true;
    // The same range covered while the texture was clamped; with repeat on, the transparent ring
    // alone rules it out.
    EXPECT_FALSE(frame->OpaqueIn(0.25f, 0.25f, 0.75f, 0.75f));
    std::fill(frame->pixels().begin(), frame->pixels().end(), 255);
    // Comes after the write, so that the next query looks at the new pixels and does not repeat
    // the false given above.
    frame->MarkChanged();
    EXPECT_TRUE(frame->OpaqueIn(-3, -3, 5, 5)) << "asked again after its pixels changed";
    frame->repeat = false;
    // Every texel is opaque by now, so only the NaN can cause the refusal. Comparisons with NaN
    // are false, so a plain range check could let it through.
    EXPECT_FALSE(frame->OpaqueIn(0, 0, std::nanf(""), 1));
    // 1e30 does not fit in an int and converting it is undefined in C++, so clamping has to come
    // before any conversion to a texel index.
    EXPECT_TRUE(frame->OpaqueIn(-1e30f, 0, 1e30f, 1)) << "coordinates far outside stand for the edge texels";
}
