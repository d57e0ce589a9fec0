// PhysicsTest.cpp -- bodies, compound parts, triggers, collisions, ray casts and run-time changes of the world.
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameLayers.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Records every trigger and collision hook it receives, with the collider named.
class Recorder : public Component {
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    // Runs parallel to collisions, with a zero vector where a collision had no contacts.
    std::vector<Vec3> firstContactNormals;
    // Counted, not listed, because a stay repeats for as long as the overlap lasts and would swamp
    // the enter and exit order.
    int stays = 0;
    void OnTriggerEnter(Collider& c) override { events.push_back("enter " + c.node()->name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& c) override { events.push_back("exit " + c.node()->name()); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("hit " + c.collider->node()->name());
        collisions.push_back(c);
        firstContactNormals.push_back(c.contacts.empty() ? Vec3{} : c.contacts[0].normal);
    }
};

class PhysicsTest : public TestWorld {
protected:
    // The size is in full edge lengths and the position is relative to the parent, if there is
    // one. Without a Body on it or above it, the box is static.
    Node* Box(const std::string& name, Vec3 pos, Vec3 size, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition(pos);
        n->AddComponent<BoxCollider>()->SetSize(size);
        return n;
    }
    // One metre thick and centred at -0.5, so its top is at y = 0 and a unit box resting on it has
    // its centre at 0.5.
    Node* Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }
    // Goes on a node that may already have colliders, or children with colliders; the body takes
    // them all in as its parts.
    Rigidbody* Body(Node* n, float mass, bool kinematic = false) {
        auto* rb = n->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        rb->SetIsKinematic(kinematic);
        return rb;
    }
};
}  // namespace

TEST_F(PhysicsTest, DynamicBoxFallsAndRestsOnStaticGround) {
    Ground();
    Node* box = Box("Crate", {0, 3, 0}, {1, 1, 1});
    Body(box, 10);
    RunSeconds(0.5f);
    EXPECT_LT(box->position().y, 2.0f);  // falling
    RunSeconds(2.5f);
    EXPECT_NEAR(box->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box->GetComponent<Rigidbody>()->velocity().Length(), 0.0f, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodyHoldsItsPlaceUntilItBreaksLoose) {
    Ground();
    Node* box = Box("Bench", {0, 2, 0}, {1, 1, 1});
    Rigidbody* rb = Body(box, 90, true);
    auto* rec = box->AddComponent<Recorder>();
    RunSeconds(1);
    // Compared as an exact value: a kinematic body does not sink at all, though it hangs above the
    // ground.
    EXPECT_FLOAT_EQ(box->position().y, 2.0f);

    rb->SetIsKinematic(false);
    // The switch is immediate: an impulse right after it moves the body.
    rb->AddForceAtPosition({900, 0, 0}, box->position(), ForceMode::Impulse);
    // An impulse changes the speed by impulse / mass, here 900 / 90 = 10 m/s, and shows before any
    // step has run.
    EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-3f);
    RunSeconds(2);
    EXPECT_LT(box->position().y, 0.7f);
    EXPECT_GT(box->position().x, 3.0f);
    EXPECT_EQ(rec->events.front(), "hit Ground");
}

