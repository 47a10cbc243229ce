/*
 * Places the icon left of the label, flush left, and stores the two boxes as the button's default
 * icons.
 */
#include "engine/kit/Check.hpp"

namespace engine {

Check::Check() {
    setIconPosition(IconPosition::Left);
    setHorizontalAlign(HAlign::Left);
}

void Check::setBoxIcons(std::shared_ptr<DisplayObject> empty, std::shared_ptr<DisplayObject> ticked) {
    setDefaultIcon(std::move(empty));
    setDefaultSelectedIcon(std::move(ticked));
}

} // namespace engine
