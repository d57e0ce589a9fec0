// ScreenshotSmokeTest.cpp -- a real window under Xvfb: a scene, a render texture and the UI reach the screenshot.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/BackendFactory.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiGeometry.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
class ScreenshotSmoke : public TestWorld {
protected:
    // The window side of a test, run in a child under xvfb-run: a real window becomes the backend (null, and the
    // test failing, without one or without the picture's path from the parent test).
    SdlWindowBackend* OpenWindow() {
        shot_ = std::getenv("RD_SMOKE_SHOT");
        if (!shot_) {
            ADD_FAILURE() << "RD_SMOKE_SHOT names no picture";
            return nullptr;
        }
        std::string why;
        auto backend = BackendFactory::CreateWindowed({}, why);
        if (!backend) {
            ADD_FAILURE() << why;
            return nullptr;
        }
        auto* window = static_cast<SdlWindowBackend*>(backend.get());
        Application::SetBackend(std::move(backend));
        return window;
    }
    void Shoot() {
        std::string why;
        EXPECT_TRUE(Application::backend().Screenshot(shot_, why)) << why;
    }
    void TearDown() override {
        if (shot_) Application::SetBackend(std::make_unique<HeadlessBackend>());
        TestWorld::TearDown();
    }

private:
    const char* shot_ = nullptr;
};

// Without lighting the material's colour reaches the screen as it is, so the pixel checks can
// expect plain values.
std::shared_ptr<Material> unlit(Color c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->lit = false;
    return m;
}

void quad(UiDrawList& l, float x, float y, float w, float h, uint32_t rgba, const TextureBase* tex) {
    // Indices count from the start of the whole list, so the offset is taken before the new
    // vertices go in. The second quad gets base 4 and the indices 4, 5, 6, 4, 6, 7.
    auto base = static_cast<uint32_t>(l.vertices.size());
    l.vertices.push_back({x, y, 0, 0, rgba});
    l.vertices.push_back({x, y + h, 0, 1, rgba});
    l.vertices.push_back({x + w, y + h, 1, 1, rgba});
    l.vertices.push_back({x + w, y, 1, 0, rgba});
    UiBatch b;
    b.texture = tex;
    b.firstIndex = static_cast<uint32_t>(l.indices.size());
    b.indexCount = 6;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) l.indices.push_back(base + i);
    l.batches.push_back(b);
}

struct Px {
    int r, g, b;
};
Px at(const Texture2D& t, int x, int y) {  // y from the bottom
    const uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
    return {p[0], p[1], p[2]};
}
// A pixel of a picture and the colour it should have, each channel within a tolerance.
struct PixelCase {
    const char* what;
    int x, y;
    Px expect;
};
template <size_t N>
void ExpectPixels(const Texture2D& img, const PixelCase (&cases)[N], int tolerance, const std::string& context = "") {
    for (const PixelCase& c : cases) {
        const Px p = at(img, c.x, c.y);
        EXPECT_NEAR(p.r, c.expect.r, tolerance) << c.what << context;
        EXPECT_NEAR(p.g, c.expect.g, tolerance) << c.what << context;
        EXPECT_NEAR(p.b, c.expect.b, tolerance) << c.what << context;
    }
}
}  // namespace