TEST_F(PhysicsTest, AKinematicBodyThatSleepsIsStillHitAndMovedByItsNode) {
    Ground();
    Node* bench = Box("Bench", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* held = Body(bench, 90, true);
    held->SetSleepsWhileKinematic(true);
    auto* rec = bench->AddComponent<Recorder>();
    RunSeconds(0.1f);
    EXPECT_TRUE(held->IsSleeping());

    // Centres are 1 m apart when the two unit boxes touch, so the car must stop near z = -1.
    // Unhindered at 8 m/s it would be near z = 4 after the second.
    Node* car = Box("Car", {0, 0.5f, -4}, {1, 1, 1});
    Rigidbody* rb = Body(car, 1000);
    Step();
    rb->SetVelocity({0, 0, 8});
    RunSeconds(1);
    ASSERT_FALSE(rec->events.empty());
    EXPECT_EQ(rec->events.front(), "hit Car");
    EXPECT_LT(car->position().z, -0.9f) << "the sleeping body still stops what runs into it";
    EXPECT_FLOAT_EQ(bench->position().z, 0.0f);
    // Takes the car out of contact, since touching it could keep the bench awake.
    car->SetActive(false);
    RunSeconds(0.1f);
    EXPECT_TRUE(held->IsSleeping()) << "asleep again once nothing touches it";

    // Put elsewhere by its node, it stands there asleep and blocks there.
    bench->SetLocalPosition({10, 0.5f, 0});
    RunSeconds(0.1f);
    EXPECT_TRUE(held->IsSleeping());
    EXPECT_TRUE(Physics::Raycast({10, 10, 0}, {0, -1, 0}, 20, Layers::AllMask, false));
    // Broken loose, it falls and rolls as any dynamic body.
    held->SetIsKinematic(false);
    held->AddForceAtPosition({900, 0, 0}, bench->position(), ForceMode::Impulse);
    RunSeconds(0.5f);
    // Starts from x = 10 with 900 / 90 = 10 m/s, so half a second carries it at most about 5 m;
    // friction and tumbling take some of that.
    EXPECT_GT(bench->position().x, 11.0f);
}

TEST_F(PhysicsTest, CollisionReportsThePartHitAndImpulseAwayFromTheOther) {
    Box("Wall", {0, 1, 10}, {10, 2, 1});
    // Has no collider of its own: the body's shape is made of the Rear and Front children added
    // below.
    Node* car = Node::Create("Car");
    car->SetLocalPosition({0, 1, 0});
    Rigidbody* rb = Body(car, 1000);
    // Without gravity the car flies level into the wall, and no other contact can get into the
    // log.
    rb->SetUseGravity(false);
    Box("Rear", {0, 0, -1}, {1, 1, 1}, car);
    Box("Front", {0, 0, 1}, {1, 1, 1}, car);
    auto* carRec = car->AddComponent<Recorder>();
    auto* wallRec = Node::Create("Probe")->AddComponent<Recorder>();  // hears nothing: not involved
    Step();
    rb->SetVelocity({0, 0, 10});
    // The front face starts at z = 1.5 and the wall's near face is at 9.5, so the 8 m take 0.8 s
    // at 10 m/s and the hit falls well within the run.
    RunSeconds(1.5f);

    ASSERT_EQ(carRec->events, (std::vector<std::string>{"hit Wall"}));
    const Collision& c = carRec->collisions[0];
    // The other side's body is null when it is a static collider.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_EQ(c.contacts[0].thisCollider->node()->name(), "Front");
    // The car received an impulse pointing back from the wall: about its momentum, a little more if it bounced.
    EXPECT_LT(c.impulse.z, -5000.0f);
    // The normal in the car's report points from the wall towards the car, the same way as the
    // impulse.
    EXPECT_NEAR(carRec->firstContactNormals[0].z, -1.0f, 0.05f);
    EXPECT_TRUE(wallRec->events.empty());
}

TEST_F(PhysicsTest, AHitWithSeveralPartsIsOneCollisionWithTheWholeImpulse) {
    Box("Wall", {0, 1, 10}, {10, 2, 1});
    Node* car = Node::Create("Car");
    car->SetLocalPosition({0, 1, 0});
    Rigidbody* rb = Body(car, 1000);
    rb->SetUseGravity(false);
    // Left and Right sit side by side at the same depth, so both meet the wall at the same moment.
    Node* left = Box("Left", {-1, 0, 0}, {1, 1, 1}, car);
    Box("Right", {1, 0, 0}, {1, 1, 1}, car);
    auto* carRec = car->AddComponent<Recorder>();
    auto* leftRec = left->AddComponent<Recorder>();
    Step();
    rb->SetVelocity({0, 0, 10});
    RunSeconds(1.5f);
    // Two parts touch, yet the body's node gets one event and not one per part.
    ASSERT_EQ(carRec->events, (std::vector<std::string>{"hit Wall"}));
    EXPECT_EQ(leftRec->events, carRec->events) << "a part's own node hears the hit it takes part in";
    const Collision& c = carRec->collisions[0];
    bool leftSeen = false, rightSeen = false;
    for (const ContactPoint& p : c.contacts) {
        leftSeen |= p.thisCollider->node()->name() == "Left";
        rightSeen |= p.thisCollider->node()->name() == "Right";
    }
    EXPECT_TRUE(leftSeen && rightSeen);
    // The momentum is 1000 * 10 = 10000. Split between the two parts it would be about 5000 each,
    // so the bound rules out a share.
    EXPECT_GT(-c.impulse.z, 9000.0f) << "the whole momentum, not a part's share";
}

TEST_F(PhysicsTest, BothSidesHearACollisionWithOppositeImpulses) {
    Ground();
    Node* wall = Box("Wall", {0, 1, 6}, {4, 2, 1});
    auto* wallRec = wall->AddComponent<Recorder>();
    Node* ball = Node::Create("Ball");
    ball->SetLocalPosition({0, 1, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Rigidbody* rb = Body(ball, 50);
    // Keeps the ball at y = 1, half a metre clear of the ground, so the wall is the only thing it
    // hits.
    rb->SetUseGravity(false);
    auto* ballRec = ball->AddComponent<Recorder>();
    Step();
    rb->SetVelocity({0, 0, 8});
    RunSeconds(1.5f);
    ASSERT_EQ(wallRec->collisions.size(), 1u);
    ASSERT_EQ(ballRec->collisions.size(), 1u);
    EXPECT_EQ(wallRec->collisions[0].rigidbody, rb);
    // Each side is told the impulse it received itself, so the two cancel out.
    Vec3 sum = wallRec->collisions[0].impulse + ballRec->collisions[0].impulse;
    EXPECT_NEAR(sum.Length(), 0.0f, 1e-3f);
    // The ball brings 50 * 8 = 400 along +z, and the wall is pushed the same way.
    EXPECT_GT(wallRec->collisions[0].impulse.z, 300.0f);
}

TEST_F(PhysicsTest, TriggerOnABodysChildEntersAndExitsOncePerCrossingAsItself) {
    Ground();
    Node* zone = Node::Create("Zone");
    zone->SetLocalPosition({0, 1, 10});
    auto* sphere = zone->AddComponent<SphereCollider>();
    sphere->SetRadius(2);
    sphere->SetIsTrigger(true);
    auto* zoneRec = zone->AddComponent<Recorder>();

    Node* car = Box("Car", {0, 1, 0}, {2, 1, 4});
    Rigidbody* rb = Body(car, 1500);
    rb->SetUseGravity(false);
    auto* carRec = car->AddComponent<Recorder>();
    // A trigger below the body's node, shorter than the car, so it crosses the zone's edge later
    // going in and earlier going out.
    Node* task = Box("TaskTrigger", {0, 0.5f, 0}, {1, 1, 1}, car);
    task->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* taskRec = task->AddComponent<Recorder>();
    Step();

    for (int pass = 0; pass < 2; ++pass) {
        // At 5 m/s for 4.5 s the car covers about 22 m, past the zone that spans z = 8 to 12, and
        // the second pass brings it back. The layout is symmetric, so both directions give the
        // same order.
        rb->SetVelocity({0, 0, pass == 0 ? 5.0f : -5.0f});
        RunSeconds(4.5f);
    }
    // The body's solid part and its trigger child each cross the zone once per pass, and are told apart.
    const std::vector<std::string> pass{"enter Car", "enter TaskTrigger", "exit TaskTrigger", "exit Car"};
    std::vector<std::string> twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    // The zone reaches below the ground's surface, yet the ground is missing from the list: a
    // static trigger does not report static shapes.
    EXPECT_EQ(zoneRec->events, twice);
    // The car and zone overlap over 8 m of travel, 1.6 s per pass, so there is ample room above
    // this bound.
    EXPECT_GT(zoneRec->stays, 20);
    // The child's own components hear its crossings; the body's node hears those of all its parts.
    EXPECT_EQ(taskRec->events, (std::vector<std::string>{"enter Zone", "exit Zone", "enter Zone", "exit Zone"}));
    // Two passes, two parts, one enter and one exit each: 2 * 2 * 2 = 8.
    EXPECT_EQ(carRec->events.size(), 8u);
}

TEST_F(PhysicsTest, StaticTriggerIgnoresStaticShapesAndMovesWithItsNode) {
    Node* wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
    Node* zone = Box("Zone", {0, 0, 0}, {3, 3, 3});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* rec = zone->AddComponent<Recorder>();
    Node* crate = Box("Crate", {20, 0, 0}, {1, 1, 1});
    // Kinematic, so it stays at x = 20 without ground, but having a body is enough for a trigger
    // to notice it.
    Body(crate, 5, true);
    Step(5);
    EXPECT_TRUE(rec->events.empty()) << "static wall inside a static trigger";
    zone->SetPosition({20, 0, 0});  // a job trigger deployed elsewhere
    Step(2);
    // Moving the zone onto the crate counts as the crate entering, and the wall left behind adds
    // no exit because it never entered.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter Crate"}));
    (void)wall;
}

TEST_F(PhysicsTest, DisablingAndDestroyingTakeShapesOutAtOnce) {
    Node* zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* rec = zone->AddComponent<Recorder>();
    Node* crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    Body(crate, 5, true);
    Step(2);
    ASSERT_EQ(rec->events, (std::vector<std::string>{"enter Crate"}));

    crate->SetActive(false);  // leaving the world ends the crossing
    Step(2);
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter Crate", "exit Crate"}));
    // The last argument leaves triggers out, so the zone, still in the ray's path, cannot be what
    // is hit.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Layers::AllMask, false));

    crate->SetActive(true);
    Step(2);
    EXPECT_EQ(rec->events.back(), "enter Crate");
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Layers::AllMask, false));

    Destroy(crate);
    Step(2);
    // The three are enter, exit, enter from before. Switching a node off ends the overlap with an
    // exit, but destroying it does not.
    EXPECT_EQ(rec->events.size(), 3u) << "a destroyed collider has no exit to report";
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Layers::AllMask, false));
}

