/*
 * Offers missing hearts for gold and, to a player signed in socially, a request to friends. The
 * constructor limits its two numbers, inject() fetches the game model, and create() stacks the
 * offer rows through addOfferRow() before it starts the fade-in. Each offer's press runs through
 * send(), which dispatches one event and closes the window. inject() must come before create(),
 * which uses the locale and the factories.
 */
#include "game/views/windows/ConquestPlusWindow.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/views/components/BaseButton.hpp"

#include <algorithm>

namespace game {
namespace {

// Sizes in percent of the layout rectangle.
constexpr double kButtonW = 42, kButtonH = 13;
constexpr double kSignW = 6;
// Sign and button together take 6 + 42 = 48 percent of the width, less than the 58 of the spacer
// rows.
constexpr double kSpacerW = 58, kTopSpacerH = 6, kSpacerH = 2;
// The label's box inside a button, leaving its ends to the icons (fractions of the button).
const engine::Rectangle kLabelBox{0.22, 0.18, 0.56, 0.64};
constexpr double kIconH = 0.62;     // of the button's height
constexpr double kIconInset = 0.04; // of the button's width

// Brings a count into range and reports it when it was outside: 7 is reported and becomes 5, -1 is
// reported and becomes 0. It runs in the initializer list because heartsToFill is const and can't
// be corrected later.
int checkedHearts(int hearts) {
    if (hearts >= 0 && hearts <= ConquestModel::MAX_HEARTS) return hearts;
    engine::reportError("ConquestPlusWindow", "hearts to fill " + std::to_string(hearts) + " outside 0..5");
    return std::clamp(hearts, 0, ConquestModel::MAX_HEARTS);
}

} // namespace

ConquestPlusWindow::ConquestPlusWindow(int heartsToFill, std::int64_t heartPrice)
    : BaseWindow(true, "rankingsBackground"), heartsToFill(checkedHearts(heartsToFill)),
      heartPrice(std::max<std::int64_t>(heartPrice, 0)) {}

void ConquestPlusWindow::inject(engine::Container& c) {
    BaseWindow::inject(c);
    // Borrowed from the container, not owned.
    gameModel_ = &c.get<GameModel>();
}

std::string ConquestPlusWindow::buyLabel() const {
    return std::to_string(heartsToFill) + locale->getString("LOC_GetLives") +
           std::to_string(heartsToFill * heartPrice);
}

void ConquestPlusWindow::create() {
    BaseWindow::create();
    // Room for the close button above the offers.
    addRow(relW(kSpacerW), relH(kTopSpacerH));

    buyButton = addOfferRow(buyLabel(), BUY_COLOR, "heartFill", "coin");
    keep(buyButton->addEventListener(engine::KitEvent::TRIGGERED,
                                     [this](engine::Event&) { send(MainGameEvent::BUY_HEARTS); }));

    // The sign-in state is read once, here. A sign-in while the window is open adds no row, and
    // askButton stays null for a guest.
    if (gameModel_ && gameModel_->loggedInFacebook) {
        askButton = addOfferRow(locale->getString("LOC_AskFriends"), ASK_COLOR, "questionDistribution", "");
        keep(askButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
            send(MainGameEvent::REQUEST_CONQUEST_LIVES);
        }));
    }

    addRow(relW(kSpacerW), relH(kSpacerH));
    finishDrawing();
    drawCloseButton();
    fadeIn();
}

std::shared_ptr<BaseButton> ConquestPlusWindow::addOfferRow(const std::string& label, std::uint32_t color,
                                                            const std::string& leftIcon,
                                                            const std::string& rightIcon) {
    addRow(0, 0, 2);
    auto sign = uiFactory->getTF("+", 0, kSignW, kButtonH, true, rectangle, "MyriadBold");
    addElement(sign, true);

    std::shared_ptr<BaseButton> button;
    {
        // The label box applies while this scope object lives, so the block ends right after the
        // button is made and later buttons aren't affected.
        auto box = uiFactory->labelRectScope(kLabelBox);
        button = uiFactory->getDefaultButton(label, kButtonW, kButtonH, true, rectangle, "BaseButtonWhite");
    }
    // The white skin is tinted, which lets both offers share one image with different colours.
    if (button->defaultSkin()) button->defaultSkin()->setTint(color);
    addElement(button, true);

    // The icons lie on the button's ends and leave its touches to it.
    auto place = [&](const std::string& id, bool left) {
        // An empty id means no icon on that end, as on the right of the ask row.
        if (id.empty()) return;
        std::shared_ptr<engine::Image> icon = assetsController->getImage(id);
        // Scale before placing: the lines below use the icon's scaled width and height. The test
        // avoids dividing by zero for an image without height.
        if (icon->height() > 0) icon->setScale(kIconH * button->height() / icon->height());
        double inset = kIconInset * button->width();
        // The left icon starts one inset in from the button's left edge. The right one subtracts
        // its own width as well, so its right edge stops one inset short of the button's.
        icon->setPosition(left ? button->x() + inset : button->x() + button->width() - inset - icon->width(),
                          button->y() + (button->height() - icon->height()) / 2);
        icon->setTouchable(false);
        addElement(icon);
    };
    place(leftIcon, true);
    place(rightIcon, false);
    return button;
}

void ConquestPlusWindow::send(const char* type) {
    // Two quick presses, or one on each offer, still send a single event.
    if (isClosing()) return;
    if (dispatcher) {
        MainGameEvent event(type);
        dispatcher->dispatchEvent(event);
    }
    // Closing doesn't depend on the dispatcher: without one the window closes and no event is
    // sent.
    close();
}

} // namespace game