// The window side, run by the test below in a child process under xvfb-run.
TEST_F(ScreenshotSmoke, DISABLED_DrawsIntoAWindow) {
    ASSERT_TRUE(OpenWindow());
    // A second window would share the one GPU cache and lose its GL objects when the first one goes.
    std::string refused;
    EXPECT_FALSE(BackendFactory::CreateWindowed({}, refused));
    EXPECT_NE(refused.find("already open"), std::string::npos) << refused;

    Node* camNode = Node::Create("Main Camera");
    auto* cam = camNode->AddComponent<Camera>();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 1, 1};
    Node* sun = Node::Create("Sun");
    sun->SetEulerAngles({50, 0, 0});
    sun->AddComponent<Light>()->intensity = 0.3f;

    Node* red = Node::Create("Red");  // fills the centre of the view
    red->SetPosition({0, 0, 5});
    auto* rr = red->AddComponent<MeshRenderer>();
    rr->SetMesh(Mesh::Box());
    rr->SetMaterial(0, unlit({1, 0, 0, 1}));
    rr->isStatic = true;
    // Below the red one, static too: merged with it, in its own colour, half of its green emitted.
    Node* orange = Node::Create("Orange");
    orange->SetPosition({0, -2.2f, 5});
    auto* orr = orange->AddComponent<MeshRenderer>();
    orr->SetMesh(Mesh::Box());
    auto glowing = unlit({1, 0.25f, 0, 1});
    glowing->emission = {0, 0.25f, 0, 1};
    orr->SetMaterial(0, glowing);
    orr->isStatic = true;
    Node* behind = Node::Create("Hidden");  // behind the red box: the depth test keeps it out
    behind->SetPosition({0, 0, 8});
    auto* br = behind->AddComponent<MeshRenderer>();
    br->SetMesh(Mesh::Box({3, 3, 1}));
    br->SetMaterial(0, unlit({1, 1, 0, 1}));
    Node* lit = Node::Create("Lit");  // left of centre, lit white
    lit->SetPosition({-2.5f, 0, 6});
    auto* lr = lit->AddComponent<MeshRenderer>();
    lr->SetMesh(Mesh::Box());
    lr->SetMaterial(0, std::make_shared<Material>());

    Node* mirrored = Node::Create("Mirrored");  // right of centre: a mirrored quad still faces the camera
    mirrored->SetPosition({2.5f, 0, 5.5f});
    mirrored->SetLocalScale({-1, 1, 1});
    auto* mr = mirrored->AddComponent<MeshRenderer>();
    mr->SetMesh(Mesh::Quad());
    mr->SetMaterial(0, unlit({1, 0, 1, 1}));

    // Equal moving boxes share one instanced draw; each must still stand where its node is.
    auto cyan = unlit({0, 1, 1, 1});
    for (float x : {-4.0f, 4.0f}) {
        Node* n = Node::Create("Twin");
        n->SetPosition({x, 2.5f, 8});
        auto* r = n->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Box());
        r->SetMaterial(0, cyan);
    }

    // A render-texture camera clearing to green, shown by the UI bottom-left; a white quad bottom-right.
    Node* rtNode = Node::Create("MapCam");
    auto* rtCam = rtNode->AddComponent<Camera>();
    rtCam->SetTargetTexture(64, 64);
    rtCam->clearFlags = Camera::ClearFlags::SolidColor;
    rtCam->backgroundColor = {0, 1, 0, 1};
    rtCam->cullingMask = 0;
    // A glyph atlas keeps coverage in alpha only: its black texels must not darken the text's colour.
    auto glyphs = std::make_shared<Texture2D>(4, 4);
    auto& texels = glyphs->pixels();
    for (size_t i = 0; i < texels.size(); i += 4) std::fill_n(&texels[i], 3, 0);
    Application::AddSystem(Phase::Render, 150, "smoke ui", [rtCam, glyphs] {
        auto& l = UiDrawList::Frame();
        l.Clear();
        quad(l, 10, 10, 100, 100, 0xffffffffu, rtCam->targetTexture.get());
        quad(l, 1170, 10, 100, 100, 0xffffffffu, nullptr);
        quad(l, 1050, 10, 100, 100, 0x800000ffu, nullptr);  // half-transparent red over the blue background
        quad(l, 930, 10, 100, 100, 0xff00ffffu, glyphs.get());
        l.batches.back().alphaTexture = true;
        quad(l, 810, 10, 100, 100, 0xff00ffffu, glyphs.get());  // the same texture in colour: black
    });
    Step(3);
    Shoot();
    Step(1);
}

