#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
class TextField;
} // namespace engine

namespace game {

class AssetsController;
class BaseButton;
class UserInterfaceFactory;

// The common base of the home screens' tiles, added to `tile`: the panel picture as a button that
// makes no click or press animation of its own (the tile clicks once a touch ends on it), and the
// white, shadowed title across its upper band.
struct HomeTile {
    std::shared_ptr<BaseButton> background;
    std::shared_ptr<engine::TextField> title;
    double width = 0, height = 0; // the background's size

    static HomeTile build(engine::Sprite& tile, UserInterfaceFactory& uiFactory, AssetsController& assets,
                          const std::string& titleText);
};

} // namespace game
