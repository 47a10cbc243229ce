#pragma once
#include "engine/core/Event.hpp"
#include "engine/wiring/ViewClass.hpp"
#include "game/views/components/BaseButton.hpp"

#include <functional>

namespace game {

// A button of the main menu bar: the screen it leads to, what the bar runs when its
// "BASE_BUTTON_CLICKED" arrives (the event's current target is the button), and its place in the bar.
class MainMenuButton : public BaseButton {
public:
    using Callback = std::function<void(engine::Event&)>;

    MainMenuButton(engine::ViewClass view, Callback callback, std::shared_ptr<engine::DisplayObject> skin,
                   int id = 0)
        : BaseButton(std::move(skin)), view(std::move(view)), callback(std::move(callback)), id(id) {}

    engine::ViewClass view;
    Callback callback;
    int id;
};

} // namespace game