TEST_F(PhysicsTest, RaycastHonoursLayersOfEachPartAndSkipsTriggersOnRequest) {
    Node* car = Box("Car", {0, 1, 0}, {2, 1, 4});
    car->SetLayer(GameLayers::DriveVehicle);
    Body(car, 1500, true);
    // A part can have a layer different from its body's. Its local height of 2 puts it at y = 3,
    // above the car's top at 1.5.
    Node* icon = Box("MapIcon", {0, 2, 0}, {1, 0.2f, 1}, car);
    icon->SetLayer(GameLayers::MiniMap);
    Node* zone = Box("Zone", {0, 6, 0}, {2, 1, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);

    auto top = Physics::Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider->node(), zone);
    // The zone's top is at 6 + 0.5 = 6.5, and 10 - 6.5 = 3.5. Without further arguments the ray
    // takes triggers too.
    EXPECT_NEAR(top->distance, 3.5f, 0.01f);

    auto icons = Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Layers::Mask(GameLayers::MiniMap), false);
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->collider->node(), icon);
    // The collider tells which part was hit, while the hit's own node is that of the body the part
    // belongs to.
    EXPECT_EQ(icons->node(), car);  // the body's node

    auto body = Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Layers::Mask(GameLayers::DriveVehicle), false);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->collider->node(), car);
    EXPECT_NEAR(body->point.y, 1.5f, 0.01f);
    EXPECT_NEAR(body->normal.y, 1.0f, 1e-3f);

    // Five metres down from y = 10 ends at y = 5, short of the car's top at 1.5.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 5, Layers::Mask(GameLayers::DriveVehicle)));
}

