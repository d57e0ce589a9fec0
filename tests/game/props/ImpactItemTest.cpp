// ImpactItemTest.cpp -- street items: the kinds' rows, authoring, clean-up of loose items and recovery.
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/props/BaseImpactItem.h"
#include "tests/TestWorld.h"

using engine::Vec3;

namespace {
// Builds single street items on a flat ground, knocks them loose or opens their clean-up, and
// checks where they end up after some simulated time. Item() creates a node and adds the kind's
// component by name; that component supplies the tag, body and collider that the tests then use.
// Held kinds start kinematic and loose ones are free to move. RecoverItem() is checked against the
// pose and the held state that an item recorded when it was created.
class ImpactItemTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::Node* ground = engine::Node::Create("Ground");
        // The box is 1 thick and centred at -0.5, so its top lies at y = 0 and an item rests with
        // its centre at 0.5.
        ground->SetLocalPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    }
    BaseImpactItem* Item(const std::string& kind, Vec3 at = {0, 0.5f, 0}) {
        engine::Node* n = engine::Node::Create(kind);
        n->SetLocalPosition(at);
        // A turned start pose, so that recovery has a rotation of its own to restore and not just
        // the identity.
        n->SetEulerAngles({0, 30, 0});
        n->AddComponent<engine::BoxCollider>();
        // The component is looked up by name and cast without a check, so kind must name a
        // registered type derived from BaseImpactItem.
        return static_cast<BaseImpactItem*>(engine::ComponentRegistry::Add(*n, kind));
    }
    // Knocks an item loose and sends it off.
    void Knock(BaseImpactItem& item, Vec3 velocity) {
        // A kinematic body is not moved by forces or gravity, so a held item has to be released
        // before the velocity can carry it off.
        item.CurRigidbody->SetIsKinematic(false);
        item.CurRigidbody->SetVelocity(velocity);
    }
};

// The values expected of one kind. held stands for both the ground lock and the kinematic body; in
// the table the kinds that are not held have a breakage of 0.
struct Row {
    const char* kind;
    bool held;
    float breakage, coef, mass, cleanDelay;
};
const Row kRows[] = {
    {"AdBox", true, 10000, 0.1f, 80, 4},       {"Bench", true, 11000, 0.2f, 90, 4},
    {"FireHydrant", true, 26000, 0.5f, 100, 10}, {"MetalBarrier", true, 9000, 0.1f, 30, 4},
    {"TrashBin", false, 0, 0.1f, 15, 4},        {"Mailbox", false, 0, 0.2f, 30, 5},
    {"Garbage", false, 0, 0.001f, 10, 4},
};
}  // namespace

TEST_F(ImpactItemTest, EachKindAuthorsItselfWithItsRow) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.kind);
        BaseImpactItem* item = Item(r.kind);
        EXPECT_EQ(item->node()->tag(), "ImpactItem");
        ASSERT_TRUE(item->CurRigidbody);
        ASSERT_TRUE(item->Collider);
        EXPECT_EQ(item->IslockGround, r.held);
        EXPECT_EQ(item->CurRigidbody->isKinematic(), r.held);
        EXPECT_EQ(item->BreakageImpluse, r.breakage);
        EXPECT_FLOAT_EQ(item->DamageVehicleCoef, r.coef);
        EXPECT_EQ(item->Mass(), r.mass);
        EXPECT_EQ(item->Kind().AutoCleanDelay, r.cleanDelay);
        EXPECT_EQ(item->OriginalPosition, (Vec3{0, 0.5f, 0}));
        EXPECT_EQ(item->OriginalIsUnlockGround, r.held);
        // The items are all created at the same spot, so each is removed, with a step to let that
        // take effect, before the next kind appears.
        engine::Destroy(item->node());
        Step();
    }
}

TEST_F(ImpactItemTest, HeldItemsStandFirmAndLooseOnesSettle) {
    BaseImpactItem* bench = Item("Bench", {0, 2, 0});
    BaseImpactItem* bin = Item("TrashBin", {3, 2, 0});
    RunSeconds(2);
    // Compared exactly: the bench hangs at height 2 with nothing under it and must not sink at
    // all, while the bin falls until it lies on the ground.
    EXPECT_EQ(bench->node()->position(), (Vec3{0, 2, 0}));
    EXPECT_NEAR(bin->node()->position().y, 0.5f, 0.05f);
}

