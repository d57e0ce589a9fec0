// PrefabTest.cpp -- node trees from JSON: fields before Awake, refs by path, nested prefabs, clear errors.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Scene.h"
#include "game/core/GameLayers.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Each test writes small JSON files under a resource root of its own, loads them through
// LoadPrefab or SceneFromFile, and checks the nodes, costs or errors that come out. Prefabs are
// read by LoadPrefab and built by Instantiate, so a fault can surface at either stage and the
// tests tell the two apart. Scene files give a SceneSource, which is asked for its step count and
// costs and then built root by root. The component here exists to record what its JSON held by the
// time Awake ran.
class Pointer : public Component {
public:
    Node* target = nullptr;
    float speed = 0;
    // Starts at a value no test file sets, so a skipped Awake shows as -1 and an early one as 0
    // instead of 4.5.
    float speedAtAwake = -1;
    void Deserialize(const FieldReader& r) override {
        r.Get("speed", speed);
        target = r.GetNode("target");
    }
    void Awake() override { speedAtAwake = speed; }
};
// JSON must use this registered name in "type"; the class name is not what the files refer to.
RD_REGISTER_COMPONENT_AS(Pointer, "TestPointer");

class PrefabTest : public TestWorld {
protected:
    // The P folder has to exist before the first write, because an ofstream does not create
    // directories and would fail without a word.
    void SetUp() override {
        TestWorld::SetUp();
        root_ = dataDir() / "assets";
        std::filesystem::create_directories(root_ / "P");
        engine::Resources::SetRoot(root_);
    }
    // Takes a resource path without its extension. The stream is a temporary, so the file is
    // flushed and closed before the next statement loads it, and a second write to the same path
    // replaces the first.
    void write(const std::string& path, const std::string& text) { std::ofstream(root_ / (path + ".json")) << text; }
    std::filesystem::path root_;
};
}  // namespace

TEST_F(PrefabTest, FieldsAreReadBeforeAwakeAndRefsResolveFromTheFileRoot) {
    // The component on the root refers to Body/Light, a node described only later in the file, so
    // the reference can be resolved only once the children exist.
    write("P/Car", R"({"name": "Car", "layer": "DriveVehicle", "position": [1, 2, 3],
        "components": [{"type": "TestPointer", "speed": 4.5, "target": "Body/Light"}],
        "children": [{"name": "Body", "children": [{"name": "Light", "active": false}]},
                     {"name": "Wheel", "prefab": "P/Wheel", "position": [0, 0, 2]}]})");
    // Written after the file that nests it, which is fine since nothing is read before LoadPrefab.
    // Its root is called "W" and has no position, so the checks below can tell which file each
    // value came from.
    write("P/Wheel", R"({"name": "W", "tag": "Round", "children": [{"name": "Rim"}]})");
    auto prefab = LoadPrefab("P/Car");
    ASSERT_TRUE(prefab);
    Node* parent = Node::Create("Parent");
    Node* car = Instantiate(*prefab, parent);
    EXPECT_EQ(car->parent(), parent);
    EXPECT_EQ(parent->childCount(), 1u);  // no helper node left behind
    EXPECT_EQ(car->layer(), GameLayers::DriveVehicle);
    EXPECT_EQ(car->localPosition(), (Vec3{1, 2, 3}));
    auto* p = car->GetComponent<Pointer>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speedAtAwake, 4.5f);
    EXPECT_EQ(p->target, car->Find("Body/Light"));
    EXPECT_FALSE(car->Find("Body/Light")->activeSelf());
    // Found as "Wheel", not "W": the nesting entry's name and position win, while the tag and the
    // Rim child come from the nested prefab.
    Node* wheel = car->Find("Wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->tag(), "Round");
    EXPECT_NE(wheel->Find("Rim"), nullptr);
    EXPECT_EQ(wheel->localPosition(), (Vec3{0, 0, 2}));
}

TEST_F(PrefabTest, MalformedContentIsAnErrorNamingTheFileAndTheCulprit) {
    struct Case {
        const char* json;
        // Text the error must contain besides the prefab's path, so that whoever edits the content
        // can find the bad entry.
        const char* mention;
    } cases[] = {
        {R"({"name": "X", "components": [{"type": "NoSuchComponent"}]})", "NoSuchComponent"},
        {R"({"name": "X", "components": [{"type": "TestPointer", "speed": "fast"}]})", "speed"},
        // numbers beyond what the field's type holds, whose conversion would be undefined
        {R"({"name": "X", "components": [{"type": "TestPointer", "speed": 1e300}]})", "speed"},
        {R"({"name": "X", "components": [{"type": "ParticleSystem", "bursts": [{"time": 0, "count": 5e95}]}]})", "count"},
        {R"({"name": "X", "components": [{"type": "ParticleSystem", "startSpeed": -1e300}]})", "startSpeed"},
        {R"({"name": "X", "components": [{"type": "TestPointer", "target": "Nope"}]})", "Nope"},
        {R"({"name": "X", "layer": "Sky"})", "Sky"},
        {R"({"name": "X", "layer": 32})", "32"},
        {R"({"name": "X", "layer": -1})", "-1"},
        {R"({"name": "X", "prefab": "P/Missing"})", "P/Missing"},
    };
    for (auto& c : cases) {
        write("P/Bad", c.json);
        // Every case reuses the path P/Bad, so a cached copy of the previous case must not be
        // served for the new text.
        Resources::ClearCache();
        auto prefab = LoadPrefab("P/Bad");
        // All the cases are valid JSON, so loading succeeds; their faults lie in the meaning and
        // appear only in Instantiate.
        ASSERT_TRUE(prefab);
        try {
            Instantiate(*prefab);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const Error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("P/Bad"), std::string::npos) << what;
            EXPECT_NE(what.find(c.mention), std::string::npos) << what;
        }
    }
    write("P/Broken", "{ not json");
    EXPECT_THROW(LoadPrefab("P/Broken"), Error);
    // A file that does not exist gives null, unlike one that exists but cannot be parsed, which
    // throws.
    EXPECT_EQ(LoadPrefab("P/Absent"), nullptr);
    EXPECT_EQ(LoadPrefab("../outside"), nullptr);  // resource paths stay under the root
}

