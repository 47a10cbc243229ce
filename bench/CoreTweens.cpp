// One frame of the juggler under load: live tweens and pending delayed calls.
#include "engine/core/Juggler.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Target {
    double x = 0;
};

void BM_AdvanceLiveTweens(benchmark::State& state) {
    auto juggler = engine::Juggler::create();
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::shared_ptr<Target>> targets;
    for (size_t i = 0; i < count; ++i) {
        // The vector keeps each target alive for its tween. Targets sit on the heap, so x stays in
        // place when the vector grows.
        auto t = targets.emplace_back(std::make_shared<Target>());
        // Endless repeats back and forth mean that no tween finishes, and the load stays the same
        // in every iteration.
        juggler->tween(t, 1.0).to(engine::Accessor::field("x", t->x), 100).repeat(-1).yoyo().start();
    }
    juggler->advanceTime(1.0 / 60); // every tween has started
    for (auto _ : state) {
        juggler->advanceTime(1.0 / 60);
        benchmark::DoNotOptimize(targets.front()->x);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceLiveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AdvancePendingDelayedCalls(benchmark::State& state) {
    auto juggler = engine::Juggler::create();
    engine::OwnerToken owner;
    int runs = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        juggler->delayedCall(owner, 1e6 + static_cast<double>(i), [&runs] { ++runs; });
    juggler->advanceTime(1.0 / 60);
    for (auto _ : state) juggler->advanceTime(1.0 / 60);
    benchmark::DoNotOptimize(runs);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvancePendingDelayedCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Calls falling due every frame: 10,000 pending, about 170 due per frame, each rescheduled.
void BM_AdvanceDelayedCallsFallingDue(benchmark::State& state) {
    auto juggler = engine::Juggler::create();
    engine::OwnerToken owner;
    const auto count = state.range(0);
    // The function captures itself by reference to schedule its next run, so it must outlive the
    // calls it makes.
    std::function<void()> again = [&] { juggler->delayedCall(owner, 1.0, again); };
    // Due times are spread evenly over the first second, and each call returns one second later,
    // which keeps the load even: 10,000 / 60 is about 167 calls a frame.
    for (int64_t i = 0; i < count; ++i)
        juggler->delayedCall(owner, static_cast<double>(i) / static_cast<double>(count), again);
    for (auto _ : state) juggler->advanceTime(1.0 / 60);
    // Counts the calls that ran, not those pending. Multiplying before dividing avoids rounding
    // each frame down to 166.
    state.SetItemsProcessed(state.iterations() * count / 60);
}
BENCHMARK(BM_AdvanceDelayedCallsFallingDue)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The frame the budget is about: both loads on one juggler.
void BM_AdvanceTweensAndPendingCalls(benchmark::State& state) {
    auto juggler = engine::Juggler::create();
    engine::OwnerToken owner;
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::shared_ptr<Target>> targets;
    int runs = 0;
    for (size_t i = 0; i < count; ++i) {
        auto t = targets.emplace_back(std::make_shared<Target>());
        juggler->tween(t, 1.0).to(engine::Accessor::field("x", t->x), 100).repeat(-1).yoyo().start();
        juggler->delayedCall(owner, 1e6 + static_cast<double>(i), [&runs] { ++runs; });
    }
    // An untimed first step starts the tweens, so the loop measures only frames with running
    // tweens and 10,000 waiting calls.
    juggler->advanceTime(1.0 / 60);
    for (auto _ : state) juggler->advanceTime(1.0 / 60);
    benchmark::DoNotOptimize(runs);
}
BENCHMARK(BM_AdvanceTweensAndPendingCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
