// ObjPoolTest.cpp -- pool reuse order, disposal of destroyed idle instances, where returned instances go.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "game/core/BasePoolObj.h"
#include "game/core/ObjPool.h"
#include "tests/TestWorld.h"

namespace {
// Runs the pool on a tiny template written to disk, with an object that counts its Reset and
// Recyle calls. An instance goes from the pool to the test through GetPoolObj and back through
// RecylePoolObj, and the tests watch the counters, the owned count and the node's place in the
// tree. The template and the resource root have to be in place before the pool is built.
class SampleObj : public BasePoolObj {
public:
    static constexpr const char* kTypeName = "SampleObj";
    void Reset() override { ++resets; }
    void Recyle() override { ++recycles; }
    void CallPoolRecyle() override {}
    int resets = 0, recycles = 0;
};

class ObjPoolTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        root_ = dataDir() / "assets";
        std::filesystem::create_directories(root_ / "Pool");
        std::ofstream(root_ / "Pool/Sample.json") << R"({"name": "Sample", "children": [{"name": "Body"}]})";
        engine::Resources::SetRoot(root_);
        // BuildPool looks up the template by its path, so it comes after SetRoot.
        pool_ = ObjPool<SampleObj>::BuildPool(PoolManagerType::Test, "Pool/Sample");
    }
    std::filesystem::path root_;
    std::unique_ptr<ObjPool<SampleObj>> pool_;
};
}  // namespace

TEST_F(ObjPoolTest, EmptyPoolCreatesAndTheLastReturnedIsHandedOutFirst) {
    SampleObj* a = pool_->GetPoolObj();
    SampleObj* b = pool_->GetPoolObj();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool_->OwnedCount(), 2u);
    EXPECT_TRUE(a->IsUsed());
    pool_->RecylePoolObj(a);
    pool_->RecylePoolObj(b);
    EXPECT_EQ(pool_->GetPoolObj(), b);
    EXPECT_EQ(pool_->GetPoolObj(), a);
    EXPECT_EQ(pool_->OwnedCount(), 2u);
    // Reset ran at both hand-outs, the first one of a new instance included, while Recyle ran at
    // the single return.
    EXPECT_EQ(a->resets, 2);
    EXPECT_EQ(a->recycles, 1);
}

TEST_F(ObjPoolTest, ReturnedInstanceIsInactiveUnderThePoolNode) {
    SampleObj* a = pool_->GetPoolObj();
    engine::Node* elsewhere = engine::Node::Create("Elsewhere");
    // Moved away and switched on, so that the return has both a parent and an active state to put
    // right.
    a->Obj()->SetParent(elsewhere);
    a->Obj()->SetActive(true);
    pool_->RecylePoolObj(a);
    EXPECT_FALSE(a->Obj()->activeSelf());
    EXPECT_EQ(a->Obj()->parent(), pool_->PoolGo());
    EXPECT_EQ(pool_->PoolGo()->name(), "Pool_SampleObj");
    EXPECT_FALSE(a->IsUsed());
    EXPECT_TRUE(pool_->ListObjUsed.empty());
}

TEST_F(ObjPoolTest, IdleInstanceWhoseObjectWasDestroyedIsSkippedAndDisposed) {
    SampleObj* a = pool_->GetPoolObj();
    SampleObj* b = pool_->GetPoolObj();
    pool_->RecylePoolObj(a);
    // b goes back last and so lies on top, which makes the pool meet the destroyed instance first.
    pool_->RecylePoolObj(b);
    engine::Destroy(b->Obj());
    // Destroy takes effect as the frame runs, so a step is needed before b's object is gone.
    Step();
    EXPECT_EQ(pool_->GetPoolObj(), a);  // b is skipped
    // Skipping b also dropped it from the owned count, which falls from 2 to 1.
    EXPECT_EQ(pool_->OwnedCount(), 1u);
    SampleObj* c = pool_->GetPoolObj();  // empty stack: a new one
    EXPECT_NE(c, a);
    EXPECT_EQ(pool_->OwnedCount(), 2u);
}

// Returning twice used to list the object twice as idle; once its scene object went, the first pick freed it
// and the second read the freed memory (the sanitizer build reports that as a heap use after free).
TEST_F(ObjPoolTest, ASecondReturnIsIgnoredSoALostObjectIsFreedOnce) {
    auto& log = CaptureLog();
    SampleObj* a = pool_->GetPoolObj();
    pool_->RecylePoolObj(a);
    pool_->RecylePoolObj(a);
    EXPECT_EQ(a->recycles, 1);
    ASSERT_EQ(pool_->PrefabStrack.size(), 1u);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](auto& l) { return l.find("returned to its pool twice") != std::string::npos; }));
    engine::Destroy(a->Obj());
    Step();
    SampleObj* fresh = pool_->GetPoolObj();  // the lost one is dropped once, then a new one is made
    EXPECT_FALSE(fresh->ObjIsNull());
    EXPECT_EQ(pool_->OwnedCount(), 1u);
    EXPECT_TRUE(pool_->PrefabStrack.empty());
    EXPECT_NE(pool_->GetPoolObj(), fresh);  // never handed out twice
}

TEST_F(ObjPoolTest, MissingTemplateIsAnErrorNamingThePath) {
    try {
        ObjPool<SampleObj>::BuildPool(PoolManagerType::Test, "Pool/Nothing");
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Pool/Nothing"), std::string::npos);
    }
}