// A camera's picture laid by the UI over the whole window, untinted (the start screen's): the picture's camera
// draws into the window itself and the window's own camera, hidden under it, not at all. Tinted, the picture
// is drawn as a picture over the window's camera. Run in a child process under xvfb-run by the test below.
TEST_F(ScreenshotSmoke, DISABLED_PictureOverTheWholeWindow) {
    auto* window = OpenWindow();
    ASSERT_TRUE(window);
    auto* main = Node::Create("Main Camera")->AddComponent<Camera>();
    main->clearFlags = Camera::ClearFlags::SolidColor;
    main->backgroundColor = {1, 0, 0, 1};
    auto* show = Node::Create("ShowCam")->AddComponent<Camera>();
    show->SetTargetTexture(1280, 720);
    show->clearFlags = Camera::ClearFlags::SolidColor;
    show->backgroundColor = {0, 1, 0, 1};
    uint32_t tint = 0xffffffffu;
    Application::AddSystem(Phase::Render, 150, "smoke ui", [show, &tint] {
        auto& l = UiDrawList::Frame();
        l.Clear();
        quad(l, 0, 0, 1280, 720, tint, show->targetTexture.get());
        quad(l, 1170, 10, 100, 100, 0xffffffffu, nullptr);
    });
    Step(2);
    EXPECT_EQ(window->renderer().stats().cameras, 1) << "the window's camera is hidden under the picture";
    Shoot();
    Step(1);
    tint = 0xff80ffffu;  // half green: a picture over the window's camera again
    Step(2);
    EXPECT_EQ(window->renderer().stats().cameras, 2);
}

// A render-texture camera drawing every other frame: on the frame between its pictures the window shows its
// last one (green), though its clear colour is already blue, and the window's camera draws every frame. Run in a
// child process under xvfb-run by the test below.
TEST_F(ScreenshotSmoke, DISABLED_RenderTextureKeepsItsPictureBetweenDraws) {
    auto* window = OpenWindow();
    ASSERT_TRUE(window);
    auto* main = Node::Create("Main Camera")->AddComponent<Camera>();
    main->clearFlags = Camera::ClearFlags::SolidColor;
    main->backgroundColor = {1, 0, 0, 1};
    auto* map = Node::Create("MapCam")->AddComponent<Camera>();
    map->SetTargetTexture(64, 64);
    map->renderInterval = 2;
    map->clearFlags = Camera::ClearFlags::SolidColor;
    map->backgroundColor = {0, 1, 0, 1};
    map->cullingMask = 0;
    Application::AddSystem(Phase::Render, 150, "smoke ui", [map] {
        auto& l = UiDrawList::Frame();
        l.Clear();
        quad(l, 10, 10, 100, 100, 0xffffffffu, map->targetTexture.get());
    });
    std::vector<int> cameras;
    Step(1);  // its first picture, into a target it has not drawn into
    cameras.push_back(window->renderer().stats().cameras);
    map->backgroundColor = {0, 0, 1, 1};
    Shoot();
    for (int i = 0; i < 4; ++i) {
        Step(1);
        cameras.push_back(window->renderer().stats().cameras);
    }
    EXPECT_EQ(cameras, (std::vector<int>{2, 1, 2, 1, 2}));
}

// Two quads over the whole view, the far one drawn after the near one: both are counted as fragments (the
// rasteriser counts before its early depth test), only the near one as shaded. Run in a child process under
// xvfb-run by the test below.
TEST_F(ScreenshotSmoke, DISABLED_CountsFragmentsAndTheShadedOnes) {
    auto* window = OpenWindow();
    ASSERT_TRUE(window);
    auto* cam = Node::Create("Main Camera")->AddComponent<Camera>();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    for (float z : {3.0f, 6.0f}) {
        Node* wall = Node::Create("Wall");
        wall->SetPosition({0, 0, z});
        wall->SetLocalScale({z * 4, z * 4, 1});
        auto* r = wall->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Quad());
        r->SetMaterial(0, unlit({z / 6, 0, 0, 1}));
    }
    UiDrawList::Frame().Clear();
    window->renderer().CountFragments(true);
    Step(1);
    const auto& st = window->renderer().stats();
    const double pixels = 1280.0 * 720.0;
    EXPECT_NEAR(static_cast<double>(st.sceneFragments) / pixels, 2, 0.05);
    EXPECT_NEAR(static_cast<double>(st.sceneShaded) / pixels, 1, 0.05);
    EXPECT_EQ(st.uiFragments, 0);
    Shoot();
    Step(1);
}


