// Dispatching one event to many listeners.
#include "engine/core/EventDispatcher.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The vector holds the subscriptions for the whole run, so the listeners stay registered while the
// loop is timed.
void BM_DispatchToListeners(benchmark::State& state) {
    engine::EventDispatcher dispatcher;
    std::vector<engine::Subscription> subscriptions;
    long sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        subscriptions.push_back(
            dispatcher.addEventListener("USER_MODEL_UPDATED", [&sum](engine::Event&) { ++sum; }));
    // One event object is built outside the loop and reused, which leaves only the dispatch in the
    // timing.
    engine::Event event("USER_MODEL_UPDATED");
    for (auto _ : state) dispatcher.dispatchEvent(event);
    benchmark::DoNotOptimize(sum);
    // An item is one listener call: 1000 for each iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToListeners)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Here every dispatch also passes a payload, so its handling is part of the timing. The listeners
// dereference dataAs<int>() without a test, so the value sent must stay an int.
void BM_DispatchWithPayload(benchmark::State& state) {
    engine::EventDispatcher dispatcher;
    std::vector<engine::Subscription> subscriptions;
    long sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        subscriptions.push_back(dispatcher.addEventListener(
            "CONQUEST_HEART_TIMER_TICK", [&sum](engine::Event& e) { sum += *e.dataAs<int>(); }));
    for (auto _ : state) dispatcher.dispatchEventWith("CONQUEST_HEART_TIMER_TICK", false, 1);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchWithPayload)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
