// UiBench.cpp -- cost of filling the UI draw list for a busy screen, and the allocations it makes once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

// Counts every allocation of the benchmark binary, so a loop can report how many it made.
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replacement pair is malloc/free on purpose; the compiler cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
using namespace engine;

Node* box(Node* parent, Vec2 size, Vec2 pos) {
    Node* n = Node::Create("W", parent);
    auto* rt = n->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return n;
}

// Panels of buttons with labels, a radial gauge and a text block, as a dialog-heavy screen has.
void BM_UiBuild(benchmark::State& state) {
    Application::Reset();
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    const int panels = static_cast<int>(state.range(0));
    for (int p = 0; p < panels; ++p) {
        Node* panel = box(canvas, {400, 300}, {-400.0f + (p % 5) * 200, -200.0f + (p / 5) * 100});
        panel->AddComponent<CanvasGroup>();
        panel->AddComponent<Image>()->color = {0.1f, 0.2f, 0.3f, 0.9f};
        for (int b = 0; b < 5; ++b) {
            Node* btn = box(panel, {120, 40}, {0, -100.0f + b * 50});
            btn->AddComponent<Image>();
            btn->AddComponent<Button>();
            box(btn, {120, 40}, {0, 0})->AddComponent<Text>()->SetText("按钮 Button " + std::to_string(b));
        }
        auto* gauge = box(panel, {80, 80}, {150, 0})->AddComponent<Image>();
        gauge->type = Image::Type::Filled;
        gauge->fillMethod = Image::FillMethod::Radial360;
        gauge->SetFillAmount(0.7f);
        box(panel, {300, 100}, {0, 120})->AddComponent<Text>()->SetText("系好安全带后发动机才会启动。Fasten the belt to start.");
    }
    Application::Frame(1.0f / 60.0f);
    UiDrawList list;
    UiRenderer::Build(list);  // warm: glyphs baked, buffers grown
    long before = g_allocations.load();
    long builds = 0;
    for (auto _ : state) {
        UiRenderer::Build(list);
        benchmark::DoNotOptimize(list.vertices.data());
        ++builds;
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["allocs_per_build"] = builds ? static_cast<double>(g_allocations.load() - before) / builds : 0;
    Application::Reset();
}
BENCHMARK(BM_UiBuild)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);
}  // namespace
