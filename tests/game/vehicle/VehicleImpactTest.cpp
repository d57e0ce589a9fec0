// VehicleImpactTest.cpp -- durability: loading and saving, wear, break-down and recovery, the warning, and the
// collision rules against every street-item kind.
#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "game/dialogs/notices/WarnDialog.h"
#include "game/props/FireHydrant.h"
#include "game/props/FxControlManager.h"
#include "game/props/FxObject.h"
#include "game/ui/UIManager.h"
#include "tests/game/vehicle/VehicleFixture.h"

using engine::Vec3;

namespace {
// Starts each test with ambulance 1001 standing still, its durability loaded, damage open and wear
// switched off. Most collision tests call OnCollisionEnter with a hand-built collision, so the
// impulse is an exact number and the expected loss can be worked out; the last test drives into
// real items instead.
class VehicleImpactTest : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        vehicle = Drive(1001);
        impact = vehicle->VehicleImpact.get();
        // Wear over time would take points between a hit and its check, so it is off unless a test
        // sets it again.
        impact->AutoCutDownDrubaleSpeed = 0;
        vehicle->VehicleController->SetInputs(0, 0, 0, 1);
        RunSeconds(1);
    }
    // Plenty of points so that no hit empties them.
    void GiveDurability(float total) {
        // Total and surplus are set together, which keeps the percentage at 100. Writing the
        // fields directly also bypasses CutDurable and AddDurableByPercent, so it does not by
        // itself end a break-down.
        impact->TotalDruable = total;
        impact->SurplusDruable = total;
    }
    // An item of the kind as the asset files name it; it authors itself (tag, body, the kind's values).
    BaseImpactItem* Item(const std::string& kind, Vec3 at = {0, 0.5f, 10}) {
        engine::Node* n = engine::Node::Create(kind);
        n->SetLocalPosition(at);
        n->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1, 0.6f});
        // The component class is looked up by its name. The cast is unchecked, so kind must name a
        // class derived from BaseImpactItem. The box is added first, and at the default height of
        // 0.5 its 1 m tall shape rests exactly on the ground at y = 0.
        return static_cast<BaseImpactItem*>(engine::ComponentRegistry::Add(*n, kind));
    }
    // A hit as the physics reports it to the vehicle: the impulse points back from the item.
    void Hit(BaseImpactItem& item, float j) {
        contact.point = item.node()->position();
        contact.normal = {0, 0, -1};
        engine::Collision c;
        c.collider = item.Collider.get();
        c.node = item.node();
        c.rigidbody = item.CurRigidbody.get();
        c.impulse = {0, 0, -j};
        // The span does not own its data: it points at the fixture's contact member, which has to
        // stay alive and unchanged while the collision is read.
        c.contacts = std::span<const engine::ContactPoint>(&contact, 1);
        impact->OnCollisionEnter(c);
    }
    VehicleData* vehicle = nullptr;
    VehicleImpact* impact = nullptr;
    engine::ContactPoint contact;
};

const char* const kHeldKinds[] = {"AdBox", "Bench", "FireHydrant", "MetalBarrier"};
const char* const kLooseKinds[] = {"TrashBin", "Mailbox", "Garbage"};
}  // namespace

// The save holds points per kilogram, not points. With a mass of 1500, for example, losing 300
// points lowers the saved coefficient by 300 / 1500 = 0.2.
TEST_F(VehicleImpactTest, PointsComeFromTheSaveScaledByMassAndGoBackAsACoefficient) {
    const VehicleContent& content = UtilsTools::FindVehicleContent(1001);
    const float m = vehicle->VehicleController->rigidbody()->mass();
    EXPECT_FLOAT_EQ(impact->TotalDruable, content.GetTotalDurableCoef(0) * m);
    EXPECT_FLOAT_EQ(impact->SurplusDruable, impact->TotalDruable);  // a new save starts fully repaired
    impact->CutDurable(300);
    impact->SaveDurableInfo();
    EXPECT_FLOAT_EQ(SaveDataManager::Instance().GetVehicleInfo(1001).CurDurableCoef, (impact->TotalDruable - 300) / m);
}

