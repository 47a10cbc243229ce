#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Sprite.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class List;
class ProgressBar;
class ScrollContainer;
class Slider;
class Stage;
class TextField;
class TextInput;
class TextureAtlas;
class ToggleButton;
} // namespace engine

namespace app {

// `--demo kit`: one screen of the UI controls on the game's own skins (the "ui" atlas of the
// built assets; plain colours when it is missing): buttons, a group of toggles, a check box, a
// slider driving a progress bar, a text input, a scroll container whose bars grow when tapped,
// and a list of 1,000 rows with a scroll bar. The last event shows at the bottom right.
class KitDemo {
public:
    explicit KitDemo(engine::Stage& stage);
    ~KitDemo();
    KitDemo(const KitDemo&) = delete;
    KitDemo& operator=(const KitDemo&) = delete;

private:
    void build();
    // A skin of the atlas: nine-sliced when it has a grid, else a plain image.
    std::shared_ptr<engine::DisplayObject> skin(const std::string& id, double w = 0, double h = 0);
    void status(const std::string& text);

    engine::Stage& stage_;
    std::shared_ptr<engine::TextureAtlas> atlas_;
    std::shared_ptr<engine::Sprite> root_;
    std::shared_ptr<engine::TextField> status_;
    std::vector<std::shared_ptr<engine::ToggleButton>> toggles_;
    std::shared_ptr<engine::Slider> slider_;
    std::shared_ptr<engine::ProgressBar> progress_;
    std::shared_ptr<engine::TextInput> input_;
    std::shared_ptr<engine::ScrollContainer> bars_;
    std::shared_ptr<engine::List> list_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace app
