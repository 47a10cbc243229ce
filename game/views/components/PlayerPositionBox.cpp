/*
 * Draws one row of the numeric answers and plays its reveal. create builds the parts once and
 * hides the markers and knights; showAnswerData then resets the row, moves the time bar and puts
 * the later steps on the shared juggler under REVEAL_TAG, where showDifference finishes the value.
 * A new answer or destroy cancels those steps first, since they work on this row's members.
 * drawAvatar runs apart from that cycle. A row whose create failed has no valueTF_, which
 * showAnswerData and showDifference test before they touch anything.
 */
#include "game/views/components/PlayerPositionBox.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/ProgressBar.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/data/Answer.hpp"
#include "game/models/Player.hpp"
#include "game/utils/NumericText.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/ImageLoader.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace game {
namespace {

using engine::DisplayProps;

constexpr double kBarMove = 0.25;
constexpr double kValueCount = 1;
constexpr double kDifferenceCount = 0.5;
constexpr double kColorChange = 0.2;
constexpr double kMarkFade = 0.5;
constexpr double kMarkerStep = 0.8; // of a marker's width, between the columns and before column 1

void hideNow(engine::DisplayObject& o) {
    engine::Juggler::main().killTweensOf(engine::Owner(o.weak_from_this()), "alpha");
    o.setAlpha(0);
    o.setVisible(false);
}

void fadeIn(engine::DisplayObject& o, double seconds) {
    engine::Juggler::main()
        .tween(engine::Owner(o.weak_from_this()), seconds)
        .autoAlpha(DisplayProps::autoAlpha(o), 1)
        .start();
}

std::string secondsText(double time) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f sec", time);
    return text;
}

} // namespace

PlayerPositionBox::PlayerPositionBox(double width, double height) : BaseComponent(width, height) {
    setTouchable(false);
}

// TextEffects is optional. Without it no number is written into valueTF_, as both the answer and
// the difference go through animateNumericValue; bar, seconds and markers still work.
void PlayerPositionBox::inject(engine::Container& c) {
    BaseComponent::inject(c);
    textEffects_ = c.has<TextEffects>() ? &c.get<TextEffects>() : nullptr;
}

void PlayerPositionBox::create() {
    setAlpha(0);
    setVisible(false);
    if (!uiFactory || !assetsController || !layout) {
        engine::reportError("PlayerPositionBox", "create before the services were injected; nothing drawn");
        return;
    }
    const double W = preferredWidth, H = preferredHeight;
    auto size = std::make_shared<engine::Quad>(W, H);
    size->setAlpha(0);
    addChild(size);

    for (int column = 0; column < 2; ++column) {
        for (int slot = 0; slot < 3; ++slot) {
            auto marker = assetsController->getImage("target_" + std::to_string(slot));
            layout->absPropHeightScale(*marker, H);
            const double mw = marker->width();
            // The three slots of a column share one place, since a row shows one player's marker
            // at a time. With W 400 and a marker 20 wide, column 0 starts at 100 - 32 = 68 and
            // column 1 at 100 - 16 = 84, so neighbours overlap by 4.
            marker->setX(0.25 * W - kMarkerStep * mw * (column == 1 ? 1 : 2));
            hideNow(*marker);
            addChild(marker);
            markers_[column][slot] = std::move(marker);
        }
    }
    for (int slot = 0; slot < 2; ++slot) {
        auto knight = assetsController->getImage("battleAttackerIcon");
        layout->putInRect(*knight, engine::Rectangle(0.125 * W, 0, 0.125 * W, H), std::nullopt, false);
        hideNow(*knight);
        addChild(knight);
        knights_[slot] = std::move(knight);
    }

    valueTF_ = uiFactory->getTF("", 0.35 * H, 0.25 * W, H, false, {}, "MyriadBold");
    valueTF_->setColor(VALUE_COLOR);
    valueTF_->setWordWrap(false);
    valueTF_->setX(0.25 * W);
    addChild(valueTF_);

    // Turned half a turn about its corner: it fills from the row's right edge towards the middle.
    timeBar_ = std::make_shared<engine::ProgressBar>();
    timeBar_->setMinimum(0);
    timeBar_->setMaximum(MAX_TIME);
    timeBar_->setValue(0);
    barFill_ = uiFactory->getScale9Image("InvertedBaseButtonWhite");
    timeBar_->setFillSkin(barFill_);
    timeBar_->setSize(W / 2, H);
    timeBar_->setRotation(std::numbers::pi);
    // The half turn makes the bar extend up and left of its position, so (W, H) lets it cover the
    // right half of the row. With W 400 an answer at 4 s fills 4/10 of 200, from 400 back to 320.
    timeBar_->setPosition(W, H);
    timeBar_->setTouchable(false);
    addChild(timeBar_);

    secondsTF_ = uiFactory->getTF("", 0.35 * H, 0.2 * W, H, false, {}, "MyriadBold");
    secondsTF_->setColor(0xFFFFFF);
    secondsTF_->setWordWrap(false);
    secondsTF_->setX(0.75 * W);
    addChild(secondsTF_);
    // A short bar leaves the seconds on the paper: a shadow keeps them readable.
    secondsShadow_ = uiFactory->addShadow(*secondsTF_, 0.2, 0x3A2A14, 0.7);
    secondsShadow_->setWordWrap(false);
}

