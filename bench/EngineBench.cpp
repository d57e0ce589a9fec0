// EngineBench.cpp -- cost of an engine frame over a city-sized tree of mostly static components.
// (The benchmark binary's main comes from benchmark_main; bench files only define benchmarks.)
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Node.h"

namespace {
class StaticPart : public engine::Component {};
class Ticker : public engine::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Application::Reset();
    const int blocks = static_cast<int>(state.range(0));
    for (int b = 0; b < blocks; ++b) {
        engine::Node* block = engine::Node::Create("Block");
        for (int i = 0; i < 10; ++i) engine::Node::Create("Part", block)->AddComponent<StaticPart>();
        if (b % 10 == 0) block->AddComponent<Ticker>();
    }
    for (auto _ : state) engine::Application::Frame(1.0f / 60.0f);
    state.counters["components"] = blocks * 10 + blocks / 10;
    engine::Application::Reset();
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
}  // namespace
