/*
 * Supplies the drawing steps and the life cycle shared by the social panels. A subclass calls the
 * draw methods in its own order, and that order is also the stacking order, since each adds its
 * children on top. Button presses pass through onTriggered(), which mutes them once closing_ is
 * set. close() fades and then calls destroy(), and destroy() can also be called directly; closing_
 * and isDestroyed() keep either from running twice.
 */
#include "game/views/windows/FacebookAbstractWin.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/List.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"

#include <random>

namespace game {
namespace {

// The button's scale is derived from this height, so its width follows the image's proportions.
constexpr double kCloseSide = 9; // percent of the view's height
constexpr double kTitleHeight = 14;

// Returns 0 or 1 with equal chance. The generator is static, so it is seeded once and then shared
// by all panels.
int coinFlip() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 1)(generator);
}

} // namespace

double FacebookAbstractWin::centreX() const {
    return layout->relX(50);
}

double FacebookAbstractWin::frameTop() const {
    return layout->relY(LIST_BG_RECT.y);
}

void FacebookAbstractWin::drawBg() {
    bg = uiFactory->getPaperOrnamentBg(BG_RECT);
    bg->setPosition(layout->relX(BG_RECT.x), layout->relY(BG_RECT.y));
    addChild(bg);
    // Starts invisible, so the tween to 1 shows as a fade-in.
    bg->setAlpha(0);
    engine::Juggler::main().tween(bg, BG_FADE_TIME).to(engine::DisplayProps::alpha(*bg), 1).start();
}

void FacebookAbstractWin::drawTitle() {
    auto title =
        uiFactory->getTF(locale->getString("LOC_AskForLives"), 0, 80, kTitleHeight, true, {}, "MyriadBold");
    // A left edge at 10 with a width of 80 leaves 10 percent on each side, which centres the
    // title.
    title->setPosition(layout->relX(10), layout->relY(3));
    addChild(title);
    uiFactory->addShadow(*title, 0.15, 0, 0.5);
}

// Both characters start with their top edge on the frame's top line and rise by 0.8 of their
// height. One 200 high ends 160 above the line, with its lowest 40 still behind the frame. That
// only works if the frame is added afterwards and covers them.
void FacebookAbstractWin::drawChars() {
    const double line = frameTop();
    auto& juggler = engine::Juggler::main();
    // Adding the flip to 1 gives "char1" or "char2"; adding it to 3 below gives "char3" or
    // "char4".
    leftChar_ = assetsController->getImage("char" + std::to_string(1 + coinFlip()));
    rightChar_ = assetsController->getImage("char" + std::to_string(3 + coinFlip()));
    leftChar_->setPosition(layout->visVP.x, line);
    rightChar_->setPosition(layout->visVP.x + layout->visVP.width - rightChar_->width(), line);
    // The left character rises from 0.5 s to 0.9 s and the right one from 1.1 s to 1.5 s, so the
    // two movements don't overlap.
    for (const auto& [character, delay] :
         {std::pair{leftChar_, LEFT_CHAR_DELAY}, std::pair{rightChar_, RIGHT_CHAR_DELAY}}) {
        character->setTouchable(false);
        addChild(character);
        juggler.tween(character, CHAR_RISE_TIME)
            .delay(delay)
            .to(engine::DisplayProps::y(*character), line - CHAR_RISE * character->height())
            .ease(engine::ease::backOut)
            .start();
    }
}

std::shared_ptr<engine::List> FacebookAbstractWin::drawListAndBg() {
    auto frame = uiFactory->getScale9Image("rankingsBackground");
    layout->setToRelativeRectangle(*frame, LIST_BG_RECT);
    addChild(frame);
    auto list = std::make_shared<engine::List>();
    list->setPosition(layout->relX(LIST_RECT.x), layout->relY(LIST_RECT.y));
    list->setSize(layout->relWidth(LIST_RECT.width), layout->relHeight(LIST_RECT.height));
    // Rows can't be selected as list items; whatever a row reacts to is up to its renderer.
    list->setIsSelectable(false);
    list->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    list->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list->setScrollBarDisplayMode(engine::ScrollBarDisplayMode::Fixed);
    list->setVerticalScrollBarFactory(uiFactory->getScrollBarFactory());
    list->setInteractionMode(engine::InteractionMode::TouchAndScrollBars);
    addChild(list);
    return list;
}