TEST_F(VehicleImpactTest, SavedAtZeroStartsBrokenDownAndARepairPropRestoresTheNormalTuning) {
    SaveDataManager::Instance().SaveDurableInfo(1001, 0);
    // Drive() has already loaded the durability once, so the new saved value has no effect until
    // it is loaded again.
    impact->LoadDurableInfo();
    EXPECT_TRUE(impact->IsBreakDown());
    EXPECT_EQ(vehicle->VehicleController->tuning(), NormalConfig(1001).BreakDownTuning());
    // Despite the name the argument is a fraction: 0.1 adds a tenth of the total, and that is
    // enough to end the break-down and bring the normal tuning back.
    impact->AddDurableByPercent(0.1f);
    EXPECT_FALSE(impact->IsBreakDown());
    EXPECT_EQ(vehicle->VehicleController->tuning(), NormalConfig(1001).NormalTuning());
    EXPECT_FLOAT_EQ(impact->CurSurplusDruablePercent(), 0.1f);
}

TEST_F(VehicleImpactTest, DurabilityStaysWithinZeroAndTheTotal) {
    impact->CutDurable(1e9f);
    EXPECT_EQ(impact->SurplusDruable, 0.0f);
    EXPECT_TRUE(impact->IsBreakDown());
    impact->CutDurable(5);
    EXPECT_EQ(impact->SurplusDruable, 0.0f);
    // 7 means seven times the total, so the result must be capped at the total.
    impact->AddDurableByPercent(7);
    EXPECT_EQ(impact->SurplusDruable, impact->TotalDruable);
    EXPECT_FALSE(impact->IsBreakDown());
}

TEST_F(VehicleImpactTest, WearsOnlyAboveOneMetrePerSecondReversingIncluded) {
    impact->AutoCutDownDrubaleSpeed = 10;
    GiveDurability(10000);
    RunSeconds(2);  // standing in P
    EXPECT_EQ(impact->SurplusDruable, 10000.0f);
    // Negative throttle drives backwards and gives a negative speed, so wear has to go by the size
    // of the speed and not its sign.
    vehicle->VehicleController->SetInputs(0, -1, 0, 0);
    RunSeconds(3);
    ASSERT_LT(vehicle->VehicleController->speed(), -1.0f);
    // At 10 points a second, a loss above 10 means more than one second of wear. It stays below
    // 30, because the start of the run, slower than 1 m/s, costs nothing.
    EXPECT_LT(impact->SurplusDruable, 10000.0f - 10.0f);
    EXPECT_GT(impact->SurplusDruable, 10000.0f - 30.0f);  // at most 3 s of wear
}