TEST_F(PhysicsTest, SphereCastMeetsWhatComesWithinItsRadiusAndNoTriggers) {
    Box("Wall", {0, 0, 10}, {4, 4, 2});  // its near face at z = 9, its side at x = 2
    // Lies right across the path in front of the wall, so a cast that counted triggers would stop
    // here first.
    Node* zone = Box("Zone", {0, 0, 5}, {4, 4, 1});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    struct Case {
        Vec3 from;
        float radius;
        bool hits;
        // How far the centre travels before contact: the face at 9 less the radius 0.5 gives 8.5.
        // Not looked at when a miss is expected.
        float distance;
    } cases[] = {
        {{0, 0, 0}, 0.5f, true, 8.5f},    // head on: stops a radius short of the face
        {{2.3f, 0, 0}, 0.5f, true, 8.5f}, // passing 0.3 m beside the side: the sphere grazes it
        {{2.3f, 0, 0}, 0.2f, false, 0},   // a thinner one slips past
        {{0, 0, 8.7f}, 0.5f, true, 0},    // already touching at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.x + c.radius);
        auto hit = Physics::SphereCast(c.from, c.radius, {0, 0, 1}, 20);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 0.01f);
        }
    }
    // The front of the sphere gets to 8 + 0.5 = 8.5, half a metre short of the face at 9.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 8));  // too short to reach
}

TEST_F(PhysicsTest, ABodyAddedLaterTakesInTheCollidersBelowAndLetsThemGoWhenRemoved) {
    Ground();
    Node* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
    // Spans 0.5 to 0.7 above the crate's centre, so it sits flush on top and is what a ray from
    // above meets first.
    Node* lid = Box("Lid", {0, 0.6f, 0}, {1, 0.2f, 1}, crate);
    Step(2);
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    Rigidbody* rb = Body(crate, 10);
    RunSeconds(2);
    EXPECT_EQ(lid->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.05f) << "fell as one body";
    auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->node(), lid);

    // Removes only the body component; the node and its colliders stay and must turn back into
    // static shapes.
    engine::Destroy(rb);
    Step(2);
    EXPECT_EQ(lid->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    crate->SetPosition({0, 5, 0});
    RunSeconds(1);
    EXPECT_EQ(crate->position().y, 5.0f) << "static again: stays where it is put";
    hit = Physics::Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    // The lid's top is 0.7 above the crate's centre, now at 5.
    EXPECT_NEAR(hit->point.y, 5.7f, 0.01f) << "the static shapes followed the node";
    lid->GetComponent<BoxCollider>()->SetSize({1, 1, 1});
    // No step lies between the resize and the ray: the lid's centre at 5.6 plus half its new
    // height gives 6.1.
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, {0, -1, 0})->point.y, 6.1f, 0.01f) << "resized at once";
}

