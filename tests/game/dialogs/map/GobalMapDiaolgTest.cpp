// GobalMapDiaolgTest.cpp -- the city map through the event system: drag and pinch within their limits, the
// wheel, extra fingers, the legend following the icons, and a fresh view at every show.
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/map/GobalMapDiaolg.h"
#include "game/map/MapIcon.h"
#include "game/map/MiniMapManager.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
class GobalMapTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Map().Show(true, 0);
        Step();
        h = static_cast<float>(Screen::height());
        centre = {Screen::width() / 2.0f, h / 2};
    }
    void Down(int finger, Vec2 p) {
        Input::FeedTouchDown(finger, p);
        Step();
    }
    void Move(int finger, Vec2 p) {
        Input::FeedTouchMove(finger, p);
        Step();
    }
    void Up(int finger, Vec2 p) {
        Input::FeedTouchUp(finger, p);
        Step(2);
    }
    // Two fingers on either side of the centre, spread from gap a to gap b in ten steps.
    void Pinch(float a, float b) {
        Down(1, centre - Vec2{a / 2, 0});
        Down(2, centre + Vec2{a / 2, 0});
        for (int i = 1; i <= 10; ++i) {
            const float g = a + (b - a) * i / 10;
            Input::FeedTouchMove(1, centre - Vec2{g / 2, 0});
            Input::FeedTouchMove(2, centre + Vec2{g / 2, 0});
            Step();
        }
        Up(1, centre - Vec2{b / 2, 0});
        Up(2, centre + Vec2{b / 2, 0});
    }
    std::vector<std::string> Legend() {
        std::vector<std::string> names;
        for (auto& item : Map().MapIconItems()) names.push_back(item->ComGo()->Find("Des")->GetComponent<Text>()->text());
        return names;
    }
    static GobalMapDiaolg& Map() { return GobalMapDiaolg::Instance(); }
    float h = 0;
    Vec2 centre;
};
}  // namespace

TEST_F(GobalMapTest, DragMovesOnlyWhereThePictureOverhangsTheScreen) {
    EXPECT_TRUE(MiniMapManager::Instance()->IsOpenGobalMap());
    // At 1x the square picture is as wide as the canvas: it moves up and down only, by at most the overhang.
    Down(0, centre);
    Move(0, centre + Vec2{200, 0.1f * h});
    EXPECT_FLOAT_EQ(Map().MapPosition().x, 0);
    EXPECT_NEAR(Map().MapPosition().y, 0.1f * Map().CurMapHeight() * GobalMapDiaolg::MOVE_COFF, 0.01f);
    Move(0, centre + Vec2{200, 0.9f * h});
    const float overhangY = (Map().CurMapHeight() - 720) / 2;
    EXPECT_FLOAT_EQ(Map().MapPosition().y, overhangY);
    Up(0, centre + Vec2{200, 0.9f * h});
    Move(0, centre);  // a finger no longer down moves nothing
    EXPECT_FLOAT_EQ(Map().MapPosition().y, overhangY);
}

TEST_F(GobalMapTest, PinchZoomsByTheSpreadWithinOneAndThreeAndRecentresOnTheWayOut) {
    Pinch(100, 100 + h / 2);  // half the screen height: one step of zoom
    EXPECT_NEAR(Map().CurMapSclar(), 2.0f, 0.01f);
    // Held still, two fingers zoom no further.
    Down(1, centre - Vec2{100, 0});
    Down(2, centre + Vec2{100, 0});
    Step(10);
    EXPECT_NEAR(Map().CurMapSclar(), 2.0f, 0.01f);
    Up(1, centre - Vec2{100, 0});
    Up(2, centre + Vec2{100, 0});
    // Pan to a corner at 2x, then zoom out: the picture comes back within the smaller range.
    Down(0, centre);
    Move(0, centre + Vec2{0.4f * h, 0.4f * h});
    Up(0, centre + Vec2{0.4f * h, 0.4f * h});
    EXPECT_GT(Map().MapPosition().x, 0);
    Pinch(100, 100 + h);
    EXPECT_FLOAT_EQ(Map().CurMapSclar(), GobalMapDiaolg::MAX_SCLAR_SIZE);
    Pinch(100 + h, 100);
    EXPECT_FLOAT_EQ(Map().CurMapSclar(), GobalMapDiaolg::MIN_SCLAR_SIZE);
    EXPECT_FLOAT_EQ(Map().MapPosition().x, 0);
    EXPECT_LE(std::abs(Map().MapPosition().y), (Map().CurMapHeight() - 720) / 2);
}

