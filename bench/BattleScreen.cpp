// A busy battle frame: both armies on the battlefield with the players' panel, an attacker chosen
// (the targets' glows and the towers' hit zones pulsing), and an opponent tower exploding at 18
// frames per second and rising again every 2 s, on the built art at 960 x 640, drawn headless
// (offscreen OpenGL, else software).
#include "DemoBench.hpp"
#include "app/BattleDemo.hpp"

namespace {

void BM_BattleScreenUpdateAndSubmit(benchmark::State& state) {
    bench_support::DemoScene<app::BattleDemo> scene("thanecraft-bench-battle");
    // Past the units' fade-in and the portraits' arrival; every text drawn once.
    if (!scene.open(
            state, [](app::BattleDemo& demo) { demo.loopIdle(); }, 120))
        return;
    bench_support::measureUpdateAndSubmit(state, scene);
}
// A fixed count of frames: the untimed presents cost far more than the timed work (50 s of
// game time, 25 explosions).
BENCHMARK(BM_BattleScreenUpdateAndSubmit)->Unit(benchmark::kMillisecond)->Iterations(3000);

} // namespace
