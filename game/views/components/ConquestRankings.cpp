/*
 * Shows the results of a conquest match as a timed sequence. create stores the figures, build lays
 * out every part hidden, flattened or without text, and play schedules the steps that reveal them,
 * so build must be finished before play starts. Positions are fractions of the paper, which is
 * measured after the panel has been centred. The steps capture this and are owned by the
 * component, so destroy cancels those still waiting. Both buttons end in press, which lets a
 * single choice through.
 */
#include "game/views/components/ConquestRankings.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/MoneyEvent.hpp"
#include "game/models/Player.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/DecorativePaperBackground.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/components/ProfileCard.hpp"

#include <algorithm>
#include <numbers>
#include <string>

namespace game {
namespace {

using engine::DisplayProps;

constexpr const char* kFont = "MyriadBold";
constexpr double kPanelFade = 0.3;
constexpr double kRiseTime = 1;

} // namespace

// TextEffects is optional. When the container has none, the pointer stays null and the texts and
// the power appear at once instead of being animated.
void ConquestRankings::inject(engine::Container& c) {
    BaseComponent::inject(c);
    textEffects = c.has<TextEffects>() ? &c.get<TextEffects>() : nullptr;
}

void ConquestRankings::create(const std::vector<std::shared_ptr<Player>>& players, std::int64_t gold,
                              std::int64_t elo, int rank, std::int64_t startPower) {
    // The panel marks the view as built, so a second call changes nothing, while a call that
    // failed for want of services can be repeated.
    if (panel_) return;
    if (!assetsController || !layout || !uiFactory || !locale) {
        engine::reportError("ConquestRankings", "create before the services were injected; nothing drawn");
        return;
    }
    // Negative gold is shown as 0, but elo is kept as it is because a loss is a valid result. A
    // rank outside 1 to 3 becomes 0, which still selects a colour and a message key of its own.
    gold_ = std::max<std::int64_t>(0, gold);
    elo_ = elo;
    rank_ = rank >= 1 && rank <= 3 ? rank : 0;
    startPower_ = startPower;
    build(players);
    play();
}

void ConquestRankings::build(const std::vector<std::shared_ptr<Player>>& players) {
    const engine::Rectangle& vp = layout->visVP;
    const bool phone = layout->isPhone();
    addBackgroundShade();

    panel_ = std::make_shared<DecorativePaperBackground>();
    addChild(panel_);
    inject(*panel_);
    panel_->create(phone ? 86 : 78, phone ? 76 : 70, vp, locale->getString("Results"));
    const engine::Rectangle drawn = panel_->getBounds(this);
    // Centres what is drawn rather than the origin. With a viewport from 0 to 1000 and bounds
    // starting at -10 and 800 wide, the panel goes to 100 + 10 = 110, so its left edge lands on
    // 100.
    panel_->setPosition(vp.x + (vp.width - drawn.width) / 2 - drawn.x,
                        vp.y + (vp.height - drawn.height) / 2 - drawn.y);
    // Must follow setPosition, since px and py turn fractions of this rectangle into positions for
    // everything below.
    const engine::Rectangle paper = panel_->paper()->getBounds(this);
    auto px = [&](double f) { return paper.x + f * paper.width; };
    auto py = [&](double f) { return paper.y + f * paper.height; };

    flourish_ = assetsController->getImage("rankingsFlourish");
    layout->absPropWidthScale(*flourish_, 0.36 * paper.width);
    flourish_->setPosition(px(0.5) - flourish_->width() / 2, py(0.1));
    addChild(flourish_);

    podium_ = assetsController->getImage("winnersPodium");
    layout->absPropWidthScale(*podium_, 0.44 * paper.width);
    // Subtracting the height puts the podium's foot at 0.78 of the paper, just above the buttons
    // at 0.82.
    podium_->setPosition(px(0.52), py(0.78) - podium_->height());
    addChild(podium_);

    // The avatars stand on their steps, squashed until they rise.
    const double avatarWidth = 0.2 * podium_->width() / vp.width * 100;
    for (int slot = 0; slot < SLOTS; ++slot) {
        // With fewer players than steps, or a null entry, the step stays empty and so does its
        // avatars_ slot, which play and destroy test for.
        const auto& player = static_cast<size_t>(slot) < players.size() ? players[slot] : nullptr;
        if (!player) continue;
        auto avatar = std::make_shared<PlayerAvatar>(player);
        addChild(avatar);
        // The width is given in percent of the viewport, a fifth of the podium: for a podium of
        // 400 in a viewport of 1000 that is 8.
        avatar->drawConquestRanking(avatarWidth, AVATAR_COLORS[slot]);
        avatar->setPosition(podium_->x() + STEP_X[slot] * podium_->width(),
                            podium_->y() + STEP_Y[slot] * podium_->height());
        // The full scale has to be saved before it is set to 0, because play uses it as the end of
        // the rise.
        avatarScaleY_[slot] = avatar->scaleY();
        avatar->setScaleY(0);
        avatars_[slot] = avatar;
    }

    // Makes an empty text field and adds it at once; nothing can be read until the timeline fills
    // it in.
    auto text = [&](double x, double y, double width, double height, std::uint32_t color,
                    engine::HAlign align = engine::HAlign::Left) {
        auto tf = uiFactory->getTF("", 0, width, height, false, {}, kFont);
        tf->setHAlign(align);
        tf->setColor(color);
        tf->setPosition(x, y);
        addChild(tf);
        return tf;
    };
    const double left = px(0.06), lineWidth = 0.44 * paper.width, lineHeight = 0.1 * paper.height;
    line1_ = text(left, py(0.22), lineWidth, lineHeight, UserInterfaceFactory::TEXT_COLOR);
    // rank_ was limited to 0 to 3 in create, which keeps this index valid.
    line2_ = text(left, py(0.33), lineWidth, 1.2 * lineHeight, RANK_COLORS[static_cast<size_t>(rank_)]);
    // Captions on the left, amounts right-aligned after them: the power with its gain
    // ("1525 (+25)") under the gold amount, shrunk to fit.
    const double captionWidth = 0.2 * paper.width, amountWidth = 0.17 * paper.width;
    wonTF_ = text(left, py(0.5), captionWidth, lineHeight, UserInterfaceFactory::TEXT_COLOR);
    goldTF_ = text(left + captionWidth, py(0.5), amountWidth, lineHeight, 0xB5841F, engine::HAlign::Right);
    newPowerTF_ = text(left, py(0.61), captionWidth, lineHeight, UserInterfaceFactory::TEXT_COLOR);
    powerTF_ = text(left + captionWidth, py(0.61), amountWidth, lineHeight, ProfileCard::POWER_COLOR,
                    engine::HAlign::Right);
    powerTF_->setWordWrap(false);
    powerTF_->setAutoScale(true);

    coin_ = assetsController->getImage("coin");
    layout->absPropHeightScale(*coin_, 0.8 * lineHeight);
    coin_->setPosition(goldTF_->x() + amountWidth + 0.01 * paper.width, py(0.51));
    FadeUtil::setShown(*coin_, 0);
    addChild(coin_);
    powerIcon_ = assetsController->getImage("powerIcon");
    layout->absPropHeightScale(*powerIcon_, 0.8 * lineHeight);
    powerIcon_->setPosition(coin_->x(), py(0.62));
    FadeUtil::setShown(*powerIcon_, 0);
    addChild(powerIcon_);

    const double bw = 0.3 * paper.width, bh = 0.13 * paper.height, gap = 0.02 * paper.width;
    homeButton_ = button("BackToMenu", "AnswerInputBg", true, bw, bh);
    rematchButton_ = button("PlayAnotherGame", "BaseButtonGreen", false, bw, bh);
    // In fractions of the paper the buttons are 0.3 wide with a gap of 0.02, so they rest at 0.19
    // and 0.51 and the pair is centred.
    homeX_ = px(0.5) - gap / 2 - bw;
    rematchX_ = px(0.5) + gap / 2;
    slide_ = 0.1 * paper.width;
    // Each button starts a tenth of the paper's width too far out. homeX_ and rematchX_ keep the
    // resting places for the slide at BUTTONS_AT.
    homeButton_->setPosition(homeX_ - slide_, py(0.82));
    rematchButton_->setPosition(rematchX_ + slide_, py(0.82));
    // The handlers capture this, so the subscriptions are collected in presses_ and dropped
    // together in destroy.
    presses_.push_back(homeButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                                     [this](engine::Event& e) { onHomePressed(e); }));
    presses_.push_back(rematchButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                                        [this](engine::Event& e) { onRematchPressed(e); }));

    // These three are hidden only now that all measuring is done; play fades them in first.
    for (const auto& part : {std::static_pointer_cast<engine::DisplayObject>(panel_),
                             std::static_pointer_cast<engine::DisplayObject>(flourish_),
                             std::static_pointer_cast<engine::DisplayObject>(podium_)})
        FadeUtil::setShown(*part, 0);
}