// Opaque UI over the 3D view: the view under it is turned away before it is shaded, and not a pixel around it is
// lost, with the view at full scale and at the half scale of RD_SMOKE_SCALE stretched to the window. A camera's
// picture that is see-through covers nothing. Run in a child process under xvfb-run by the test below.
TEST_F(ScreenshotSmoke, DISABLED_OpaqueUiCoversTheView) {
    auto* window = OpenWindow();
    ASSERT_TRUE(window);
    const float scale = std::getenv("RD_SMOKE_SCALE") ? std::strtof(std::getenv("RD_SMOKE_SCALE"), nullptr) : 1.0f;
    DynamicResolution::Set(scale);
    auto* cam = Node::Create("Main Camera")->AddComponent<Camera>();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 1, 1};
    Node* wall = Node::Create("Wall");  // red over the whole view
    wall->SetPosition({0, 0, 3});
    wall->SetLocalScale({12, 12, 1});
    auto* r = wall->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Quad());
    r->SetMaterial(0, unlit({1, 0, 0, 1}));
    auto* glass = Node::Create("GlassCam")->AddComponent<Camera>();
    glass->SetTargetTexture(64, 64);
    glass->clearFlags = Camera::ClearFlags::SolidColor;
    glass->backgroundColor = {0, 1, 0, 0.5f};
    glass->cullingMask = 0;
    Application::AddSystem(Phase::Render, 150, "smoke ui", [glass] {
        auto& l = UiDrawList::Frame();
        l.Clear();
        UiGeometry g(l);
        g.SetTransform({}, 1, {});
        g.SetTexture(nullptr, false);
        g.AddQuad({600.5f, 330.5f}, {700.5f, 390.5f}, {0, 0}, {1, 1}, {1, 1, 1, 1});
        g.SetTexture(glass->targetTexture.get(), false);
        g.AddQuad({450, 330}, {550, 390}, {0, 0}, {1, 1}, {1, 1, 1, 1});
    });
    window->renderer().CountFragments(true);
    Step(3);
    const double viewPixels = 1280.0 * 720.0 * scale * scale, quad = 100.0 * 60.0 * scale * scale;
    const auto shaded = static_cast<double>(window->renderer().stats().sceneShaded);
    EXPECT_LT(shaded, viewPixels - 0.8 * quad) << "the view under the white quad is shaded";
    EXPECT_GE(shaded, viewPixels - quad) << "more than the white quad's pixels turned away";
    Shoot();
    Step(1);
    DynamicResolution::Set(1);
}

// Four static boxes in one cell of the batches, a cluster each, and a building's wall in front of the two on
// the right: only the wall and the two boxes in view are sent to be drawn. Run in a child process under
// xvfb-run by the test below.
TEST_F(ScreenshotSmoke, DISABLED_StaticClustersBehindABuilding) {
    auto* window = OpenWindow();
    ASSERT_TRUE(window);
    Node* eye = Node::Create("Main Camera");
    eye->SetPosition({28, 1, 0});
    auto* cam = eye->AddComponent<Camera>();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 1, 1};
    for (float x : {4.0f, 20.0f, 36.0f, 52.0f}) {
        Node* n = Node::Create("Box");
        n->SetPosition({x, 2, 30});
        n->SetLocalScale({4, 4, 4});
        auto* r = n->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Box());
        r->SetMaterial(0, unlit({0, 1, 0, 1}));
        r->isStatic = true;
    }
    Node* wall = Node::Create("Building");  // x 28 to 60, from the ground up
    wall->SetPosition({44, 10, 10});
    wall->SetLocalScale({32, 20, 1});
    auto* w = wall->AddComponent<MeshRenderer>();
    w->SetMesh(Mesh::Box());
    w->SetMaterial(0, unlit({0.5f, 0.5f, 0.5f, 1}));
    wall->AddComponent<Occluder>()->SetBoxes({{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}});
    UiDrawList::Frame().Clear();
    window->renderer().CountFragments(true);
    Step(2);
    const long long box = static_cast<long long>(Mesh::Box()->indices.size() / 3);
    EXPECT_EQ(window->renderer().stats().sceneTriangles, 3 * box) << "the wall and the two boxes in view";
    Shoot();
    Step(1);
}

