// EventSystemTest.cpp -- pointer events, button clicks, toggles and scroll drags through the event system.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Drives a small UI through the real input path and checks how buttons, toggles, a scroll view and
// a text field respond. Down, Move and Up each feed finger 0 one event and then Step, so a gesture
// plays out over several frames and the checks see the state after the frame that handled it.
// Typed text and keys go another way: they wait in globals until a system in the input phase
// delivers them during the next Step. SetUp builds a new event system and canvas for each test.
class EventSystemTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        es = Node::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A null parent means the canvas. The Image gives a touch something to hit, so a Button or
    // Toggle added later needs no graphic of its own.
    Node* Box(const char* name, Node* parent, Vec2 size, Vec2 pos = {0, 0}) {
        Node* n = Node::Create(name, parent ? parent : canvas);
        auto* rt = n->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        n->AddComponent<Image>();
        return n;
    }
    static Vec2 at(Node* n) { return n->GetComponent<RectTransform>()->ScreenCenter(); }
    void Down(Vec2 p) {
        Input::FeedTouchDown(0, p);
        Step();
    }
    void Move(Vec2 p) {
        Input::FeedTouchMove(0, p);
        Step();
    }
    void Up(Vec2 p) {
        Input::FeedTouchUp(0, p);
        Step();
    }
    EventSystem* es = nullptr;
    Node* canvas = nullptr;
};
}  // namespace

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverTheSameButtonAndAnInteractableOne) {
    Node* n = Box("Btn", nullptr, {100, 100});
    auto* btn = n->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.Add(&clicks, [&] { ++clicks; });
    Down(at(n));
    // Down has already stepped a frame, so the press shows before the finger lifts.
    EXPECT_EQ(btn->currentSelectionState(), Selectable::SelectionState::Pressed);
    Up(at(n));
    EXPECT_EQ(clicks, 1);
    Down(at(n));
    Move({5, 5});
    Up({5, 5});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(btn->currentSelectionState(), Selectable::SelectionState::Normal);
    btn->SetInteractable(false);
    Down(at(n));
    Up(at(n));
    EXPECT_EQ(clicks, 1);
    RunSeconds(0.2f);  // the tint fades
    // An exact comparison, so the fade must have finished by now, not just come close.
    EXPECT_EQ(btn->targetGraphic()->tint(), btn->colors.disabledColor);
}

