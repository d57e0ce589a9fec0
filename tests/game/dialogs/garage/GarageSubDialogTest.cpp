// GarageSubDialogTest.cpp -- the garage page on its own: browsing, buying, upgrading to the top level and
// repairing, against the real tables and a fresh save.
#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Frustum.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraExhibitionVehicle.h"
#include "game/camera/CameraManager.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/config/VehicleContent.h"
#include "game/dialogs/garage/GarageSubDialog.h"
#include "game/dialogs/garage/UpgradeMakeSureDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/dialogs/notices/NoMoneyTipsDialog.h"
#include "game/save/SaveDataManager.h"
#include "game/save/VehicleInfo.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleShowPos.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "game/vehicle/VehicleImpact.h"
#include "tests/game/controls/DriveWorld.h"

using namespace engine;
using Row = BtnUpgradeVehicle;

namespace {
class GarageTest : public DriveWorld {
protected:
    void SetUp() override {
        DriveWorld::SetUp();
        // No rescue points are needed here; what matters is the show position that comes with the
        // city, where the previewed vehicle is placed.
        MakeCity({});
        Node* page = UIManager::Instance()->CreateGoFromResources("UIDialog/GaragePanel", UIManager::Instance()->CanvasNode());
        garage.BindSubDialog(page);
        garage.ShowByAnim();
        Step();
    }
    Node* Widget(const std::string& path) { return garage.PanelGo()->Find(path); }
    void Click(const std::string& path) { Widget(path)->GetComponent<Button>()->onClick.Invoke(); }
    // Looks at the whole chain of parents, so a widget inside a hidden block counts as not shown
    // even if its own flag is on.
    bool Shown(const std::string& path) { return Widget(path)->activeInHierarchy(); }
    std::string TextOf(const std::string& path) { return Widget(path)->GetComponent<Text>()->text(); }
    const VehicleInfo& Info(int id) { return SaveDataManager::Instance().GetVehicleInfo(id); }
    // Presses the upgrade button and then lets half a second pass, so that the dialog has closed
    // before the caller looks at it. It serves refused upgrades as well as accepted ones.
    void Confirm() {
        UpgradeMakeSureDialog::Instance().PanelGo()->Find("Window/BtnUpgrade")->GetComponent<Button>()->onClick.Invoke();
        RunSeconds(0.5f);
    }
    static std::string Txt(int id) { return LanguageManager::Instance().GetValue(id); }
    GarageSubDialog garage;
};
}  // namespace