namespace {
// Runs one of the window tests above in a child under xvfb-run; the picture it wrote, or null (failing).
std::shared_ptr<Texture2D> WindowChild(const std::filesystem::path& dir, const char* test,
                                       const std::string& env = "") {
    auto exe = std::filesystem::read_symlink("/proc/self/exe");
    auto shot = dir / "smoke.png";
    std::filesystem::create_directories(dir);
    std::string cmd = env + " RD_SMOKE_SHOT='" + shot.string() + "' xvfb-run -a -s '-screen 0 1280x720x24' '" + exe.string() +
                      "' --gtest_also_run_disabled_tests --gtest_filter=ScreenshotSmoke." + test +
                      " > '" + (dir / "child.log").string() + "' 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        std::string log;
        if (auto f = std::fopen((dir / "child.log").c_str(), "r")) {
            char buf[4096];
            size_t n = std::fread(buf, 1, sizeof buf, f);
            log.assign(buf, n);
            std::fclose(f);
        }
        ADD_FAILURE() << "child failed; see its log:\n" << log;
        return nullptr;
    }
    std::string why;
    auto img = ImageFile::ReadPng(shot, why);
    if (!img) ADD_FAILURE() << why;
    return img;
}

bool NoXvfb() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") == 0) return false;
    std::puts("skipped: xvfb-run is absent");
    return true;
}
}  // namespace

TEST_F(ScreenshotSmoke, APictureOverTheWholeWindowIsDrawnStraightIntoIt) {
    if (NoXvfb()) GTEST_SKIP() << "xvfb-run is absent";
    auto img = WindowChild(dataDir(), "DISABLED_PictureOverTheWholeWindow");
    ASSERT_TRUE(img);
    Px picture = at(*img, 640, 360), ui = at(*img, 1220, 60);
    EXPECT_EQ(picture.r, 0);
    EXPECT_EQ(picture.g, 255);
    EXPECT_EQ(ui.b, 255) << "the UI above the picture";
}

TEST_F(ScreenshotSmoke, SceneRenderTextureAndUiReachTheScreenshot) {
    if (NoXvfb()) GTEST_SKIP() << "xvfb-run is absent";
    auto img = WindowChild(dataDir(), "DISABLED_DrawsIntoAWindow");
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width(), 1280);
    ASSERT_EQ(img->height(), 720);
    const PixelCase cases[] = {
        {"red box in the centre, in front of the yellow one", 640, 360, {255, 0, 0}},
        {"background", 640, 700, {0, 0, 255}},
        {"render texture through the UI", 60, 60, {0, 255, 0}},
        {"plain UI quad", 1220, 60, {255, 255, 255}},
        {"translucent plain UI quad blended over the background", 1100, 60, {128, 0, 127}},
        {"yellow text through an alpha-only atlas", 980, 60, {255, 255, 0}},
        {"the atlas's black texels tinted yellow", 860, 60, {0, 0, 0}},
    };
    ExpectPixels(*img, cases, 8);
    // The lit box (found through a camera like the child's): its white front is lit by the default
    // ambient (0.45, 0.47, 0.52) plus the sun at 0.3 from 50 degrees above: 0.3 cos 50 more.
    auto* probe = Node::Create("Probe")->AddComponent<Camera>();
    Vec3 s = probe->WorldToScreenPoint({-2.5f, 0, 5.5f});
    Px front = at(*img, static_cast<int>(s.x), static_cast<int>(s.y));
    Vec3 m = probe->WorldToScreenPoint({2.5f, 0, 5.5f});
    Px mp = at(*img, static_cast<int>(m.x), static_cast<int>(m.y));
    Vec3 o = probe->WorldToScreenPoint({0, -2.2f, 4.5f});
    Px op = at(*img, static_cast<int>(o.x), static_cast<int>(o.y));
    EXPECT_EQ(op.r, 255) << "orange box merged with the red one";
    EXPECT_NEAR(op.g, 128, 1) << "orange box merged with the red one";
    EXPECT_EQ(op.b, 0) << "orange box merged with the red one";
    EXPECT_EQ(mp.r, 255) << "mirrored quad";
    EXPECT_EQ(mp.b, 255) << "mirrored quad";
    for (float x : {-4.0f, 4.0f}) {
        Vec3 t = probe->WorldToScreenPoint({x, 2.5f, 7.5f});
        Px tp = at(*img, static_cast<int>(t.x), static_cast<int>(t.y));
        EXPECT_EQ(tp.r, 0) << "twin at x " << x;
        EXPECT_EQ(tp.g, 255) << "twin at x " << x;
        EXPECT_EQ(tp.b, 255) << "twin at x " << x;
    }
    const float sunPart = 0.3f * std::cos(50 * kDeg2Rad);
    EXPECT_NEAR(front.r, (0.45f + sunPart) * 255, 4);
    EXPECT_NEAR(front.g, (0.47f + sunPart) * 255, 4);
    EXPECT_NEAR(front.b, (0.52f + sunPart) * 255, 4);
}

