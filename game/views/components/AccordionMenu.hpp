#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Sprite.hpp"

#include <memory>
#include <vector>

namespace engine {
class ScrollContainer;
}

namespace game {

class AccordionBar;

// A column of accordion bars in a scroll container of a fixed size: no horizontal scrolling, no
// scroll bars, a column taller than the menu can be dragged. Bars re-flow as their heights change.
//
// With autoClose, opening a bar through the menu closes the one opened before (currentBar), and
// the current bar toggles by itself; without it every bar toggles by itself. When the menu is not
// toggleable, touches on the bars do nothing, but toggleBar still works from code.
class AccordionMenu : public engine::Sprite {
public:
    AccordionMenu(double width, double height, bool autoClose = true, bool toggleable = true);
    ~AccordionMenu() override;

    // Appends the bar; create it afterwards (its services come with this attach).
    void addBar(std::shared_ptr<AccordionBar> accordionBar);
    void toggleBar(const std::shared_ptr<AccordionBar>& bar);

    // The bar last opened through the auto-close rule; it stays current once closed by a tap.
    const std::shared_ptr<AccordionBar>& currentBar() const { return currentBar_; }
    const std::vector<std::shared_ptr<AccordionBar>>& bars() const { return bars_; }
    const std::shared_ptr<engine::ScrollContainer>& scroller() const { return scroller_; }

    // Destroys the bars and drops every listener. Idempotent.
    void destroy();

    const bool autoClose;
    const bool toggleable;

private:
    std::shared_ptr<engine::ScrollContainer> scroller_;
    std::vector<std::shared_ptr<AccordionBar>> bars_;
    std::vector<engine::Subscription> barTouches_;
    std::shared_ptr<AccordionBar> currentBar_;
    bool destroyed_ = false;
};

} // namespace game
