/*
 * Draws the question, the offer with its price plate, and the two buttons as rows from top to
 * bottom. Each button's listener leads to a handler that reports the choice through dispatch().
 * Refusing also starts the fade-out, whose end passes the window to release(), which takes it off
 * its layer first and destroys it later. Sizes are percentages of the layout, either turned into
 * lengths by relW() and relH() or handed raw to the factory together with the rectangle.
 */
#include "game/views/windows/RecruitBoosterWindow.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/BaseButton.hpp"

#include <algorithm>
#include <string>

namespace game {
namespace {

constexpr double kQuestionWidth = 60; // percent of the layout's width
constexpr double kPart1Height = 7;    // percent of the layout's height
constexpr double kPart2Height = 8;    // percent of the layout's height
constexpr double kPlateWidth = 22;    // percent of the layout's width
constexpr double kBandHeight = 0.55;  // of the knights' height
constexpr double kButtonWidth = 22;   // percent of the layout's width
constexpr double kButtonHeight = 10;  // percent of the layout's height
constexpr double kBlankRowHeight = 2; // percent of the layout's height

// Scales the object so that it is `height` high, keeping its proportions.
void toHeight(engine::DisplayObject& object, double height) {
    // Dividing by the current scale gives the unscaled height, so earlier scaling does not matter:
    // 80 high at scale 0.5 is 160, and a wanted 40 gives scale 0.25. The tiny minimum prevents a
    // division by zero, and an object without height keeps its scale.
    const double h = object.height() / std::max(1e-9, std::abs(object.scaleY()));
    if (h > 0) object.setScale(height / h);
}

} // namespace

RecruitBoosterWindow::RecruitBoosterWindow(int unitsAvailable, int unitsMax, std::int64_t goldPrice,
                                           std::int64_t diamondsPrice)
    : BaseWindow(true, "rankingsBackground"), unitsAvailable(unitsAvailable), unitsMax(unitsMax),
      goldPrice(goldPrice), diamondsPrice(diamondsPrice) {}

void RecruitBoosterWindow::create() {
    BaseWindow::create();
    drawQuestion();
    drawOffer();
    drawButtons();
    addRow(relW(1), relH(kBlankRowHeight));
    finishDrawing();
    fadeIn();
}

void RecruitBoosterWindow::drawQuestion() {
    addRow();
    auto question = std::make_shared<engine::Sprite>();
    auto part1 = uiFactory->getTF(locale->getString("LOC_RecruitPart1"), 0, kQuestionWidth, kPart1Height,
                                  true, rectangle, "Myriad");
    auto part2 = uiFactory->getTF(locale->getString("LOC_RecruitPart2"), 0, kQuestionWidth, kPart2Height,
                                  true, rectangle, "MyriadBold");
    // Both parts share one sprite, so the row places them as a single element with the second line
    // directly under the first.
    part2->setY(part1->height());
    question->addChild(part1);
    question->addChild(part2);
    addElement(question);
}

void RecruitBoosterWindow::drawOffer() {
    addRow(0, 0, 1);
    const double height = relH(KNIGHT_HEIGHT);

    auto plus = uiFactory->getTF("+", 0, relW(5), 0.6 * height, false, {}, "MyriadBold");
    // A box 0.6 of the row's height, starting 0.2 down, leaves 0.2 below and so sits in the
    // middle.
    plus->setY(0.2 * height);
    addElement(plus, true);

    // With 3 of 5 units available two knights are drawn; a full or overfull army gives none
    // instead of a negative count.
    const int count = std::max(0, unitsMax - unitsAvailable);
    for (int i = 0; i < count; ++i) {
        auto knight = assetsController->getImage("PLAYER_0_SOLDIER_false");
        toHeight(*knight, height);
        addElement(knight, true);
        knights_.push_back(knight);
    }

    // The price plate: a band between two flourishes, the lower one upside down.
    auto plate = std::make_shared<engine::Sprite>();
    const double plateWidth = relW(kPlateWidth);
    auto top = assetsController->getImage("battleButFlourish");
    auto bottom = assetsController->getImage("battleButFlourish");
    for (const auto& flourish : {top, bottom}) {
        const double w = flourish->width();
        if (w > 0) flourish->setScale(plateWidth / w);
        plate->addChild(flourish);
    }
    // Read after the scaling above, since the band and the lower flourish are placed by the height
    // actually shown.
    const double flourishHeight = top->height();
    const double band = kBandHeight * height;
    bottom->setScaleY(-bottom->scaleY());
    // The negative scale makes the image grow upwards from its y, so y is the plate's bottom edge.
    // With flourishes 10 high and a band of 50, y is 70 and the image covers 60 to 70.
    bottom->setY(flourishHeight + band + flourishHeight);

    auto coin = assetsController->getImage("coinBig");
    // The coin is sized before the price is made because its width is taken off the text field's.
    toHeight(*coin, 0.8 * band);
    priceTF_ = uiFactory->getTF(std::to_string(goldPrice), 0, plateWidth - coin->width(), band, false, {},
                                "MyriadBold");
    priceTF_->setY(flourishHeight);
    plate->addChild(priceTF_);
    // The coin right after the digits, the two centred together on the plate.
    const engine::Rectangle digits = priceTF_->textBounds();
    const double shift = coin->width() / 2;
    priceTF_->setX(-shift);
    // Digits and coin move left by the same half coin, so the gap between them stays relW(0.5).
    coin->setPosition(digits.x + digits.width - shift + relW(0.5),
                      flourishHeight + (band - coin->height()) / 2);
    plate->addChild(coin);
    plate->setY((height - plate->height()) / 2);
    addElement(plate, true);
}

void RecruitBoosterWindow::drawButtons() {
    addRow(0, 0, 3);
    auto make = [this](const char* textId, std::uint32_t tint) {
        auto button =
            uiFactory->getDefaultButton(locale->getString(textId), kButtonWidth, kButtonHeight, true,
                                        rectangle, "BaseButtonWhite", "BaseButtonDisabled", "MyriadBold");
        button->defaultSkin()->setTint(tint);
        button->setLabelColor(0xFFFFFF);
        // Hidden first, then faded in after the delay, so a button is fully shown 1.5 s after the
        // fade is set up.
        FadeUtil::setShown(*button, 0);
        FadeUtil::fadeTo(button, BUTTONS_FADE_TIME, 1, BUTTONS_DELAY);
        addElement(button, true);
        return button;
    };
    yesButton_ = make("LOC_RecruitYes", YES_COLOR);
    keep(yesButton_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onYes(); }));
    noButton_ = make("LOC_RecruitNo", NO_COLOR);
    keep(noButton_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onNo(); }));
}