// The steps capture this without owning it; they rely on cancelReveal in destroy to remove them.
// weak_from_this needs the row to be held by a shared_ptr.
void PlayerPositionBox::later(double seconds, std::function<void()> step) {
    engine::Juggler::main().delayedCall(engine::Owner(weak_from_this()), seconds, std::move(step),
                                        REVEAL_TAG);
}

void PlayerPositionBox::cancelReveal() {
    engine::Juggler::main().cancelDelayedCalls(engine::Owner(weak_from_this()), REVEAL_TAG);
}

// Resets the row each time: pending steps, text effect and tweens of the last answer go before new
// ones begin. An answer without a player gets white and slot -1, which shows neither marker nor
// knight.
void PlayerPositionBox::showAnswerData(const Answer& answer, std::int64_t difference, bool preliminaryAnswer,
                                       bool localUserIsActive, bool showFlags, bool showBattleWinner) {
    if (!valueTF_ || isDestroyed()) return;
    cancelReveal();
    show();
    const std::shared_ptr<Player> player = answer.givenByPlayer;
    const std::uint32_t color = player ? player->color : 0xFFFFFF;
    const int slot = player ? player->localId : -1;

    if (textEffects_) textEffects_->stop(*valueTF_);
    // A colour change left from the last reveal would otherwise paint over VALUE_COLOR.
    engine::Juggler::main().killTweensOf(engine::Owner(valueTF_));
    valueTF_->setText("");
    valueTF_->setColor(VALUE_COLOR);
    barFill_->setColor(color);

    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(engine::Owner(timeBar_));
    // Tests the previous call's flag, so it must come before the assignment below. A live answer
    // at 4.2 s leaves the bar there and sets the flag; the final answer then moves on from 4.2 and
    // clears the flag, and the next question's answer starts at 0 again.
    if (!preliminaryAnswerWasGiven_) timeBar_->setValue(0);
    preliminaryAnswerWasGiven_ = preliminaryAnswer;

    if (!preliminaryAnswer && textEffects_)
        textEffects_->animateNumericValue(valueTF_, NumericText::whole(answer.text), kValueCount);

    engine::ProgressBar* bar = timeBar_.get();
    engine::Accessor barValue{"value", [bar] { return bar->value(); }, [bar](double v) { bar->setValue(v); }};
    // A time of 0, NaN or infinity counts as no time: the bar then runs to its maximum.
    const bool timed = std::isfinite(answer.time) && answer.time != 0;
    juggler.tween(engine::Owner(timeBar_), kBarMove).to(barValue, timed ? answer.time : MAX_TIME).start();
    if (timed) {
        secondsTF_->setText(secondsText(answer.time));
        secondsShadow_->setText(secondsTF_->text());
    }

    for (auto& column : markers_)
        for (auto& marker : column) hideNow(*marker);
    for (auto& knight : knights_) hideNow(*knight);

    auto marker = [this, slot](int column) -> engine::Image* {
        return slot >= 0 && slot < 3 ? markers_[column][slot].get() : nullptr;
    };
    // The rank alone picks the schedule, so the places come out in the order third, second, first.
    // First place gets markers in both columns, second one in column 1 half a second before its
    // value, third none; any other rank leaves the value as it stands.
    switch (answer.rank) {
    case 1:
        later(5.5, [this, difference, marker, showFlags, showBattleWinner, localUserIsActive, slot, color] {
            showDifference(difference);
            if (showFlags) {
                for (int column = 0; column < 2; ++column)
                    if (engine::Image* m = marker(column)) fadeIn(*m, kMarkFade);
            }
            if (showBattleWinner && slot >= 0 && slot < 2) {
                knights_[slot]->setTint(color);
                fadeIn(*knights_[slot], kMarkFade);
            }
            if (localUserIsActive && soundController)
                soundController->playSound(slot == 0 ? "winNumeric" : "loseNumeric");
        });
        break;
    case 2:
        if (showFlags)
            later(4, [marker] {
                if (engine::Image* m = marker(1)) fadeIn(*m, kMarkFade);
            });
        later(4.5, [this, difference] { showDifference(difference); });
        break;
    case 3:
        later(3.5, [this, difference] { showDifference(difference); });
        break;
    default:
        break;
    }
}