TEST_F(ImpactItemTest, ALooseItemIsCleanedAwayOnlyAfterRestingForItsDelay) {
    BaseImpactItem* bin = Item("TrashBin");
    Step(2);
    bin->OpenAutoClean();
    bin->CurRigidbody->SetUseGravity(false);  // keeps sliding on: no friction holds it back in the air
    bin->node()->SetPosition({0, 3, 0});
    bin->CurRigidbody->SetVelocity({1, 0, 0});
    // Longer than the bin's delay of 4 seconds, so a countdown that ignored movement would already
    // have removed it.
    RunSeconds(6);
    EXPECT_TRUE(bin->node()->activeSelf()) << "a moving item is never cleaned";

    bin->CurRigidbody->SetVelocity({});
    // The rest starts at the stop above: 3.9 seconds is just under the delay of 4, and 0.3 more
    // makes 4.2.
    RunSeconds(3.9f);
    EXPECT_TRUE(bin->node()->activeSelf());
    RunSeconds(0.3f);
    EXPECT_FALSE(bin->node()->activeSelf());
}

TEST_F(ImpactItemTest, RecoveringPutsKnockedItemsBackButNotOnesCleanedAway) {
    BaseImpactItem* bench = Item("Bench", {0, 0.5f, 0});
    BaseImpactItem* mailbox = Item("Mailbox", {5, 0.5f, 0});
    Step(2);
    Knock(*bench, {4, 3, 2});
    Knock(*mailbox, {0, 0, 3});
    mailbox->OpenAutoClean();
    // Leaves the mailbox time to come to rest and then wait out its 5 seconds. The bench has no
    // clean-up opened, so it only lies where it landed.
    RunSeconds(8);
    ASSERT_FALSE(mailbox->node()->activeSelf());
    ASSERT_GT(Vec3::Distance(bench->node()->position(), bench->OriginalPosition), 1.0f);

    bench->RecoverItem();
    mailbox->RecoverItem();
    EXPECT_EQ(bench->node()->position(), bench->OriginalPosition);
    EXPECT_LT(engine::Quat::Angle(bench->node()->rotation(), bench->OtignalRatation), 0.01f);
    EXPECT_TRUE(bench->CurRigidbody->isKinematic());
    // The extra second shows that the bench is held again; a body left free could still drift or
    // tip after the move.
    RunSeconds(1);
    EXPECT_EQ(bench->node()->position(), bench->OriginalPosition) << "stands again, held";
    EXPECT_FALSE(mailbox->node()->activeSelf()) << "cleaned away for the rest of the run";
}

TEST_F(ImpactItemTest, RecoveringALooseItemStopsItAndClosesItsCleanUp) {
    BaseImpactItem* bin = Item("TrashBin", {0, 0.5f, 0});
    Step(2);
    Knock(*bin, {0, 0, 6});
    bin->OpenAutoClean();
    // At 6 units a second the bin is still sliding when it is put back, so staying within 0.05 for
    // the next second requires that its speed was cleared as well.
    RunSeconds(0.3f);
    bin->RecoverItem();
    EXPECT_FALSE(bin->IsOpenAutoClean());
    RunSeconds(1);
    EXPECT_LT(Vec3::Distance(bin->node()->position(), bin->OriginalPosition), 0.05f);
}

TEST_F(ImpactItemTest, ALooseItemPutBackSleepsInItsPlaceUntilSomethingHitsIt) {
    BaseImpactItem* bin = Item("TrashBin", {0, 0.5f, 0});
    Step(2);
    Knock(*bin, {0, 0, 6});
    RunSeconds(0.3f);
    bin->RecoverItem();
    Step();
    EXPECT_TRUE(bin->CurRigidbody->IsSleeping()) << "the move back does not wake it";
    EXPECT_EQ(bin->node()->position(), bin->OriginalPosition);

    engine::Node* box = engine::Node::Create("Box");
    box->SetLocalPosition({-3, 0.5f, 0});
    box->AddComponent<engine::BoxCollider>();
    auto* body = box->AddComponent<engine::Rigidbody>();
    // Far heavier than the bin's 15, so the push is clear: the bin must end more than 1 unit from
    // its place at x = 0.
    body->SetMass(100);
    Step();
    body->SetVelocity({8, 0, 0});
    RunSeconds(1);
    EXPECT_GT(bin->node()->position().x, 1.0f) << "a hit still wakes it and pushes it away";
}