TEST_F(EventSystemTest, SwitchingTheSystemOffLiftsTheFingerWithoutAClick) {
    Node* n = Box("Btn", nullptr, {100, 100});
    auto* btn = n->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.Add(&clicks, [&] { ++clicks; });
    Down(at(n));
    es->SetEnabled(false);
    // No Step comes before this check: SetEnabled itself has to release the pressed button.
    EXPECT_EQ(btn->currentSelectionState(), Selectable::SelectionState::Normal);
    es->SetEnabled(true);
    Up(at(n));  // the finger went down under the old system state: not a click
    EXPECT_EQ(clicks, 0);
    // A fresh press and release still clicks, which shows that the zero above came from the
    // interrupted press and not from a system left dead.
    Down(at(n));
    Up(at(n));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        // Boxes 50 wide placed 100 apart leave gaps of 50, so each touch lands on one toggle only.
        Node* n = Box("T", nullptr, {50, 50}, {i * 100.0f, 0});
        t[i] = n->AddComponent<Toggle>();
        t[i]->SetGroup(group);
    }
    t[0]->SetIsOn(true);
    std::vector<bool> seen;
    // Added after t[0] was switched on, so the list holds only what happens later: a single false
    // when t[1] takes over.
    t[0]->onValueChanged.Add(&seen, [&](bool v) { seen.push_back(v); });
    Down(at(t[1]->node()));
    Up(at(t[1]->node()));
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_EQ(seen, std::vector<bool>{false});
    Down(at(t[1]->node()));  // the last one on cannot be switched off
    Up(at(t[1]->node()));
    EXPECT_TRUE(t[1]->isOn());
    group->allowSwitchOff = true;
    t[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EventSystemTest, ScrollDragMovesTheContentTakesTheClickAwayCoastsAndSpringsBack) {
    Node* view = Box("View", nullptr, {300, 200});
    Node* content = Box("Content", view, {300, 800});
    auto* crt = content->GetComponent<RectTransform>();
    crt->anchorMin = crt->anchorMax = {0.5f, 1};
    crt->pivot = {0.5f, 1};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(crt);
    // The item's centre lies 100 below the content's top, which is the middle of the 200-high
    // view, so the touch starts on a visible button.
    Node* item = Box("Item", content, {200, 60}, {0, -100});
    item->GetComponent<RectTransform>()->anchorMin = item->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    int clicks = 0;
    item->AddComponent<Button>()->onClick.Add(&clicks, [&] { ++clicks; });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    Vec2 p = at(item);
    Down(p);
    // Five moves of 30 make 150 of travel, one frame each. The content follows the finger, so the
    // release still lands on the item, and only the drag can have taken the click away.
    for (int i = 1; i <= 5; ++i) Move({p.x, p.y + i * 30.0f});
    Up({p.x, p.y + 150});
    EXPECT_EQ(clicks, 0);
    float afterDrag = crt->anchoredPosition.y;
    EXPECT_GE(afterDrag, 149);  // the finger's whole travel, and a frame of coasting at most
    EXPECT_LT(afterDrag, 170);
    RunSeconds(0.5f);
    EXPECT_GT(crt->anchoredPosition.y, afterDrag + 10);  // inertia carries it on
    RunSeconds(5);
    // Clamping changes only a value outside 0 to 1, so this measures the overshoot left: 1.02
    // would differ by 0.02 and fail.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), std::clamp(scroll->verticalNormalizedPosition(), 0.0f, 1.0f), 1e-3);

    // Pulled past the top, it springs back.
    scroll->SetVerticalNormalizedPosition(1);
    // With the content at its top y is 0, so this opens a gap of 80 above it.
    crt->anchoredPosition.y -= 80;
    RunSeconds(2);
    EXPECT_NEAR(crt->anchoredPosition.y, 0, 0.5f);
}

namespace {
// Typed text and key presses only live for the frame they arrive in, as from the window: feed them inside
// the input phase.
std::string g_typed;
Key g_key = Key::None;
// The static's initialiser runs on the first call only, so repeated calls to Type and Press
// register one system.
void hook() {
    static const bool hooked = [] {
        Application::AddSystem(Phase::Input, -50, "test typing", [] {
            Input::FeedText(g_typed);
            g_typed.clear();
            // Only the key going down is fed here; the test has to feed the release itself.
            if (g_key != Key::None) Input::FeedKey(g_key, true);
            g_key = Key::None;
        });
        return true;
    }();
    (void)hooked;
}
// Nothing is delivered until the next Step, and a second call before that replaces the text
// instead of adding to it.
void Type(const std::string& s) {
    hook();
    g_typed = s;
}
void Press(Key k) {
    hook();
    g_key = k;
}
}  // namespace

TEST_F(EventSystemTest, InputFieldTakesTypedTextUntilReturnOrATouchElsewhere) {
    Node* n = Box("Field", nullptr, {300, 50});
    Node* label = Box("Label", n, {300, 50});
    label->AddComponent<Text>();
    auto* field = n->AddComponent<InputField>();
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.Add(&ended, [&](const std::string& s) { ended.push_back(s); });
    Type("ab");
    Step();
    EXPECT_EQ(field->text(), "");  // not focused yet
    Down(at(n));
    Up(at(n));
    ASSERT_TRUE(field->isFocused());
    // Five characters in eleven bytes. The limit of 4 drops just the "2", and the earlier "ab"
    // must not turn up here, as text typed without focus is lost and not queued.
    Type("兑换码12");
    Step();
    EXPECT_EQ(field->text(), "兑换码1");  // four characters, not four bytes
    Press(Key::Backspace);
    Step();
    Input::FeedKey(Key::Backspace, false);
    EXPECT_EQ(field->text(), "兑换码");
    Down({5, 5});
    Up({5, 5});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"兑换码"});
}