TEST_F(ScreenshotSmoke, ARenderTextureDrawnEveryOtherFrameShowsItsLastPictureBetween) {
    if (NoXvfb()) GTEST_SKIP() << "xvfb-run is absent";
    auto img = WindowChild(dataDir(), "DISABLED_RenderTextureKeepsItsPictureBetweenDraws");
    ASSERT_TRUE(img);
    Px picture = at(*img, 60, 60), window = at(*img, 640, 360);
    EXPECT_EQ(picture.g, 255) << "the last picture, not the new clear colour";
    EXPECT_EQ(picture.b, 0);
    EXPECT_EQ(window.r, 255);
}

TEST_F(ScreenshotSmoke, FragmentsAreCountedBeforeTheDepthTestAndTheShadedOnesAfter) {
    if (NoXvfb()) GTEST_SKIP() << "xvfb-run is absent";
    auto img = WindowChild(dataDir(), "DISABLED_CountsFragmentsAndTheShadedOnes");
    ASSERT_TRUE(img);
    EXPECT_EQ(at(*img, 640, 360).r, 128) << "the near quad in front";
}

TEST_F(ScreenshotSmoke, OpaqueUiCoversTheViewAndLosesNothingAroundIt) {
    if (NoXvfb()) GTEST_SKIP() << "xvfb-run is absent";
    for (const char* scale : {"1", "0.5"}) {
        auto img = WindowChild(dataDir(), "DISABLED_OpaqueUiCoversTheView", std::string("RD_SMOKE_SCALE=") + scale);
        ASSERT_TRUE(img) << "scale " << scale;
        const PixelCase cases[] = {
            {"the white quad", 650, 360, {255, 255, 255}},
            {"left of it", 599, 360, {255, 0, 0}},
            {"right of it", 701, 360, {255, 0, 0}},
            {"below it", 650, 329, {255, 0, 0}},
            {"above it", 650, 391, {255, 0, 0}},
            {"the see-through picture over the view", 500, 360, {128, 128, 0}},
        };
        ExpectPixels(*img, cases, 2, std::string(" at scale ") + scale);
    }
}

TEST_F(ScreenshotSmoke, StaticGeometryWhollyBehindABuildingIsLeftOutAndTheRestDrawn) {
    if (NoXvfb()) GTEST_SKIP() << "xvfb-run is absent";
    auto img = WindowChild(dataDir(), "DISABLED_StaticClustersBehindABuilding");
    ASSERT_TRUE(img);
    const PixelCase cases[] = {
        {"the box farthest left", 141, 381, {0, 255, 0}},
        {"the box left of the wall", 474, 381, {0, 255, 0}},
        {"the wall in front of the others", 806, 381, {128, 128, 128}},
        {"the clear colour below the wall", 300, 100, {0, 0, 255}},
    };
    ExpectPixels(*img, cases, 2);
}