namespace {
// Notes where its node is while the fixed step runs.
class StepProbe : public Component {
public:
    std::vector<float> xs;
    void FixedUpdate() override { xs.push_back(node()->position().x); }
};
}  // namespace

TEST_F(PhysicsTest, AnInterpolatedBodyIsDrawnSmoothlyAndStepsFromItsPhysicsPose) {
    Node* puck = Box("Puck", {0, 5, 0}, {1, 1, 1});
    Rigidbody* rb = Body(puck, 1);
    rb->SetUseGravity(false);
    rb->SetInterpolate(true);
    // Sees the node's position inside the fixed steps, while the loop below reads it after each
    // frame; with interpolation on, the two differ.
    auto* probe = puck->AddComponent<StepProbe>();
    Step(2);
    rb->SetVelocity({10, 0, 0});
    Step(6);
    float last = puck->position().x;
    for (int i = 0; i < 60; ++i) {
        Step();
        const float moved = puck->position().x - last;
        last = puck->position().x;
        // 10 m/s at 60 frames a second: a sixth of a metre each frame, though steps come 50 times a second.
        EXPECT_NEAR(moved, 10.0f / 60, 0.02f) << "frame " << i;
    }
    EXPECT_LT(puck->position().x, rb->worldCenterOfMass().x) << "drawn up to a step behind";
    // One step covers 10 m/s / 50 = 0.2 m, so the drawn position may trail by that much, with 0.01
    // to spare.
    EXPECT_GT(puck->position().x, rb->worldCenterOfMass().x - 0.21f);
    // Inside the step the node is where the physics has it: steps of exactly 0.2 m.
    for (size_t i = probe->xs.size() - 20; i < probe->xs.size(); ++i)
        EXPECT_NEAR(probe->xs[i] - probe->xs[i - 1], 0.2f, 1e-3f);
}

TEST_F(PhysicsTest, ResetEmptiesTheWorld) {
    Ground();
    // Shows the ray does hit before the reset, so the miss afterwards is the reset's doing.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    Application::Reset();
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
}

TEST_F(PhysicsTest, ACollidersBodyIsTheNearestLiveOneAboveItThroughEveryEnableAndDisable) {
    Node* truck = Box("Truck", {0, 3, 0}, {2, 1, 4});
    Node* trailer = Node::Create("Trailer", truck);
    // The Bed node between has neither body nor collider, so the search for a body must pass over
    // nodes without one.
    Node* crate = Box("Crate", {0, 1, 0}, {1, 1, 1}, Node::Create("Bed", trailer));
    Rigidbody* outer = Body(truck, 100, true);
    Rigidbody* inner = Body(trailer, 10, true);
    auto* part = crate->GetComponent<BoxCollider>();
    Step(2);  // a fixed step places the parts
    EXPECT_EQ(part->attachedRigidbody(), inner) << "the nearer body, two nodes up";

    inner->SetEnabled(false);
    Step(2);
    EXPECT_EQ(part->attachedRigidbody(), outer) << "the next one up while the nearer is off";
    inner->SetEnabled(true);
    Step(2);
    EXPECT_EQ(part->attachedRigidbody(), inner) << "back when it is on again";

    trailer->SetActive(false);
    // Off and on again with no step between, so the part has to find its body again even when no
    // step saw it gone.
    trailer->SetActive(true);
    Step(2);
    EXPECT_EQ(part->attachedRigidbody(), inner) << "its node switched off and on again";

    outer->SetEnabled(false);
    inner->SetEnabled(false);
    Step(2);
    EXPECT_EQ(part->attachedRigidbody(), nullptr) << "static with no body on";
    outer->SetEnabled(true);
    Step(2);
    // The inner body is still off, so the search goes past it to the truck; the part has gone from
    // static back to belonging to a body.
    EXPECT_EQ(part->attachedRigidbody(), outer);
}