// Builds one button, mirrored by home: the home button has its arrow at the left end and its label
// right-aligned, the other one the reverse. It is returned hidden, and play fades it in.
std::shared_ptr<BaseButton> ConquestRankings::button(const char* labelId, const char* skin, bool home,
                                                     double width, double height) {
    std::shared_ptr<BaseButton> b;
    {
        // The label keeps to the side away from the arrow.
        auto scope = uiFactory->labelRectScope(home ? engine::Rectangle{0.4, 0.2, 0.5, 0.6}
                                                    : engine::Rectangle{0.1, 0.2, 0.5, 0.6});
        b = uiFactory->getDefaultButton(locale->getString(labelId), width, height, false, {}, skin,
                                        "BaseButtonDisabled", "MyriadBoldCond", "buttonStripes");
    }
    b->setLabelHAlign(home ? engine::HAlign::Right : engine::HAlign::Left);
    auto arrow = assetsController->getImage("accordionBarOpenIcon");
    // Uses the texture's size, because the pivot is in the picture's own unscaled coordinates.
    arrow->setPivot(arrow->texture()->width() / 2, arrow->texture()->height() / 2);
    layout->absPropWidthScale(*arrow, height / 2);
    arrow->setRotation((home ? 1 : -1) * std::numbers::pi / 2);
    // Centres the arrow in a square as wide as the button is high, at the button's outer end.
    arrow->setPosition(home ? height / 2 : width - height / 2, height / 2);
    arrow->setTouchable(false);
    b->addChild(arrow);
    FadeUtil::setShown(*b, 0);
    addChild(b);
    return b;
}