void RecruitBoosterWindow::onYes() {
    if (isClosing() || isDestroyed()) return;
    // The explicit std::string makes the event's data hold a string, the type a listener has to
    // cast it to. The window is not closed here.
    dispatch(MainGameEvent::BOOSTER_USE_REQUEST, std::string(C_Booster::RECRUIT_ARMY));
}

void RecruitBoosterWindow::onNo() {
    if (isClosing() || isDestroyed()) return;
    // A listener may drop the last outside reference to the window during either event; this one
    // keeps it alive until close() has returned.
    auto keepAlive = shared_from_this();
    dispatch(MainGameEvent::RECRUIT_BOOSTER_REJECTED);
    dispatch(MainGameEvent::RECRUIT_WINDOW_CLOSED);
    close();
}

void RecruitBoosterWindow::dispatch(const char* type, std::any data) {
    // Without a dispatcher the choice is dropped silently.
    if (!dispatcher) return;
    MainGameEvent event(type, false, std::move(data));
    dispatcher->dispatchEvent(event);
}

void RecruitBoosterWindow::onFadeOutComplete() {
    BaseWindow::onFadeOutComplete();
    release(std::static_pointer_cast<RecruitBoosterWindow>(shared_from_this()));
}

void RecruitBoosterWindow::release(const std::shared_ptr<RecruitBoosterWindow>& window) {
    if (!window) return;
    if (window->windowController) window->windowController->hideWindow(window.get());
    // The lambda owns a reference, so the window outlives the callback that led here. Should
    // release() run twice, the second destroy() returns at its guard.
    engine::Juggler::main().delayedCall(engine::Owner(), 0, [window] { window->destroy(); });
}

void RecruitBoosterWindow::destroy() {
    if (isDestroyed()) return;
    BaseWindow::destroy();
    knights_.clear();
    priceTF_.reset();
    yesButton_.reset();
    noButton_.reset();
}

} // namespace game
