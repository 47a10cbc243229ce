#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Sprite.hpp"

#include <memory>
#include <vector>

namespace engine {
class Renderer;
class Stage;
class TextField;
class TextureAtlas;
} // namespace engine

namespace app {

// `--demo engine`: one screen that exercises the display engine: atlas images, nine-slice and
// tiled pictures, text (wrapping, shrink-to-fit, Cyrillic), tint, rotation, a tweened clip,
// an alpha mask, a movie clip, particles, multiply blending, the wave and shine filters, and
// touches (a tap bounces what it hits).
class EngineDemo {
public:
    EngineDemo(engine::Stage& stage, engine::Renderer& renderer);
    ~EngineDemo();
    EngineDemo(const EngineDemo&) = delete;
    EngineDemo& operator=(const EngineDemo&) = delete;

    // Called once a frame after drawing (shows the draw calls of the last frame).
    void afterFrame();

private:
    void build();
    void onTouch(engine::Event& e);

    engine::Stage& stage_;
    engine::Renderer& renderer_;
    std::shared_ptr<engine::TextureAtlas> atlas_;
    std::shared_ptr<engine::Sprite> root_;
    std::shared_ptr<engine::TextField> status_;
    int shownCalls_ = -1;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace app
