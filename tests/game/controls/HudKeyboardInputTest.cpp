// HudKeyboardInputTest.cpp -- keys press the driving screen's widgets through the event system, as a finger
// would: pedals held while their key is, a covered widget left alone, the slider dragged, gears tapped.
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/controls/CarPhoneInput.h"
#include "game/controls/ControlModeEmulation.h"
#include "game/controls/HudKeyboardInput.h"
#include "game/controls/SteerScrollBar.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Records what the event system delivers to a widget.
class PressProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // One character per delivered event, in order of arrival. A key held for many frames must
    // leave a single 'd', so a repeated press shows up as an extra entry.
    std::vector<char> log;
    void OnPointerDown(const PointerEventData&) override { log.push_back('d'); }
    void OnPointerUp(const PointerEventData&) override { log.push_back('u'); }
};

// Both anchors sit on the parent's (0, 0) corner and the pivot is the middle, so x and y give the
// widget's centre measured from that corner. A child is centred in its group by passing half the
// group's size.
nlohmann::json Widget(const char* name, float x, float y, float w, float h) {
    nlohmann::json n = {{"name", name},
                        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0.5, 0.5}},
                                  {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}}},
                        {"components", {{{"type", "Image"}}}}};
    return n;
}

class HudKeyboardInputTest : public TestWorld {
protected:
    // Canvas and event system come first, then the panel under the canvas. The probes and the
    // Button, SteerScrollBar and PointerHandleEvent parts are in place before Bind is handed the
    // panel.
    void SetUp() override {
        TestWorld::SetUp();
        auto load = [](const char* file) {
            std::ifstream in(std::string(RD_SOURCE_DIR "/assets/UIDialog/") + file);
            return nlohmann::json::parse(in);
        };
        Node* canvas = InstantiateJson(load("UICanvas.json"), nullptr, "canvas");
        InstantiateJson(load("EventSystem.json"), nullptr, "event system");
        // Anchors from 0 to 1 with no size delta stretch the panel over its parent, so the widget
        // centres below count from the corner of the whole canvas.
        nlohmann::json panel = {{"name", "ControlDialog"},
                                {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                                {"children", nlohmann::json::array()}};
        auto& ch = panel["children"];
        ch.push_back(Widget("BtnGas", 1180, 140, 120, 220));
        ch.push_back(Widget("BtnBrake", 1040, 110, 130, 170));
        nlohmann::json gear = Widget("GearSelect", 920, 130, 90, 220);
        // (45, 110) is the middle of the 90 by 220 gear group.
        gear["children"] = {Widget("GearD", 45, 110, 78, 62)};
        gear["children"][0]["components"].push_back({{"type", "Button"}});
        ch.push_back(gear);
        nlohmann::json steer = Widget("Steering2", 260, 90, 460, 110);
        // The group spans x 30 to 490, so a slider centred at 230 inside it and 440 wide runs from
        // 40 to 480 on the canvas.
        steer["children"] = {Widget("SteerScrollBar", 230, 55, 440, 70)};
        steer["children"][0]["components"].push_back({{"type", "SteerScrollBar"}});
        ch.push_back(steer);
        nlohmann::json wheel = Widget("Steering1", 200, 200, 300, 300);
        // The wheel group covers x 50 to 350 and y 50 to 350, which overlaps the slider group (x
        // 30 to 490, y 35 to 145). It starts inactive so that only one steering widget is in play;
        // the wheel test switches the slider group off instead.
        wheel["active"] = false;
        wheel["children"] = {Widget("ImgSteering", 150, 150, 280, 280)};
        wheel["children"][0]["components"].push_back({{"type", "PointerHandleEvent"}});
        ch.push_back(wheel);
        panel_ = InstantiateJson(panel, canvas, "panel");
        gas = panel_->Find("BtnGas")->AddComponent<PressProbe>();
        brake = panel_->Find("BtnBrake")->AddComponent<PressProbe>();
        keys = panel_->AddComponent<HudKeyboardInput>();
        keys->Bind(panel_);
        // Keys arrive in the frame's input phase, as the window's and the script's sources feed them.
        feeder_ = Application::AddSystem(Phase::Input, -5, "test keys", [this] {
            // Changes are fed in the order they were queued and the queue is then emptied, so each
            // press or release reaches Input once and not again on later frames.
            for (auto [k, down] : pending_) Input::FeedKey(k, down);
            pending_.clear();
        });
        Step();
    }
    // The feeder's lambda holds this fixture's pointer, so it has to be removed before the fixture
    // goes; otherwise a later frame would call into a dead object.
    void TearDown() override {
        Application::RemoveSystem(feeder_);
        TestWorld::TearDown();
    }
    // Only queues the change; the steps that follow run the input phase that feeds it. A test may
    // check the result right after the call.
    void Key(engine::Key k, bool down) {
        pending_.emplace_back(k, down);
        Step(2);
    }
    std::vector<std::pair<engine::Key, bool>> pending_;
    int feeder_ = 0;
    Node* panel_ = nullptr;
    PressProbe *gas = nullptr, *brake = nullptr;
    HudKeyboardInput* keys = nullptr;
};
}  // namespace