// An exact value only turns green. A miss turns red and counts to the difference, where a positive
// number gets an explicit "+" and a negative one no prefix.
void PlayerPositionBox::showDifference(std::int64_t difference) {
    if (!valueTF_ || isDestroyed()) return;
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(engine::Owner(valueTF_), "color");
    juggler.tween(engine::Owner(valueTF_), kColorChange)
        .toColor(DisplayProps::color(*valueTF_), difference == 0 ? EXACT_COLOR : WRONG_COLOR)
        .start();
    if (difference != 0 && textEffects_)
        textEffects_->animateNumericValue(valueTF_, difference, kDifferenceCount, 0,
                                          difference > 0 ? "+" : "");
}

// avatarFrame_ doubles as the mark that the avatar was drawn, so a repeated call does nothing. A
// call refused for an empty address leaves it unset, and a later call can still draw.
void PlayerPositionBox::drawAvatar(const std::shared_ptr<Player>& player) {
    if (!player || player->avatarURL.empty() || avatarFrame_ || !assetsController || !layout) return;
    const double W = preferredWidth, H = preferredHeight;
    avatarFrame_ = assetsController->getImage("duelAvatarBg");
    layout->absPropHeightScale(*avatarFrame_, H);
    avatarFrame_->setTint(player->color);
    avatarFrame_->setX(0.95 * W);
    addChild(avatarFrame_);
    const double fw = avatarFrame_->width(), fh = avatarFrame_->height();
    avatar_ = ImageLoader::create(0.739 * fw, 0.689 * fh);
    avatar_->setPosition(avatarFrame_->x() + 0.128 * fw, avatarFrame_->y() + 0.151 * fh);
    avatar_->setTouchable(false);
    addChild(avatar_);
    avatar_->load(player->avatarURL);
}

// The text effect is stopped while valueTF_ still exists. Afterwards the null valueTF_ turns late
// calls to showAnswerData and showDifference into no-ops.
void PlayerPositionBox::destroy() {
    if (isDestroyed()) return;
    cancelReveal();
    if (textEffects_ && valueTF_) textEffects_->stop(*valueTF_);
    if (avatar_) avatar_->removeImage();
    valueTF_.reset();
    secondsTF_.reset();
    secondsShadow_.reset();
    timeBar_.reset();
    barFill_.reset();
    for (auto& column : markers_)
        for (auto& marker : column) marker.reset();
    for (auto& knight : knights_) knight.reset();
    avatarFrame_.reset();
    avatar_.reset();
    BaseComponent::destroy();
}

} // namespace game
