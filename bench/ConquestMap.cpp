// A busy conquest frame: the map with its 18 territories (all owned, numbers, three capitals,
// target marks pulsing, a fortify shield, the winged air-strike mark), knights riding out and back
// every 2.4 s, the defence shield, the turns bar's active flags moving and the player panel, on
// the built art at 960 x 640, drawn headless (offscreen OpenGL, else software).
#include "DemoBench.hpp"
#include "app/ConquestDemo.hpp"

namespace {

void BM_ConquestMapUpdateAndSubmit(benchmark::State& state) {
    bench_support::DemoScene<app::ConquestDemo> scene("thanecraft-bench-conquest");
    // Past the capitals' entrance and the first counts; every text drawn once.
    if (!scene.open(
            state, [](app::ConquestDemo& demo) { demo.loopAttacks(); }, 240))
        return;
    bench_support::measureUpdateAndSubmit(state, scene);
}
BENCHMARK(BM_ConquestMapUpdateAndSubmit)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
