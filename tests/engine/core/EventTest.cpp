// EventTest.cpp -- handler identity for removal and snapshot invocation.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "tests/TestWorld.h"

using engine::Event;

namespace {
// Checks how an Event keeps and calls its handlers: which binding a removal takes, what happens to
// a destroyed listener, and how changes or exceptions during a call affect the rest. Listeners
// append to a shared log, where id 1 called with 5 gives 105 from On and -105 from Other, so one
// vector shows who ran, through which method and in what order.
struct Listener : engine::LifeOwner {
    Listener(std::vector<int>* l, int i) : log(l), id(i) {}
    std::vector<int>* log;
    int id;
    void On(int v) { log->push_back(id * 100 + v); }
    void Other(int v) { log->push_back(-(id * 100 + v)); }
};
}  // namespace

TEST(EventTest, RemovalMatchesTargetAndMethodAndTakesTheLastDuplicate) {
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    Event<int> e;
    e.Bind(&a, &Listener::On);
    e.Bind(&b, &Listener::On);
    e.Bind(&a, &Listener::Other);
    e.Bind(&a, &Listener::On);  // duplicates are allowed, as with delegates
    // Takes the later of the two equal bindings. Had the first gone, the log would read 205, -105,
    // 105.
    e.Unbind(&a, &Listener::On);
    e.Invoke(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, -105}));
    log.clear();
    e.Unbind(&b, &Listener::Other);  // not bound: nothing changes
    // Drops both bindings a still has, On and Other, leaving b alone to log 201.
    e.RemoveTarget(&a);
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<int>{201}));
}

TEST(EventTest, ADestroyedListenerIsNeverCalledThoughNothingUnboundIt) {
    std::vector<int> log;
    Event<int> e;
    Listener kept(&log, 1);
    auto gone = std::make_unique<Listener>(&log, 2);
    e.Bind(gone.get(), &Listener::On);
    e.Bind(&kept, &Listener::On);
    e.Invoke(1);
    gone.reset();  // its memory is freed: calling it now would be a use after free
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{201, 101, 102}));
    EXPECT_EQ(e.size(), 2u);  // still listed, and skipped
}

TEST(EventTest, HandlersAddedOrRemovedDuringInvokeChangeTheNextCallOnly) {
    Event<> e;
    int first = 0, second = 0;
    e.Add(&first, [&] {
        ++first;
        e.Remove(&second);
        e.Add(&first, [&] { ++first; }, 7);
    });
    e.Add(&second, [&] { ++second; });
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);  // removed during the walk, still called this time
    // The first handler raises the count to 2 and the one it added last time raises it to 3; the
    // one it adds now waits for a further call.
    e.Invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 3);
}

TEST(EventTest, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](const std::string& l) { lines.push_back(l); });
    Event<> e;
    int after = 0;
    e.Add(&lines, [] { throw engine::Error("车辆配置不存在:9999"); });
    e.Add(&after, [&] { ++after; });
    e.Invoke();
    // The sink refers to the local vector, so it must be taken out before the test returns.
    engine::Log::SetSink({});
    EXPECT_EQ(after, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[error] 车辆配置不存在:9999");
}