TEST_F(GarageTest, OpensOnTheDrivenVehicleOnTheTurntableAndBrowsesEveryVehicle) {
    EXPECT_EQ(garage.CurPreviewVehicleId(), 1001);
    EXPECT_FALSE(Shown("BtnArrowLeft"));
    EXPECT_TRUE(Shown("BtnArrowRight"));
    CameraExhibitionVehicle* cam = CameraManager::Instance()->CameraExhibitionVehicle();
    EXPECT_TRUE(cam->node()->activeSelf());
    EXPECT_TRUE(cam->Camera()->enabled());
    EXPECT_FALSE(vm->CurVehicleImpact()->IsOpenImpact);  // the showroom cannot hurt the driven vehicle
    VehicleData* shown = nullptr;
    ASSERT_TRUE(vm->TryGetExhibitionVehicle(1001, shown));
    EXPECT_TRUE(shown->node()->activeSelf());
    // The arrows reach all five vehicles, the star-driver one and the level-locked one included.
    std::vector<int> seen{garage.CurPreviewVehicleId()};
    // The arrow hides at the last vehicle, and that is what ends the loop. The ids are collected
    // on the way so that both the order and the count are checked.
    while (Shown("BtnArrowRight")) {
        Click("BtnArrowRight");
        seen.push_back(garage.CurPreviewVehicleId());
    }
    EXPECT_EQ(seen, (std::vector<int>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_TRUE(Shown("BtnArrowLeft"));
    // 1003 needs the star driver: its block shows instead of a price; 1004 is locked with nothing to offer.
    Click("BtnArrowLeft");
    // Two steps back from 1005: first to 1004, then to 1003.
    Click("BtnArrowLeft");
    EXPECT_EQ(garage.CurPreviewVehicleId(), 1003);
    EXPECT_TRUE(Shown("StarDriverPart"));
    EXPECT_FALSE(Shown("ButtonPart/BtnBuy"));
    EXPECT_EQ(TextOf("StarDriverPart/StarDriver/TxtInfo"), Txt(5001001));
    Click("StarDriverPart/BtnGetStarDriverPermission");
    EXPECT_EQ(InformDialog::Instance().Message(), Txt(1027003));
    Click("BtnArrowRight");
    EXPECT_FALSE(Shown("StarDriverPart"));
    EXPECT_FALSE(Shown("InfoPrice"));
    // Hiding puts the showroom away and the driven vehicle takes damage again.
    garage.Hide();
    // Hiding must drop the showroom vehicles themselves, not just switch off the camera that looks
    // at them.
    EXPECT_TRUE(vm->DicExhibitionVehicleData.empty());
    EXPECT_FALSE(cam->node()->activeSelf());
    EXPECT_TRUE(vm->CurVehicleImpact()->IsOpenImpact);
}

namespace {
// A box around screen points. It starts inside out, with the minimum at 1e9 and the maximum at
// -1e9, so the first point sets all four sides: adding (5, 7) to a new box gives 5 to 5 and 7 to
// 7. With no points it stays inside out.
struct ScreenBox {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    void Add(Vec2 p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
};

// Where a vehicle's meshes land on the screen through a camera: the corners of each mesh's box.
ScreenBox Seen(const Node& vehicle, const Camera& cam) {
    std::vector<MeshRenderer*> parts;
    vehicle.GetComponentsInChildren<MeshRenderer>(parts);
    ScreenBox box;
    for (MeshRenderer* r : parts) {
        // The bounds are in the mesh's own space and the mesh is used without a null check, so
        // each renderer below the vehicle must have one.
        const Bounds& b = r->sharedMesh()->bounds();
        for (int c = 0; c < 8; ++c) {
            // The three low bits of c choose the larger or smaller end of x, y and z. With c = 5,
            // binary 101, the corner is the maximum x, minimum y and maximum z, so counting 0 to 7
            // visits each corner once.
            const Vec3 local{c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z};
            // Each corner goes from mesh space to the world through its own node's matrix and only
            // then through the camera, so wheels and other child parts land where they are drawn.
            // The box corners enclose the mesh, so the result is never tighter than the visible
            // shape while the corners are in front of the camera.
            const Vec3 s = cam.WorldToScreenPoint(r->node()->localToWorld().MultiplyPoint(local));
            box.Add({s.x, s.y});
        }
    }
    return box;
}

// The screen area of a widget in the same form as a vehicle's, so that the two can be compared
// side by side.
ScreenBox Covered(Node* widget) {
    Vec2 corners[4];
    RectTransform::Of(widget)->GetScreenCorners(corners);
    ScreenBox box;
    for (Vec2 c : corners) box.Add(c);
    return box;
}
}  // namespace

TEST_F(GarageTest, EveryVehicleIsFramedInTheFreePartOfThePage) {
    Camera& cam = *CameraManager::Instance()->CameraExhibitionVehicle()->Camera();
    const ScreenBox frame = Covered(Widget("VehicleFrame"));
    const ScreenBox column = Covered(Widget("UpgradePart"));
    // The frame ends to the left of the upgrade column, so a vehicle that stays inside the frame
    // cannot run under the column. If this fails, the checks below would mean little, so the test
    // stops here.
    ASSERT_LT(frame.maxX, column.minX);
    // The first pass measures the vehicle the page opened on, without a click. Later passes run as
    // long as the right arrow shows, and each clicks before it measures, so the last vehicle is
    // measured too.
    for (bool first = true; first || Shown("BtnArrowRight"); first = false) {
        if (!first) Click("BtnArrowRight");
        // A frame runs before measuring, so that the newly chosen vehicle and the camera are up to
        // date.
        Step();
        VehicleData* shown = nullptr;
        ASSERT_TRUE(vm->TryGetExhibitionVehicle(garage.CurPreviewVehicleId(), shown));
        const ScreenBox seen = Seen(*shown->node(), cam);
        // Adds the vehicle's id to a failure message, since the same four checks run for each one.
        SCOPED_TRACE(garage.CurPreviewVehicleId());
        EXPECT_GE(seen.minX, frame.minX);
        EXPECT_LE(seen.maxX, frame.maxX);
        EXPECT_GE(seen.minY, frame.minY);
        EXPECT_LE(seen.maxY, frame.maxY);
    }
}

TEST_F(GarageTest, TheShowroomNeverTakesTheMarkerTheDrivenVehicleStandsAt) {
    // A second marker; the driven vehicle parks at the first, as the city start and a return from a task
    // park it. A showroom vehicle put there would be thrown off the turntable by the driven one.
    Node* second = Node::Create("Show2", Node::Create("VehicleShowPos"));
    second->SetPosition({60, 0.2f, 10});
    CityConfig* city = PlayerData::Instance()->GetCityConfig();
    // The marker goes straight into the city's list after the first one, so there are now two
    // places to choose from and only one of them is free.
    city->VehicleShowPoss.emplace_back(second->AddComponent<VehicleShowPos>());
    Vehicle()->SetPosition(city->VehicleShowPoss[0]->ShowPosition());
    // A single opening could land on the free marker by luck if the choice varies, so the page is
    // closed and opened a dozen times.
    for (int open = 0; open < 12; ++open) {
        garage.Hide();
        garage.ShowByAnim();
        Step();
        VehicleData* shown = nullptr;
        ASSERT_TRUE(vm->TryGetExhibitionVehicle(1001, shown));
        EXPECT_EQ(city->CurVehicleShowPos()->node(), second);
        // The chosen marker alone is not enough: the vehicle must also stand there after a frame.
        // The half unit allows for some settling.
        EXPECT_LT(Vec3::Distance(shown->node()->position(), second->position()), 0.5f);
    }
}

TEST_F(GarageTest, EveryCaptionOfThePageFitsOnOneLineInBothLanguages) {
    // Each caption's node with the texts it is tested with; a button or title that changes with
    // the vehicle's state has one id for each wording.
    const struct {
        const char* path;
        std::vector<int> texts;
    } captions[] = {
        {"ButtonPart/BtnRepair/TxtBtn", {1011004, 1011012}},
        {"ButtonPart/BtnSelect/TxtBtn", {1011005, 1011013}},
        {"ButtonPart/BtnBuy/TxtBtn", {1011006}},
        {"StarDriverPart/BtnGetStarDriverPermission/TxtBtn", {1011007}},
        {"InfoPrice/TxtTitle", {1011008, 1011009}},
        {"UpgradePart/BtnUpgradePower/TxtName", {1011001}},
        {"UpgradePart/BnUpgradeControl/TxtName", {1011002}},
        {"UpgradePart/BtnUpgradeDurable/TxtName", {1011003}},
    };
    // Serves only as a target for the geometry Populate writes; nothing here draws it.
    UiDrawList list;
    UiGeometry geo(list);
    for (LanguageType language : {LanguageType::Chinese, LanguageType::English}) {
        // The language changes before any text is looked up, because Txt returns the wording of
        // the current one.
        LanguageManager::Instance().ChangeLanguageType(language);
        for (const auto& c : captions) {
            Text* t = Widget(c.path)->GetComponent<Text>();
            for (int id : c.texts) {
                t->SetText(Txt(id));
                // Lays the text out in the widget's own rectangle right away, so lineCount belongs
                // to the text just set and no frame has to run in between.
                t->Populate(geo, RectTransform::Of(t->node())->rect());
                EXPECT_EQ(t->lineCount(), 1) << c.path << ": " << Txt(id);
            }
        }
    }
}

TEST_F(GarageTest, VehiclesTheTableKeepsOutOfBrowsingArePassedOver) {
    // Edits the shared table entry in place, so the flag must be put back at the end; otherwise
    // later tests in the same process would find 1002 missing from browsing.
    auto& content = const_cast<VehicleContent&>(UtilsTools::FindVehicleContent(1002));
    content.IsGarageBrowse = false;
    // The neighbours were worked out when the page opened, so it has to refresh before the changed
    // flag counts.
    garage.RefreshInfoShow();
    EXPECT_EQ(garage.RightVehicleId(), 1003);
    Click("BtnArrowRight");
    // The skip works in both directions: from 1003 the left neighbour is 1001, not 1002.
    EXPECT_EQ(garage.LeftVehicleId(), 1001);
    content.IsGarageBrowse = true;
}

TEST_F(GarageTest, BuyingChargesThePriceOnlyWithTheMoneyForIt) {
    SaveDataManager& save = SaveDataManager::Instance();
    Click("BtnArrowRight");
    ASSERT_EQ(garage.CurPreviewVehicleId(), 1002);
    const int price = UtilsTools::FindVehicleContent(1002).Price;
    EXPECT_TRUE(Shown("ButtonPart/BtnBuy"));
    EXPECT_EQ(TextOf("InfoPrice/TxtValue"), std::to_string(price));
    // The fresh save has no money, so this leaves exactly one short of the price: the closest sum
    // that must still be refused.
    save.AddMoney(price - 1);
    Click("ButtonPart/BtnBuy");
    EXPECT_TRUE(NoMoneyTipsDialog::Instance().IsVisble());
    EXPECT_EQ(save.Money(), price - 1);
    EXPECT_FALSE(Info(1002).IsOwn);
    // Now exactly the price, which is enough; the purchase takes the money down to zero.
    save.AddMoney(1);
    Click("ButtonPart/BtnBuy");
    EXPECT_EQ(save.Money(), 0);
    EXPECT_TRUE(Info(1002).IsOwn);
    // Owned and undamaged: no price, repair shown but disabled, select offered.
    EXPECT_FALSE(Shown("ButtonPart/BtnBuy"));
    EXPECT_FALSE(Shown("InfoPrice"));
    EXPECT_TRUE(Shown("ButtonPart/BtnRepair"));
    EXPECT_FALSE(Widget("ButtonPart/BtnRepair")->GetComponent<Button>()->interactable());
    EXPECT_EQ(TextOf("ButtonPart/BtnRepair/TxtBtn"), Txt(1011012));
    EXPECT_TRUE(Widget("ButtonPart/BtnSelect")->GetComponent<Button>()->interactable());
    EXPECT_EQ(TextOf("ButtonPart/BtnSelect/TxtBtn"), Txt(1011005));
}

TEST_F(GarageTest, PowerUpgradesToTheTopLevelEachAtTheCostOfTheNextLevel) {
    SaveDataManager& save = SaveDataManager::Instance();
    const VehicleContent& content = UtilsTools::FindVehicleContent(1001);
    // A reference to the live row, so the later calls on it see each upgrade.
    const Row& power = garage.UpgradeRow(VehiclePropertyType::Power);
    EXPECT_EQ(power.State(), Row::BtnState::OwnUnderMaxLv);
    EXPECT_EQ(power.PipCount(), 5u);
    EXPECT_FALSE(power.TipShown());  // no money yet
    Node* row = Widget("UpgradePart/BtnUpgradePower");
    // Without the money the confirmation closes at once and offers money instead; nothing changes.
    row->GetComponent<Button>()->onClick.Invoke();
    // The button is pressed without the money, so the dialog closes and nothing is charged; the
    // level and the money are checked to prove it.
    Confirm();
    EXPECT_FALSE(UpgradeMakeSureDialog::Instance().IsVisble());
    EXPECT_TRUE(NoMoneyTipsDialog::Instance().IsVisble());
    EXPECT_EQ(Info(1001).PowerLv, 0);
    EXPECT_EQ(save.Money(), 0);
    // Closing the confirmation charges nothing.
    save.AddMoney(10000);
    row->GetComponent<Button>()->onClick.Invoke();
    UpgradeMakeSureDialog::Instance().PanelGo()->Find("Window/BtnClose")->GetComponent<Button>()->onClick.Invoke();
    RunSeconds(0.5f);
    EXPECT_EQ(save.Money(), 10000);
    EXPECT_EQ(Info(1001).PowerLv, 0);
    // Back to zero, so that each round of the loop has exactly the cost it adds and no leftovers
    // can hide a wrong price.
    save.CutMoney(10000);
    for (int lv = 0; lv < 5; ++lv) {
        // The cost is looked up under the level being bought, not the one owned: the first round
        // goes from level 0 to 1 and pays the cost of level 1. The fifth round ends at level 5.
        const int cost = content.GetPowerUpGradeCost(lv + 1);
        save.AddMoney(cost);  // exactly the cost: the tip stays hidden, yet the upgrade goes through
        EXPECT_FALSE(power.TipShown()) << lv;
        row->GetComponent<Button>()->onClick.Invoke();
        auto& confirm = UpgradeMakeSureDialog::Instance();
        EXPECT_EQ(confirm.PanelGo()->Find("Window/InfoPrice/TxtValue")->GetComponent<Text>()->text(), std::to_string(cost));
        // The gain shown is the difference between the next level's preview value and the current
        // one, not the new total.
        EXPECT_EQ(confirm.PanelGo()->Find("Window/TxtAdd")->GetComponent<Text>()->text(),
                  "+" + std::to_string(content.GetPowerPreviewValue(lv + 1) - content.GetPowerPreviewValue(lv)));
        Confirm();
        EXPECT_EQ(Info(1001).PowerLv, lv + 1);
        EXPECT_EQ(save.Money(), 0);
        EXPECT_EQ(power.LitPipCount(), static_cast<size_t>(lv + 1));
    }
    // The loop's last upgrade reached level 5, and the notice checked here is the one left by it.
    EXPECT_EQ(InformDialog::Instance().Message(), Txt(1027005));
    EXPECT_EQ(power.State(), Row::BtnState::OwnReachMaxLv);
    EXPECT_EQ(row->Find("TxtValue")->GetComponent<Text>()->color, Row::TXT_VALUE_MAX_LV);
    EXPECT_EQ(row->Find("TxtValue/TxtUpgrade")->GetComponent<Text>()->text(), "");
    EXPECT_EQ(TextOf("UpgradePart/BtnUpgradePower/TxtValue"), std::to_string(content.GetPowerPreviewValue(5)));
    // At the top level the row does nothing, even with money.
    save.AddMoney(5000);
    // Logging is captured before the press, so that the row's refusal is among the lines. The
    // search below compares whole lines, so the text must match exactly.
    auto& log = CaptureLog();
    row->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(UpgradeMakeSureDialog::Instance().IsVisble());
    EXPECT_EQ(save.Money(), 5000);
    EXPECT_NE(std::find(log.begin(), log.end(), "[BtnUpgradeVehicle] 不满足升级条件状态"), log.end());
    // The driven vehicle's tuning follows the new level at once.
    EXPECT_NEAR(vm->CurVehicleController()->tuning().maxDriveForce, content.GetDriveForceValue(5), 1e-3f);
}

TEST_F(GarageTest, RepairAsksForTheDrivenVehicleOnlyAndChargesItsCost) {
    SaveDataManager& save = SaveDataManager::Instance();
    save.AddMoney(5000);
    // The fresh save's value stands for full durability, and the repair must bring it back to
    // exactly this.
    const float full = Info(1001).CurDurableCoef;
    save.SaveDurableInfo(1001, full / 2);
    // Granted directly, without a purchase, so the 5000 stays whole for the sums below.
    save.OwnVehicle(1002);
    save.SaveDurableInfo(1002, Info(1002).CurDurableCoef / 4);
    // The save was changed behind the page's back, so the page must be told to read it again
    // before its price and button are checked.
    garage.RefreshInfoShow();
    const int cost = save.GetRepairCost(1001);
    EXPECT_GT(cost, 0);
    EXPECT_EQ(TextOf("InfoPrice/TxtValue"), std::to_string(cost));
    EXPECT_EQ(TextOf("ButtonPart/BtnRepair/TxtBtn"), Txt(1011004));
    Click("ButtonPart/BtnRepair");
    auto& ask = MakeSureDialog::Instance();
    ASSERT_TRUE(ask.IsVisble());
    EXPECT_EQ(ask.PanelGo()->Find("Window/TxtInfo")->GetComponent<Text>()->text(), Txt(1011014));
    // Asking costs nothing; the money goes only after Yes.
    EXPECT_EQ(save.Money(), 5000);
    ask.PanelGo()->Find("Window/BtnYes")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(save.Money(), 5000 - cost);
    EXPECT_FLOAT_EQ(Info(1001).CurDurableCoef, full);
    EXPECT_EQ(InformDialog::Instance().Message(), Txt(1027007));
    EXPECT_FALSE(Shown("InfoPrice"));
    RunSeconds(3);
    // Another vehicle is repaired at once, without a question or a notice.
    Click("BtnArrowRight");
    // Read before the click, because the repair brings this cost down to zero.
    const int other = save.GetRepairCost(1002);
    EXPECT_GT(other, 0);
    Click("ButtonPart/BtnRepair");
    EXPECT_FALSE(ask.IsVisble());
    // Both repairs have been paid for, each once, out of the same 5000.
    EXPECT_EQ(save.Money(), 5000 - cost - other);
    EXPECT_EQ(save.GetRepairCost(1002), 0);
}