// ---- the timeline ---------------------------------------------------------------------------

void ConquestRankings::at(double seconds, std::function<void()> step) {
    // All the steps are scheduled in one go from play, so seconds counts from the start of the
    // show and not from the step before.
    engine::Juggler::main().delayedCall(weak_from_this(), seconds, std::move(step), "timeline");
}

void ConquestRankings::playSound(const char* id) {
    if (soundController) soundController->playSound(id);
}

void ConquestRankings::type(const std::shared_ptr<engine::TextField>& tf, const std::string& text) {
    if (textEffects)
        textEffects->showIncrementally(tf, text);
    else
        tf->setText(text);
}

void ConquestRankings::play() {
    // Ranks 3 and 0 share the losing music.
    playSound(rank_ == 1 ? "winGameMusic" : rank_ == 2 ? "conquestSecondPlaceMusic" : "loseGameMusic");
    for (const auto& part : {std::static_pointer_cast<engine::DisplayObject>(panel_),
                             std::static_pointer_cast<engine::DisplayObject>(flourish_),
                             std::static_pointer_cast<engine::DisplayObject>(podium_)})
        FadeUtil::fadeTo(part, kPanelFade, 1);
    for (int slot = 0; slot < SLOTS; ++slot) {
        const auto& avatar = avatars_[slot];
        if (!avatar) continue;
        // The avatars grow from scale 0 at their own times in RISE_AT. The elastic ease overshoots
        // the saved scale before settling on it.
        engine::Juggler::main()
            .tween(avatar, kRiseTime)
            .delay(RISE_AT[slot])
            .to(DisplayProps::scaleY(*avatar), avatarScaleY_[slot])
            .ease(engine::ease::elasticOut)
            .start();
    }
    const std::string rank = std::to_string(rank_);
    // The rank becomes part of the text key, so the locale needs both message parts for ranks 0 to
    // 3.
    at(6, [this, rank] { type(line1_, locale->getString("ConquestMessageRank_Part1_Rank_" + rank)); });
    at(7, [this, rank] { type(line2_, locale->getString("ConquestMessageRank_Part2_Rank_" + rank)); });
    at(8, [this] {
        type(wonTF_, locale->getString("YouWon"));
        if (gold_ > 0) playSound("endScreenPopupWinSound");
    });
    at(8.5, [this] { type(goldTF_, std::to_string(gold_)); });
    at(9, [this] {
        // The coin's centre in stage coordinates, where the money animation starts. It is taken
        // from the texture's size because localToGlobal expects the coin's unscaled coordinates.
        const engine::Point origin =
            coin_->localToGlobal({coin_->texture()->width() / 2, coin_->texture()->height() / 2});
        if (dispatcher) {
            MoneyEvent won(MoneyEvent::MONEY_GAIN_ANIM, origin, gold_, 0);
            dispatcher->dispatchEvent(won);
        }
        FadeUtil::fadeTo(coin_, 0.5, 1);
        type(newPowerTF_, locale->getString("YourNewPower"));
        // Shows the old power first, so that the step at 9.5 s has a number to count up or down
        // from.
        powerTF_->setText(std::to_string(startPower_));
        FadeUtil::setShown(*powerTF_, 0);
        FadeUtil::fadeTo(powerTF_, 0.5, 1);
    });
    at(9.5, [this] {
        // No change reads "+0"; a loss carries its own minus sign.
        const std::string gain =
            elo_ >= 0 ? " (+" + std::to_string(elo_) + ")" : " (" + std::to_string(elo_) + ")";
        if (textEffects)
            textEffects->animateNumericValue(powerTF_, startPower_ + elo_, 1, startPower_, "", gain);
        else
            powerTF_->setText(std::to_string(startPower_ + elo_) + gain);
        // An unchanged power gets the losing sound, although its text reads "+0".
        playSound(elo_ > 0 ? "endScreenPopupWinSound" : "endScreenPopupLoseSound");
    });
    at(10, [this] { FadeUtil::fadeTo(powerIcon_, 0.5, 1); });
    at(BUTTONS_AT, [this] {
        auto& juggler = engine::Juggler::main();
        // Fades each button in while it slides inward to its resting x.
        for (auto [b, x] : {std::pair{homeButton_, homeX_}, std::pair{rematchButton_, rematchX_}}) {
            FadeUtil::fadeTo(b, BUTTON_FADE, 1);
            juggler.tween(b, BUTTON_FADE).to(DisplayProps::x(*b), x).ease(engine::ease::cubicOut).start();
        }
    });
}