// A scene file's step costs come from its content: nodes, and the first use of each mesh, material and prefab.
TEST_F(PrefabTest, SceneFileStepCostsChargeEachResourceOnceAndReadingTheFileFirst) {
    write("P/Lamp", R"({"name": "Lamp"})");
    write("P/Scene", R"({"name": "S", "roots": [
        {"name": "A", "components": [{"type": "MeshRenderer", "mesh": "M/One", "materials": ["Mat/X", "Mat/Y"]}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "M/One", "materials": ["Mat/X"]}]},
        {"name": "C", "children": [{"name": "L1", "prefab": "P/Lamp"}, {"name": "L2", "prefab": "P/Lamp"}]}]})");
    SceneSource src = SceneFromFile("P/Scene");
    ASSERT_EQ(src.stepCount(), 3u);
    // Root A brings in M/One, Mat/X and Mat/Y for the first time, B reuses two of them, and C has
    // three nodes but pays for P/Lamp once.
    const int a = src.stepCost(0), b = src.stepCost(1), c = src.stepCost(2);
    EXPECT_GT(a, b) << "the second root reuses the first one's mesh and material";
    EXPECT_GT(a - b, 2 * b) << "a new mesh and two materials weigh far more than a node";
    EXPECT_GT(c, b) << "three nodes and a first prefab";
    // Asked after the later roots were costed: the answer must not depend on which resources have
    // been counted since.
    EXPECT_EQ(src.stepCost(1), b) << "the same estimate each time it is asked";
    EXPECT_GT(src.startCost(), 0) << "reading the file is charged to the frame that starts the load";
}

// A scene file's roots are found by matching brackets before any is parsed: brackets and quotes inside strings,
// and a "roots" key deeper down, must not move the boundaries.
TEST_F(PrefabTest, SceneFileRootsAreSplitOutsideStringsAndParsedOneByOne) {
    // The strings hold unbalanced brackets and escaped quotes, a nested node has its own "roots"
    // array, and another array follows the real one. A plain bracket count or a search for the
    // last "roots" would cut in the wrong places.
    write("P/Tricky", R"({"name": "a ] \" [ name", "roots": [
        {"name": "A]\"{", "children": [{"name": "roots", "roots": [{"name": "x"}]}]} ,
        {"name": "B"},{"name": "C,D"}
    ], "after": [1, 2]})");
    SceneSource src = SceneFromFile("P/Tricky");
    ASSERT_EQ(src.stepCount(), 3u);
    Scene scene(0, "P/Tricky");
    for (size_t i = 0; i < 3; ++i) src.buildStep(i, scene);
    Node* a = SceneManagerEngine::activeScene()->FindRoot("A]\"{");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->Find("roots"), nullptr);
    EXPECT_NE(SceneManagerEngine::activeScene()->FindRoot("C,D"), nullptr);
    // A built root's parsed tree is let go; building the scene again parses it again from the file's text.
    for (size_t i = 0; i < 3; ++i) src.buildStep(i, scene);
    const Scene& built = *SceneManagerEngine::activeScene();
    // Three roots built twice: the second build adds to the active scene and does not replace the
    // first.
    EXPECT_EQ(built.rootCount(), 6u);
    int named = 0;
    // FindRoot returns a single node, so the roots are walked to prove that both copies of the
    // first one have their child.
    for (size_t i = 0; i < built.rootCount(); ++i) named += built.root(i)->name() == "A]\"{" && built.root(i)->Find("roots") ? 1 : 0;
    EXPECT_EQ(named, 2) << "the second build is whole too";

    write("P/NoRoots", R"({"name": "Empty", "roots": []})");
    EXPECT_EQ(SceneFromFile("P/NoRoots").stepCount(), 0u);

    // A broken second root is reported when the loader reaches it, naming the file.
    write("P/BadRoot", R"({"roots": [{"name": "A"}, {"name": "B",, }]})");
    // Counting succeeds although the second root is malformed, since its brackets still match;
    // only costing or building a root parses it.
    SceneSource bad = SceneFromFile("P/BadRoot");
    ASSERT_EQ(bad.stepCount(), 2u);
    EXPECT_GT(bad.stepCost(0), 0);
    try {
        bad.stepCost(1);
        ADD_FAILURE() << "a malformed root parsed";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("P/BadRoot"), std::string::npos) << e.what();
    }
    // Here the array never closes, so the roots cannot even be split and the error comes before
    // any step is costed.
    write("P/Unclosed", R"({"roots": [{"name": "A"})");
    EXPECT_THROW(SceneFromFile("P/Unclosed").stepCount(), Error);
    EXPECT_THROW(SceneFromFile("P/Absent").stepCount(), Error);
}
