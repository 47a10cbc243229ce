/*
 * Keeps a scrolling column of bars and opens or closes them when they report a touch. addBar
 * subscribes to a bar and hands it to the scroller; a reported touch goes to toggleBar, which also
 * serves direct calls. currentBar_ is set only under autoClose, and destroy ends all of it once.
 */
#include "game/views/components/AccordionMenu.hpp"

#include "engine/kit/ScrollContainer.hpp"
#include "engine/kit/VerticalLayout.hpp"
#include "game/views/components/AccordionBar.hpp"

#include <algorithm>

namespace game {

AccordionMenu::AccordionMenu(double width, double height, bool autoClose, bool toggleable)
    : autoClose(autoClose), toggleable(toggleable), scroller_(std::make_shared<engine::ScrollContainer>()) {
    scroller_->setSize(width, height);
    scroller_->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    scroller_->setScrollBarDisplayMode(engine::ScrollBarDisplayMode::None);
    auto layout = std::make_shared<engine::VerticalLayout>();
    layout->setGap(0);
    layout->setVerticalAlign(engine::VerticalAlign::Top);
    layout->setHorizontalAlign(engine::HorizontalAlign::Center);
    scroller_->setLayout(layout);
    addChild(scroller_);
}

AccordionMenu::~AccordionMenu() = default;

void AccordionMenu::addBar(std::shared_ptr<AccordionBar> accordionBar) {
    if (!accordionBar || destroyed_) return;
    if (std::find(bars_.begin(), bars_.end(), accordionBar) != bars_.end()) return;
    AccordionBar* raw = accordionBar.get();
    // The raw pointer is only compared with the entries of bars_, so a touch from a bar no longer
    // listed does nothing.
    barTouches_.push_back(
        accordionBar->addEventListener(AccordionBar::ACCORDION_BAR_TOUCH, [this, raw](engine::Event&) {
            if (!toggleable) return;
            for (const auto& bar : bars_)
                if (bar.get() == raw) {
                    // bar refers to a slot of bars_; the copy keeps the object alive if toggling
                    // leads to the list being cleared.
                    auto keep = bar;
                    toggleBar(keep);
                    return;
                }
        }));
    bars_.push_back(accordionBar);
    scroller_->addItem(std::move(accordionBar));
}

void AccordionMenu::toggleBar(const std::shared_ptr<AccordionBar>& bar) {
    if (!bar) return;
    // Toggling A opens it, toggling B then closes A and opens B, and toggling B again falls to the
    // next branch and closes it.
    if (autoClose && bar != currentBar_) {
        if (currentBar_) currentBar_->close();
        currentBar_ = bar;
        bar->open();
    } else if (bar->isOpen()) {
        bar->close();
    } else {
        bar->open();
    }
}

void AccordionMenu::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The listeners go first, so nothing a bar dispatches while it is destroyed reaches toggleBar.
    barTouches_.clear();
    currentBar_.reset();
    for (const auto& bar : bars_) bar->destroy();
    bars_.clear();
    scroller_->destroy();
    removeChildren(true);
}

} // namespace game