TEST_F(HudKeyboardInputTest, PedalKeysHoldTheirButtonsUnlessCovered) {
    Key(Key::W, true);
    EXPECT_EQ(gas->log, (std::vector<char>{'d'}));
    // Ten more frames with the key down must not add a second 'd': the press is one long hold, not
    // a press per frame.
    Step(10);
    EXPECT_EQ(gas->log, (std::vector<char>{'d'}));
    Key(Key::W, false);
    EXPECT_EQ(gas->log, (std::vector<char>{'d', 'u'}));
    Key(Key::Down, true);
    Key(Key::Down, false);
    EXPECT_EQ(brake->log, (std::vector<char>{'d', 'u'}));

    // A panel drawn over the gas pedal takes the touch, so the key cannot press it either.
    nlohmann::json cover = Widget("Cover", 640, 360, 1280, 720);
    // Centred at (640, 360) and 1280 by 720, the cover spans 0 to 1280 and 0 to 720, so it
    // includes the gas pedal at x 1120 to 1240 and y 30 to 250. It hangs beside the panel, not
    // inside it.
    InstantiateJson(cover, panel_->parent(), "cover");
    Key(Key::W, true);
    Key(Key::W, false);
    // Still the 'd' and 'u' of the first press: a refused press must not leave a stray release
    // behind either.
    EXPECT_EQ(gas->log.size(), 2u);
}

TEST_F(HudKeyboardInputTest, ArrowsDragTheSliderAndDTapsTheDriveGear) {
    auto* bar = panel_->Find("Steering2/SteerScrollBar")->GetComponent<SteerScrollBar>();
    Key(Key::Right, true);
    // The key is held for a few frames because the slider is dragged to its end rather than set;
    // the tolerance allows for a finger that stops just short of it.
    Step(5);
    EXPECT_NEAR(bar->value(), 1, 0.02f);
    Key(Key::Right, false);
    Key(Key::Left, true);
    Step(5);
    EXPECT_NEAR(bar->value(), 0, 0.02f);
    Key(Key::Left, false);
    // D is the drive gear's key and steers nothing.
    bar->SetValue(0.5f);
    int clicks = 0;
    // The listener captures a local by reference and is registered under this test, so it is
    // removed again before the counter goes out of scope.
    panel_->Find("GearSelect/GearD")->GetComponent<Button>()->onClick.Add(this, [&] { ++clicks; });
    Key(Key::D, true);
    Key(Key::D, false);
    EXPECT_EQ(clicks, 1);
    // The slider was put in the middle first, so a drag in either direction would show here.
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    panel_->Find("GearSelect/GearD")->GetComponent<Button>()->onClick.Remove(this);
}

TEST_F(HudKeyboardInputTest, ArrowsTurnTheWheelByItsTrackedFinger) {
    panel_->Find("Steering2")->SetActive(false);
    auto* input = Node::Create("(Singlton)VehicleManager")->AddComponent<CarPhoneInput>();
    auto* wheel = ControlModeEmulation::BuildBind(*panel_);
    // Links the wheel to the input component, whose SteerAxis the checks below read.
    wheel->EnableMode(input);
    Step();
    Key(Key::Right, true);
    RunSeconds(1);
    // More than one full turn of 360, so the angle has to add up over the finger's circling; the
    // finger's position alone could not tell 400 from 40.
    EXPECT_GT(wheel->SteerAngle, 400);
    EXPECT_GT(input->SteerAxis, 0.85f);
    Key(Key::Right, false);
    Key(Key::Left, true);
    // Longer than the first hold because the wheel starts out turned to the right and has to come
    // back through the centre before it reaches the left end.
    RunSeconds(1.5f);
    EXPECT_LT(input->SteerAxis, -0.85f);
    Key(Key::Left, false);
    RunSeconds(8);  // let go, the wheel springs back
    EXPECT_NEAR(input->SteerAxis, 0, 1e-3f);
}