// ---- the buttons ----------------------------------------------------------------------------

void ConquestRankings::onHomePressed(engine::Event&) {
    press(MainGameEvent::CONQUEST_RESULTS_ACCEPTED);
}

void ConquestRankings::onRematchPressed(engine::Event&) {
    press(MainGameEvent::REQUEST_CONQUEST_REMATCH);
}

void ConquestRankings::press(const char* eventType) {
    // One flag serves both buttons, so the first press decides and a second one during the delay
    // is ignored.
    if (pressed_) return;
    pressed_ = true;
    homeButton_->setTouchable(false);
    rematchButton_->setTouchable(false);
    // Copied into a string so that the delayed step does not depend on how long the caller's
    // pointer stays valid.
    std::string type = eventType;
    engine::Juggler::main().delayedCall(weak_from_this(), PRESS_DELAY, [this, type] {
        if (!dispatcher) return;
        MainGameEvent done(type);
        dispatcher->dispatchEvent(done);
    });
}

void ConquestRankings::destroy() {
    if (isDestroyed()) return;
    // Drops the rest of the timeline and also a press still in its delay, whose event is then not
    // sent.
    engine::Juggler::main().cancelAll(engine::Owner(weak_from_this()));
    presses_.clear();
    for (auto& avatar : avatars_)
        if (avatar) avatar->destroy();
    if (panel_) panel_->destroy();
    if (homeButton_) homeButton_->destroy();
    if (rematchButton_) rematchButton_->destroy();
    BaseComponent::destroy();
}

} // namespace game
