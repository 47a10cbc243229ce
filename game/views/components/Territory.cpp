/*
 * Shows one region of a map: its tinted shape, its number, an optional castle with a flag, and the
 * marks laid over it. create builds the parts once, most of them hidden, and spreads them over the
 * layers it is given, so that many regions can be stacked by kind of part. The later calls change
 * the state held here and animate the parts through the main juggler. Calls for the owner,
 * targets, shield and pegasus first stop the tweens on their part, so the latest call decides how
 * it ends. parts_ records what lies in foreign layers, for destroy.
 */
#include "game/views/components/Territory.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/Player.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/AnimatedArrow.hpp"
#include "game/views/components/ConquestMap.hpp"

#include <algorithm>
#include <charconv>
#include <string>

namespace game {
namespace {

using engine::DisplayProps;

constexpr double kCastleScale = 0.9;
// An absolute scale, not a factor on kCastleScale: from 0.9 to 1.2 the castle grows by a third.
constexpr double kCastleBumpScale = 1.2;
constexpr double kCastlePivot = 1.2;  // of the castle's height: it stands just above the centre
constexpr double kExplosionRise = 25; // map units above the centre
constexpr double kPegasusRise = 3;    // map units
constexpr double kPegasusScale = 0.8;
constexpr double kShieldHeight = 11; // percent of the viewport's height
constexpr double kNumberWidth = 12;  // percent of the viewport
constexpr double kNumberHeight = 7;
constexpr const char* kExplosionTag = "explosion";

} // namespace

Territory::Territory(int index, engine::Point centreIn, bool castle)
    : id(index), centre(centreIn), hasCastle(castle) {}

void Territory::inject(engine::Container& c) {
    BaseComponent::inject(c);
    // Optional: without it setValue writes the new number at once instead of counting to it.
    textEffects = c.has<TextEffects>() ? &c.get<TextEffects>() : nullptr;
}

void Territory::create(const Layers& layers) {
    if (image_) return;
    // image_ is still empty after this return, so create can be called again once the services are
    // there.
    if (!assetsController || !layout || !uiFactory) {
        engine::reportError("Territory", "create before the services were injected; nothing drawn");
        return;
    }
    // Two map units make one unit of the layers, so the centre is halved. Distances in map units
    // are halved likewise: a rise of 25 lifts the explosion by 12.5.
    const double cx = centre.x / 2, cy = centre.y / 2;
    const double textSize = layout->isPhone() ? 5.5 : 4.5;

    // Texture names count from 1 and ids from 0, so id 0 uses "territory1".
    image_ = assetsController->getImage("territory" + std::to_string(id + 1));
    FadeUtil::setShown(*image_, 0);
    place(image_, layers.tints);

    numberTF_ = uiFactory->getTF("", textSize, kNumberWidth, kNumberHeight, true, {}, "MyriadBold");
    numberTF_->setColor(0xFFFFFF);
    // With the pivot in the middle, the pulse grows the number evenly to all sides.
    numberTF_->setPivot(numberTF_->width() / 2, numberTF_->height() / 2);
    numberTF_->setPosition(cx, cy);
    // The resting scale, kept so that pulseNumber can start from it after an interrupted pulse.
    numberScale_ = numberTF_->scaleX();
    place(numberTF_, layers.numbers);

    animatedArrow_ = std::make_shared<AnimatedArrow>(centre);
    place(animatedArrow_, layers.marks);
    inject(*animatedArrow_);
    animatedArrow_->create();

    // Has to follow the making of numberTF_, which addCastle moves.
    if (hasCastle) addCastle(layers.marks);

    for (size_t i = 0; i < explosions_.size(); ++i) {
        static const char* ids[] = {"explosion", "explosionParticles1", "explosionParticles2"};
        explosions_[i] = assetsController->getImage(ids[i]);
    }
    // The three images share the first one's pivot, so they lie corner on corner even if their
    // sizes differ.
    const double ew = explosions_[0]->width(), eh = explosions_[0]->height();
    for (auto& e : explosions_) {
        e->setPivot(ew / 2, eh / 2);
        e->setPosition(cx, cy - kExplosionRise / 2);
        FadeUtil::setShown(*e, 0);
        place(e, layers.marks);
    }

    // The winged animation moves only while it is shown (showPegasus to hidePegasus).
    std::vector<std::shared_ptr<engine::Texture>> frames;
    // Without an asset manager the list stays empty; showPegasus then moves the clip but does not
    // play it.
    if (assetsController->assetManager) frames = assetsController->assetManager->getTextures("pegasus_");
    pegasus_ = std::make_shared<engine::MovieClip>(std::move(frames));
    pegasus_->setPivot(pegasus_->width() / 2, pegasus_->height() / 2);
    pegasus_->setScale(kPegasusScale);
    pegasus_->setPosition(cx, cy - kPegasusRise / 2);
    pegasus_->pause();
    FadeUtil::setShown(*pegasus_, 0);
    place(pegasus_, layers.marks);

    shield_ = assetsController->getImage("shield");
    layout->proportionHeightScale(*shield_, {}, kShieldHeight);
    // The shield is already scaled here, and a pivot counts in unscaled units, so its size is read
    // from the texture.
    shield_->setPivot(shield_->texture()->width() / 2, shield_->texture()->height() / 2);
    shield_->setPosition(cx, cy);
    // The scale fitted to the viewport is the base for the pulse in showShield.
    shieldScale_ = shield_->scaleX();
    FadeUtil::setShown(*shield_, 0);
    place(shield_, layers.marks);

    // The clamp keeps the lookup between entries 0 and 17. The target icons stand at this point of
    // their own, not at the territory's centre.
    const engine::Point target = ConquestMap::TARGET_CENTERS[static_cast<size_t>(std::clamp(id, 0, 17))];
    for (int slot = 0; slot < PLAYER_SLOTS; ++slot) {
        auto icon = assetsController->getImage("target_" + std::to_string(slot));
        icon->setPivot(icon->width() / 2, icon->height() / 2);
        icon->setPosition(target.x / 2, target.y / 2);
        FadeUtil::setShown(*icon, 0);
        place(icon, layers.marks);
        targets_[static_cast<size_t>(slot)] = icon;
    }
}

// Puts a part in its layer, or directly in this component when there is no layer. Just the layered
// parts go into parts_, because their parent is not this object and destroy has to take them off
// itself.
void Territory::place(const std::shared_ptr<engine::DisplayObject>& part,
                      const std::shared_ptr<engine::Sprite>& layer) {
    if (!layer) {
        addChild(part);
        return;
    }
    layer->addChild(part);
    parts_.push_back(part);
}

void Territory::addCastle(const std::shared_ptr<engine::Sprite>& layer) {
    const double cx = centre.x / 2, cy = centre.y / 2;
    auto castleImage = [&](const std::string& textureId) {
        auto image = assetsController->getImage(textureId);
        // The pivot lies below the picture: for one 100 high it is at 120, so at scale 0.9 the
        // lower edge stands 18 above the centre. The bump keeps the pivot fixed, and at scale 1.2
        // that edge stands 24 above it.
        image->setPivot(image->width() / 2, kCastlePivot * image->height());
        image->setPosition(cx, cy);
        image->setScale(kCastleScale);
        FadeUtil::setShown(*image, 0);
        place(image, layer);
        return image;
    };
    for (int level = 0; level <= MAX_CASTLE_LEVEL; ++level)
        castles_[static_cast<size_t>(level)] = castleImage("castle_" + std::to_string(level) + "_tower");
    flag_ = castleImage("castle_flag");
    // The number stands just below the castle.
    const double castleBottom = cy - (kCastlePivot - 1) * castles_[0]->height() * kCastleScale;
    // The number's pivot is its middle, so half its height is added to bring its top edge to
    // castleBottom.
    numberTF_->setY(castleBottom + numberTF_->height() / 2);
}

// ---- points ---------------------------------------------------------------------------------

void Territory::setValue(std::int64_t value) {
    // A value given before create is dropped, not remembered.
    if (!numberTF_ || value == value_) return;
    // The count runs only from a positive value; the first number is written at once.
    if (value_ > 0 && textEffects) {
        // The count starts from the number on screen, since an earlier count may still be running:
        // with value_ at 300 and the text at 240, it goes on from 240. If the text does not begin
        // with a number, from_chars leaves shown at value_.
        std::int64_t shown = value_;
        const std::string& text = numberTF_->text();
        std::from_chars(text.data(), text.data() + text.size(), shown);
        textEffects->animateNumericValue(numberTF_, value, 2, shown);
        pulseNumber();
    } else {
        numberTF_->setText(std::to_string(value));
    }
    value_ = value;
}

void Territory::pulseNumber() {
    auto& juggler = engine::Juggler::main();
    // Without this stop and the reset below, a pulse begun halfway through another would take the
    // enlarged size as its start and return to that. The number grows for 1 s and shrinks back for
    // 1 s.
    juggler.killTweensOf(numberTF_, "scale");
    numberTF_->setScale(numberScale_);
    juggler.tween(numberTF_, 1)
        .to(DisplayProps::scale(*numberTF_), 1.4 * numberScale_)
        .yoyo()
        .repeat(1)
        .start();
}

// ---- owner ----------------------------------------------------------------------------------

void Territory::setOwner(const std::shared_ptr<Player>& player, bool playerDefeated) {
    // The same owner again changes nothing, even if the tint was altered by another method in
    // between.
    if (!image_ || player == owner_) return;
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(image_);
    // Read after the tweens are stopped, so a blend cut short gives the colour it had reached, and
    // the blink below swings back to that.
    const std::uint32_t oldColor = image_->tint();
    owner_ = player;
    if (!player) {
        // Nobody's: the map shows through again.
        FadeUtil::fadeTo(image_, 1, 0);
        if (flag_ && flag_->visible()) FadeUtil::fadeTo(flag_, 0.5, 0);
        return;
    }
    // The flag is raised only for a castle above level 0; setCastleLevel fades it out when the
    // level falls to 0.
    if (castleLevel_ > 0 && flag_) {
        flag_->setTint(player->color);
        FadeUtil::fadeTo(flag_, 0.5, 1);
    }
    FadeUtil::fadeTo(image_, 1, 1);
    if (!playerDefeated) {
        if (image_->alpha() == 0) image_->setTint(player->color); // nothing to blend from
        juggler.tween(image_, 0.5).toColor(DisplayProps::tint(*image_), player->color).start();
        return;
    }
    // A 2 s blink between the new colour and the old one, ending on the new one.
    const std::uint32_t legs[] = {player->color, oldColor, player->color, oldColor, player->color};
    // The legs start at 0, 0.4, 0.8, 1.2 and 1.6 s, each as the one before it ends. Their odd
    // number makes the last one the new colour.
    for (int i = 0; i < 5; ++i)
        juggler.tween(image_, 0.4).delay(0.4 * i).toColor(DisplayProps::tint(*image_), legs[i]).start();
}

// Ends the blink in the colour of the given owner, or hidden without one. Stopping the tweens also
// stops a fade of the image, so the opacity is sent to its end value again. owner_ is left as it
// was.
void Territory::stopBlink(const std::shared_ptr<Player>& owner) {
    if (!image_) return;
    engine::Juggler::main().killTweensOf(image_);
    if (owner) {
        engine::Juggler::main().tween(image_, 0.2).toColor(DisplayProps::tint(*image_), owner->color).start();
        FadeUtil::fadeTo(image_, 0.2, 1);
    } else {
        FadeUtil::fadeTo(image_, 0.2, 0);
    }
}

void Territory::showNonSelectableStatus(std::uint32_t color) {
    if (!image_) return;
    engine::Juggler::main().killTweensOf(image_);
    // Changes the look but not owner_, so setOwner with the same player does not bring the colour
    // back; stopBlink with that player does.
    image_->setTint(color);
    FadeUtil::fadeTo(image_, 0.2, 1);
}

// ---- castle ---------------------------------------------------------------------------------

void Territory::setCastleLevel(int level) {
    if (!hasCastle || !castles_[0]) return;
    level = std::clamp(level, 0, MAX_CASTLE_LEVEL);
    auto& juggler = engine::Juggler::main();
    // Both references are bound before castleLevel_ changes, so oldImage remains the picture shown
    // until now.
    const auto& oldImage = castles_[static_cast<size_t>(castleLevel_)];
    const auto& newImage = castles_[static_cast<size_t>(level)];
    // A change to a level below the maximum is played out with bump, explosion and cross-fade. The
    // maximum, or the level already held, is shown at once.
    if (level != castleLevel_ && level != MAX_CASTLE_LEVEL) {
        // Two changes in quick succession give one explosion, since the pending one is dropped. It
        // is due after 0.5 s, when the bump has reached its full size.
        juggler.cancelDelayedCalls(engine::Owner(weak_from_this()), kExplosionTag);
        juggler.delayedCall(
            weak_from_this(), 0.5,
            [this] {
                playExplosion();
                if (soundController) soundController->playSound("towerDestroy");
            },
            kExplosionTag);
        castleBump();
        FadeUtil::fadeTo(oldImage, 1, 0, 0.5);
        FadeUtil::fadeTo(newImage, 1, 1, 0.5);
        // The level counts from now on, though the pictures change over later, so the next call
        // compares with the new level.
        castleLevel_ = level;
        if (level == 0) FadeUtil::fadeTo(flag_, 0.2, 0);
        return;
    }
    // Hiding comes before showing because both names mean the same picture when the level is
    // unchanged; the other order would leave it hidden.
    FadeUtil::setShown(*oldImage, 0);
    castleLevel_ = level;
    FadeUtil::setShown(*newImage, 1);
}

// Grows the castle for 0.5 s, holds it for 1 s and shrinks it from 1.5 to 2 s. The hidden levels
// and the flag take part, so the incoming picture has the same scale as the outgoing one during
// the cross-fade. Only the scale tweens are stopped, which leaves fades running.
void Territory::castleBump() {
    auto& juggler = engine::Juggler::main();
    auto bump = [&](const std::shared_ptr<engine::Image>& image) {
        juggler.killTweensOf(image, "scale");
        juggler.tween(image, 0.5).to(DisplayProps::scale(*image), kCastleBumpScale).start();
        juggler.tween(image, 0.5).delay(1.5).to(DisplayProps::scale(*image), kCastleScale).start();
    };
    for (const auto& castle : castles_) bump(castle);
    bump(flag_);
}

void Territory::playExplosion() {
    if (!explosions_[0]) return;
    auto& juggler = engine::Juggler::main();
    const double turns[] = {0.3, 0.4, -0.5};
    // Seconds before each image starts; with 0.5 s of growth, the last one is at full size 0.75 s
    // after the call.
    const double starts[] = {0, 0.2, 0.25};
    for (size_t i = 0; i < explosions_.size(); ++i) {
        const auto& e = explosions_[i];
        // An earlier run leaves the images large and turned, so each is stopped and put back to
        // its starting state before it plays again.
        juggler.killTweensOf(e);
        e->setRotation(0);
        e->setScale(0.2);
        FadeUtil::setShown(*e, 0);
        juggler.tween(e, 0.5)
            .delay(starts[i])
            .to(DisplayProps::scale(*e), 1.4)
            .to(DisplayProps::rotation(*e), turns[i])
            .autoAlpha(DisplayProps::autoAlpha(*e), 1)
            .ease(engine::ease::cubicOut)
            .start();
    }
    FadeUtil::fadeTo(explosions_[0], 0.45, 0, 0.3);
    FadeUtil::fadeTo(explosions_[1], 0.4, 0, 0.5);
    FadeUtil::fadeTo(explosions_[2], 0.4, 0, 0.5);
}

// ---- selection marks ------------------------------------------------------------------------

void Territory::showTarget(int playerSlot) {
    // create fills the slots in one loop, so the first one tells whether the others are there.
    if (playerSlot < 0 || playerSlot >= PLAYER_SLOTS || !targets_[0]) return;
    const auto& icon = targets_[static_cast<size_t>(playerSlot)];
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(icon);
    // The endless yoyo swings back to the scale it starts from, so an interrupted one has to be
    // reset first. Opacity is part of the same tween, so a hidden icon fades in and out along with
    // its size.
    icon->setScale(1);
    juggler.tween(icon, 0.5)
        .to(DisplayProps::scale(*icon), 1.2)
        .autoAlpha(DisplayProps::autoAlpha(*icon), 1)
        .yoyo()
        .repeat(-1)
        .start();
}

void Territory::hideTargets() {
    for (const auto& icon : targets_) {
        // An empty slot means create has not filled them, so there is nothing further to hide.
        if (!icon) return;
        // The pulse repeats without end and would work against the fade if it were left running.
        engine::Juggler::main().killTweensOf(icon);
        FadeUtil::fadeTo(icon, 0.2, 0);
    }
}

// Fades the shield in at its resting scale. The reset also ends an earlier pulse when pulse is
// false; with pulse set, the size alone swings, up to 1.2 times, and the shield stays visible.
void Territory::showShield(bool pulse) {
    if (!shield_) return;
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(shield_);
    shield_->setScale(shieldScale_);
    FadeUtil::fadeTo(shield_, 0.3, 1);
    if (pulse)
        juggler.tween(shield_, 0.5)
            .to(DisplayProps::scale(*shield_), 1.2 * shieldScale_)
            .yoyo()
            .repeat(-1)
            .start();
}

void Territory::hideShield() {
    if (!shield_) return;
    engine::Juggler::main().killTweensOf(shield_);
    FadeUtil::fadeTo(shield_, 0.3, 0);
}

void Territory::showPegasus() {
    if (!pegasus_) return;
    auto& juggler = engine::Juggler::main();
    // Also drops a hide still under way, whose completion would pause and detach the clip just
    // shown again.
    juggler.killTweensOf(pegasus_);
    if (pegasus_->numFrames() > 0) {
        // The juggler turns the frames while the clip is attached. A clip without frames is not
        // attached and just floats: with centre.y at 200, it first swings between 98.5 and 101.5.
        pegasus_->attachTo(juggler);
        pegasus_->play();
    }
    FadeUtil::fadeTo(pegasus_, 0.4, 1);
    // From where it stands now (3 map units above the centre the first time).
    juggler.tween(pegasus_, 2)
        .to(DisplayProps::y(*pegasus_), centre.y / 2 + kPegasusRise / 2)
        .ease(engine::ease::sineInOut)
        .yoyo()
        .repeat(-1)
        .start();
}

void Territory::hidePegasus() {
    if (!pegasus_) return;
    auto& juggler = engine::Juggler::main();
    // Stops the floating where it is, so the clip fades out in place.
    juggler.killTweensOf(pegasus_);
    // Once unseen it stops turning its frames.
    std::weak_ptr<engine::MovieClip> clip = pegasus_;
    // The completion callback holds the clip weakly, so it neither prolongs the clip's life nor
    // touches one that is gone.
    juggler.tween(pegasus_, 0.4)
        .autoAlpha(DisplayProps::autoAlpha(*pegasus_), 0)
        .onComplete([clip] {
            if (auto c = clip.lock()) {
                c->pause();
                c->detach();
            }
        })
        .start();
}

void Territory::destroy() {
    if (isDestroyed()) return;
    // Cancels an explosion still waiting, whose callback holds a bare this.
    engine::Juggler::main().cancelAll(engine::Owner(weak_from_this()));
    if (pegasus_) pegasus_->detach();
    if (animatedArrow_) animatedArrow_->destroy();
    // These parts hang in layers that outlast this object and would otherwise stay on the map.
    for (const auto& part : parts_) part->removeFromParent(true);
    parts_.clear();
    BaseComponent::destroy();
}

} // namespace game