TEST_F(VehicleImpactTest, LowDurabilityWarnsOncePerVehicleUntilARepair) {
    int& shown = warningsShown;
    const float total = impact->TotalDruable;
    // Leaves 15 percent, which is not yet low. The next cut leaves 9 percent and warns; the one
    // after leaves 8 percent and stays quiet because the warning is already recorded in the save.
    impact->CutDurable(total * 0.85f);
    EXPECT_EQ(shown, 0);
    impact->CutDurable(total * 0.06f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(SaveDataManager::Instance().GetDurableWarn(1001));
    impact->CutDurable(total * 0.01f);
    EXPECT_EQ(shown, 1);

    // The repair changes the save and clears the way for a new warning; the reload then brings the
    // points back into the component. Cutting 95 percent leaves 5 percent and warns a second time.
    SaveDataManager::Instance().RepairVehicle(1001);
    impact->LoadDurableInfo();
    impact->CutDurable(total * 0.95f);
    EXPECT_EQ(shown, 2);
}

TEST_F(VehicleImpactTest, TheWarningIsTheLowDurabilityDialog) {
    UIManager::Instance();
    // The fixture replaced this callback with a counter. The game's own one is put back here so
    // that the real dialog opens.
    VehicleImpact::ShowLowDurableWarnDialog() = showWarnDialog;
    EXPECT_FALSE(WarnDialog::Instance().IsVisble());
    impact->CutDurable(impact->TotalDruable * 0.95f);
    Step();
    EXPECT_TRUE(WarnDialog::Instance().IsVisble());
}

TEST_F(VehicleImpactTest, AHitOnAnythingButStreetFurnitureCostsTheWholeImpulse) {
    GiveDurability(100000);
    engine::Node* wall = engine::Node::Create("Wall");
    auto* box = wall->AddComponent<engine::BoxCollider>();
    // Neither a rigidbody nor contacts are filled in, as for a plain static wall, so the handler
    // must cope with both being absent.
    engine::Collision c;
    c.collider = box;
    c.node = wall;
    c.impulse = {0, 0, -5000};
    impact->OnCollisionEnter(c);
    EXPECT_FLOAT_EQ(impact->SurplusDruable, 95000.0f);
    impact->CloseImpact();
    impact->OnCollisionEnter(c);
    EXPECT_FLOAT_EQ(impact->SurplusDruable, 95000.0f) << "closed damage counts nothing";
}

TEST_F(VehicleImpactTest, HeldItemsHitAtTheirThresholdOnlyDamage) {
    for (const char* kind : kHeldKinds) {
        SCOPED_TRACE(kind);
        GiveDurability(100000);
        BaseImpactItem* item = Item(kind);
        Step(2);
        ASSERT_TRUE(item->IslockGround);
        // The impulse equals the threshold exactly. Breaking loose takes more than that, so the
        // item stays kinematic and the vehicle loses the threshold times the item's coefficient.
        Hit(*item, item->BreakageImpluse);
        EXPECT_FLOAT_EQ(impact->SurplusDruable, 100000 - item->BreakageImpluse * item->DamageVehicleCoef);
        EXPECT_TRUE(item->CurRigidbody->isKinematic());
        RunSeconds(1);
        EXPECT_EQ(item->node()->position(), (Vec3{0, 0.5f, 10})) << "stays standing";
        // Removed so that the next kind can stand at the same spot without touching this one.
        engine::Destroy(item->node());
    }
    EXPECT_TRUE(FxControlManager::Instance()->FxObjects(FireHydrant::WATER_FX_ID).empty()) << "no water at 26000";
}

TEST_F(VehicleImpactTest, HeldItemsHitAboveTheirThresholdFlyOffElasticallyAndTheVehicleKeepsTheRest) {
    for (const char* kind : kHeldKinds) {
        SCOPED_TRACE(kind);
        GiveDurability(100000);
        BaseImpactItem* item = Item(kind);
        Step(2);
        const float b = item->BreakageImpluse, c = item->DamageVehicleCoef;
        // Only the impulse above the threshold becomes motion: 3000 / 1500 gives v = 2 m/s for the
        // vehicle against an item at rest. For an item of 500 kg, say, the elastic formula throws
        // it at 2 * 3000 / 2000 = 3 m/s, so p = 1500, and the vehicle keeps 2 * 1000 / 2000 = 1
        // m/s. Momentum adds up: 1500 + 1500 = 3000.
        const float j = b + 3000, mV = 1500, mI = item->Mass();
        const float v = (j - b) / mV;
        const float p = v * (2 * mV / (mV + mI)) * mI;
        Hit(*item, j);
        // The threshold is charged in full here and the coefficient scales just the momentum
        // passed on, unlike a hit at the threshold, where it scales the whole impulse.
        EXPECT_FLOAT_EQ(impact->SurplusDruable, 100000 - (b + p * c));
        EXPECT_FALSE(item->CurRigidbody->isKinematic());
        EXPECT_NEAR(item->CurRigidbody->velocity().z, p / mI, 1e-3f) << "thrown along the travel";
        // Both velocities are read right after the call, before a physics step can change them
        // through friction or gravity.
        EXPECT_NEAR(vehicle->VehicleController->rigidbody()->velocity().z, v * (mV - mI) / (mV + mI), 1e-4f);
        EXPECT_TRUE(item->IslockGround) << "still counted as held until recovered";
        EXPECT_FALSE(item->IsOpenAutoClean());
        // The hit left the vehicle moving. It must be at rest again, or the next kind's expected
        // velocities would not hold.
        vehicle->VehicleController->Stop();
        engine::Destroy(item->node());
        Step();
    }
}

TEST_F(VehicleImpactTest, LooseItemsCostTheirShareAndStartTheirCleanUp) {
    for (const char* kind : kLooseKinds) {
        SCOPED_TRACE(kind);
        GiveDurability(100000);
        BaseImpactItem* item = Item(kind);
        Step(2);
        ASSERT_FALSE(item->IslockGround);
        ASSERT_FALSE(item->CurRigidbody->isKinematic());
        Hit(*item, 5000);
        // Loose items have no holding threshold to overcome, so the coefficient applies to the
        // whole 5000.
        EXPECT_FLOAT_EQ(impact->SurplusDruable, 100000 - 5000 * item->DamageVehicleCoef);
        EXPECT_TRUE(item->IsOpenAutoClean());
        engine::Destroy(item->node());
    }
}

TEST_F(VehicleImpactTest, ABrokenHydrantSpraysForTenSeconds) {
    GiveDurability(100000);
    BaseImpactItem* hydrant = Item("FireHydrant", {3, 0.5f, 10});
    Step(2);
    // One unit over the 26000 at which a hydrant still holds.
    Hit(*hydrant, 26001);
    auto& water = FxControlManager::Instance()->FxObjects(FireHydrant::WATER_FX_ID);
    ASSERT_EQ(water.size(), 1u);
    EXPECT_TRUE(water[0]->IsInUse());
    EXPECT_EQ(water[0]->node()->position(), (Vec3{3, 0.5f, 10}));
    // The two checks bracket the end of the spray: still playing at 9.8 s, finished at 10.2 s.
    RunSeconds(9.8f);
    EXPECT_TRUE(water[0]->IsPlaying());
    RunSeconds(0.4f);
    EXPECT_FALSE(water[0]->IsInUse());
    // The effect object is switched off but stays in the list, so water[0] can still be read after
    // the spray ends.
    EXPECT_FALSE(water[0]->node()->activeSelf());
}

TEST_F(VehicleImpactTest, DrivingIntoGarbageAndABenchPushesOneAwayAndKnocksTheOtherOver) {
    GiveDurability(1e6f);
    // Both items stand within half a metre of the vehicle's centre line, the bag first, so that
    // its cost can be read before the bench is reached.
    BaseImpactItem* bag = Item("Garbage", {0.5f, 0.5f, 25});
    BaseImpactItem* bench = Item("Bench", {-0.5f, 0.5f, 60});
    engine::VehicleController& vc = *vehicle->VehicleController;
    // 45 km/h is 12.5 m/s. AccelerateTo leaves the throttle fully open, so the vehicle keeps
    // gaining speed through the run that follows.
    AccelerateTo(vc, 45 / 3.6f);
    RunSeconds(1.5f);
    EXPECT_TRUE(bag->IsOpenAutoClean());
    EXPECT_GT(bag->node()->position().z, 26.0f);
    const float afterBag = impact->SurplusDruable;
    EXPECT_LT(afterBag, 1e6f);
    EXPECT_GT(afterBag, 1e6f - 100) << "a bag of garbage costs next to nothing";
    vc.SetInputs(0, 1, 0, 0);
    RunSeconds(3);
    EXPECT_FALSE(bench->CurRigidbody->isKinematic()) << "at this speed a bench breaks loose";
    EXPECT_GT(bench->node()->position().z, 61.0f);
    // Breaking a held item costs its full threshold plus a share of the momentum passed on, so the
    // loss since the bag must exceed the threshold alone.
    EXPECT_LT(impact->SurplusDruable, afterBag - bench->BreakageImpluse);
}
