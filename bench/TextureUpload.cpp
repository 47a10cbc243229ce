// The frame that first draws a picture of a 2048 x 2048 atlas: its pixels go to the GPU then
// (premultiplied where the driver blends premultiplied colours). Drawn headless.
#include "engine/assets/Texture.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

// state.range(0): 1 when the pixels were premultiplied beforehand (as the asset queue's worker
// does for pictures only the renderer reads), 0 when the upload premultiplies them.
void BM_FirstDrawOfA2048Atlas(benchmark::State& state) {
    const bool ready = state.range(0) == 1;
    std::string error;
    auto window = RenderWindow::open({"bench", 960, 640, true, false}, &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto stage = std::make_shared<Stage>();
    stage->setViewport(window->outputSize().x, window->outputSize().y);
    Painter painter(window->renderer());
    Bitmap sheet(2048, 2048);
    for (int y = 0; y < 2048; ++y)
        for (int x = 0; x < 2048; ++x)
            sheet.setPixel(x, y, (uint32_t(x) << 24) | (uint32_t(y) << 12) | ((x ^ y) & 0xFF));
    for (auto _ : state) {
        state.PauseTiming();
        auto image =
            std::make_shared<Image>(Texture::fromSource(TextureSource::fromBitmap(sheet, false, ready), 2));
        image->setScale(0.1);
        stage->addChild(image);
        state.ResumeTiming();
        stage->drawFrame(painter);
        window->renderer().finish(); // the upload is done by now
        state.PauseTiming();
        window->renderer().present();
        image->removeFromParent(true);
        image.reset();
        window->renderer().present(); // frees the texture
        state.ResumeTiming();
    }
    state.SetLabel(window->renderer().name());
    stage->dispose();
}
BENCHMARK(BM_FirstDrawOfA2048Atlas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
