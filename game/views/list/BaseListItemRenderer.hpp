#pragma once
#include "engine/kit/ListItemRenderer.hpp"
#include "engine/wiring/Injectable.hpp"

namespace engine {
class EventDispatcher;
}

namespace game {

class AssetsController;
class LayoutController;
class LocaleController;
class UserInterfaceFactory;

// Base of the game's list rows. The list hands a row its record (data), index and owner as it
// scrolls; a new value of any of them shows at the next validation through commitData(), once.
// A tap that begins on the row and ends over it (on the row or any of its children) flips
// isSelected, which announces the change on the row; a disabled row ignores touches.
//
// Services arrive when the list that holds the row is under the root view. Subclasses build in
// initialize(): call this one first, then add children and set the row's explicit size.
class BaseListItemRenderer : public engine::ListItemRenderer, public engine::Injectable {
public:
    // The row's size in percent of the visible viewport: width of its width, height of its height.
    static constexpr double DEFAULT_WIDTH = 86;
    static constexpr double DEFAULT_HEIGHT = 9;
    // Shares of the row height: the background, the picture (of the background height), the text
    // box, whose top lies at (BASE_HEIGHT_MODIFIER - TEXT_HEIGHT_MODIFIER) / 2 of the row height.
    static constexpr double BASE_HEIGHT_MODIFIER = 0.9;
    static constexpr double IMAGE_HEIGHT_MODIFIER = 0.7;
    static constexpr double TEXT_HEIGHT_MODIFIER = 0.7;

    void inject(engine::Container& container) override;

    engine::EventDispatcher* dispatcher = nullptr;
    AssetsController* assetsController = nullptr;
    UserInterfaceFactory* userInterfaceFactory = nullptr;
    LayoutController* layout = nullptr;
    LocaleController* localeController = nullptr;

protected:
    void initialize() override;
};

} // namespace game