TEST_F(GobalMapTest, AThirdFingerChangesNothingAndLiftingTheFirstPromotesTheSecond) {
    Down(1, centre - Vec2{100, 0});
    Down(2, centre + Vec2{100, 0});
    Down(3, centre + Vec2{0, 100});
    Move(3, centre + Vec2{0, 300});
    EXPECT_FLOAT_EQ(Map().CurMapSclar(), 1);
    EXPECT_EQ(Map().CurFingerCountMode(), GobalMapDiaolg::FingerCountMode::Two);
    Up(1, centre - Vec2{100, 0});
    // Now finger 2 leads and finger 3 is the second: spreading them zooms.
    Move(3, centre + Vec2{0, 300 + h / 2});
    EXPECT_GT(Map().CurMapSclar(), 1.2f);
    Up(2, centre + Vec2{100, 0});
    EXPECT_EQ(Map().CurFingerCountMode(), GobalMapDiaolg::FingerCountMode::One);
    Up(3, centre + Vec2{0, 300 + h / 2});
    EXPECT_EQ(Map().CurFingerCountMode(), GobalMapDiaolg::FingerCountMode::None);
}

TEST_F(GobalMapTest, TheWheelZoomsWithinTheLimitsAndEachShowStartsAfresh) {
    Input::FeedScroll(4);
    Step();
    EXPECT_NEAR(Map().CurMapSclar(), 2.0f, 0.01f);
    Input::FeedScroll(40);
    Step();
    EXPECT_FLOAT_EQ(Map().CurMapSclar(), 3);
    Down(0, centre);
    Move(0, centre + Vec2{100, 100});
    Up(0, centre + Vec2{100, 100});
    Map().PanelGo()->Find("BtnClose")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Map().IsVisble());
    EXPECT_FALSE(MiniMapManager::Instance()->IsOpenGobalMap());
    Input::FeedScroll(-4);  // a hidden map does not zoom
    Step();
    Map().Show(true, 0);
    EXPECT_FLOAT_EQ(Map().CurMapSclar(), 1);
    EXPECT_EQ(Map().MapPosition(), (Vec2{0, 0}));
    Input::FeedScroll(-3);
    Step();
    EXPECT_FLOAT_EQ(Map().CurMapSclar(), 1);
}

TEST_F(GobalMapTest, TheLegendListsTheKindsOnTheMapInTheirOrderAndFollowsThem) {
    EXPECT_TRUE(Legend().empty());
    auto makeIcon = [](MapIconType type) {
        Node* n = Node::Create("Icon");
        n->SetActive(false);
        n->AddComponent<MapIcon>()->IconType = type;
        n->SetActive(true);
        return n;
    };
    Node* money = makeIcon(MapIconType::CollectMoney);
    makeIcon(MapIconType::Target);
    makeIcon(MapIconType::Vehicle);
    LanguageManager& lang = LanguageManager::Instance();
    EXPECT_EQ(Legend(), (std::vector<std::string>{lang.GetValue(5003001), lang.GetValue(5003002), lang.GetValue(5003004)}));
    money->SetActive(false);
    EXPECT_EQ(Legend(), (std::vector<std::string>{lang.GetValue(5003001), lang.GetValue(5003002)}));
}