void FacebookAbstractWin::drawCloseButton() {
    // The button is placed by the background's bounds, so without a background there is none.
    if (!bg) return;
    closeButton_ = uiFactory->getBaseButton(assetsController->getImage("close_button"));
    // Validated first, so that the height used for the scale is the measured one.
    closeButton_->validate();
    if (closeButton_->height() > 0)
        closeButton_->setScale(layout->relHeight(kCloseSide) / closeButton_->height());
    engine::Rectangle bounds = bg->getBounds(this);
    // Subtracting 1.1 widths leaves a gap of a tenth of the width: a button 50 wide ends 5 short
    // of the background's right edge.
    closeButton_->setPosition(bounds.x + bounds.width - closeButton_->width() * 1.1,
                              bounds.y + closeButton_->height() * 0.1);
    addChild(closeButton_);
    onTriggered(closeButton_, [this] { onClosePressed(); });
}

void FacebookAbstractWin::onClosePressed() {
    // Only announces the wish to close; the fade starts when someone calls close().
    send(MainGameEvent::CLOSE_FRIEND_SELECTOR_WIN);
}

std::shared_ptr<BaseButton> FacebookAbstractWin::makeTab(const std::string& textId, const std::string& skin) {
    // Has to live until the button is built, because it sets the label's box for buttons made
    // meanwhile.
    auto box = uiFactory->labelRectScope({0.05, 0.05, 0.9, 0.45});
    auto tab = uiFactory->getDefaultButton(locale->getString(textId), TAB_WIDTH, TAB_HEIGHT, true, {}, skin,
                                           skin, "MyriadBold", "buttonStripes");
    tab->clickAnimationEnabled = false;
    return tab;
}

void FacebookAbstractWin::onTriggered(const std::shared_ptr<BaseButton>& button,
                                      std::function<void()> action) {
    // The subscription is kept in presses_, which destroy() clears, so the captured this isn't
    // called after the release.
    presses_.push_back(button->addEventListener(engine::KitEvent::TRIGGERED, [this, action](engine::Event&) {
        if (!closing_ && action) action();
    }));
}

void FacebookAbstractWin::send(const char* type) {
    if (dispatcher) dispatcher->dispatchEventWith(type);
}

void FacebookAbstractWin::close(double seconds, std::function<void()> done) {
    if (closing_ || isDestroyed()) return;
    closing_ = true;
    setTouchable(false);
    engine::Owner self(weak_from_this());
    auto& juggler = engine::Juggler::main();
    // Stops a fade already running on the panel, which would otherwise work against this one.
    juggler.killTweensOf(self, "alpha");
    juggler.tween(self, seconds)
        .to(engine::DisplayProps::alpha(*this), 0)
        .onComplete([this, done = std::move(done)] {
            auto keep = weak_from_this().lock();
            // The qualified call skips a subclass's override. An override that fades through
            // close() would return at once here, as closing_ is already set, and the panel would
            // never be released.
            FacebookAbstractWin::destroy();
            if (done) done();
        })
        .start();
}

void FacebookAbstractWin::destroy() {
    if (isDestroyed()) return;
    closing_ = true;
    // Leaving the parent may drop the last reference to the panel. This one keeps it alive until
    // the method returns; close() does the same so that it can still run done.
    auto keep = weak_from_this().lock();
    // Comes first, while the base's parts still exist for the subclass to use.
    releaseParts();
    presses_.clear();
    leftChar_.reset();
    rightChar_.reset();
    closeButton_.reset();
    bg.reset();
    BaseComponent::destroy();
    removeFromParent();
}

void FacebookAbstractWin::dispose() {
    // Qualified as well, so that disposal releases at once, even where a subclass's destroy()
    // fades.
    FacebookAbstractWin::destroy();
    BaseComponent::dispose();
}

} // namespace game
