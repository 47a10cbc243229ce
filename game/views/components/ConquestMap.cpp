/*
 * Draws the conquest map and animates what happens on it. build creates the background, shared
 * layers, territories and shield once, and nearly every later call finds its territory through one
 * checked lookup before passing the work on to it. Timed steps and tweens run on the main juggler,
 * and the map is the owner of its delayed calls so that destroy can cancel them. Knights are drawn
 * separately, one per player slot, and the attack and return rides do nothing for a slot whose
 * knight has not been drawn. Taps take the opposite path: stage point, atlas pixel, territory
 * index, event on the dispatcher.
 */
#include "game/views/components/ConquestMap.hpp"

#include "engine/assets/Bitmap.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TouchEvent.hpp"
#include "game/EmbeddedAssets.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/data/TerritoryState.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/Player.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/AnimatedArrow.hpp"
#include "game/views/components/ConqDefenseShield.hpp"
#include "game/views/components/Territory.hpp"

#include <string>

namespace game {
namespace {

using engine::DisplayProps;

// Source name given with every error this component reports.
constexpr const char* kWhere = "ConquestMap";
constexpr const char* kOwnerStep = "setTerritoryOwner";
constexpr const char* kHideArrowStep = "hideAfterSuccess";
constexpr double kRideFade = 0.2;
constexpr double kRideTime = 1;
// Counted from the start of a return ride. The ride is over after 0.2 + 1 = 1.2 s, so the knight
// rests on its capital for about 0.8 s before it fades.
constexpr double kReturnVanishAt = 2.0;

} // namespace

// The order is the territory index, so row 0 is the territory with number 1. Halve a value to get
// the map's own coordinates: {138, 86} is placed at (69, 43).
const std::array<engine::Point, ConquestMap::NUM_TERRITORIES> ConquestMap::TERRITORY_CENTERS = {{
    {138, 86},
    {365, 97},
    {234, 183},
    {121, 319},
    {235, 295},
    {224, 418},
    {380, 261},
    {521, 368},
    {354, 371},
    {717, 469},
    {882, 375},
    {768, 385},
    {650, 291},
    {774, 265},
    {898, 120},
    {652, 183},
    {779, 118},
    {583, 115},
}};

// Each row keeps the x of the same row in TERRITORY_CENTERS and lies 16 to 21 units higher, so a
// centre that moves needs its target moved with it.
const std::array<engine::Point, ConquestMap::NUM_TERRITORIES> ConquestMap::TARGET_CENTERS = {{
    {138, 70},
    {365, 80},
    {234, 166},
    {121, 302},
    {235, 278},
    {224, 401},
    {380, 244},
    {521, 351},
    {354, 354},
    {717, 452},
    {882, 358},
    {768, 364},
    {650, 274},
    {774, 248},
    {898, 103},
    {652, 166},
    {779, 101},
    {583, 98},
}};

// Every number from 1 to 18 must appear exactly once. build creates a view only for the numbers
// listed, and its atlas check then dereferences all the entries.
const std::array<int, ConquestMap::NUM_TERRITORIES> ConquestMap::TERRITORY_Z_ORDER = {
    1, 2, 3, 4, 5, 6, 7, 9, 18, 17, 16, 15, 14, 13, 8, 12, 11, 10};

// Reduces the states to one castle level per territory. A short list or a null state leaves the
// level at 0, and states beyond the eighteenth are ignored.
void ConquestMap::init(const std::vector<std::shared_ptr<TerritoryState>>& states) {
    std::vector<int> levels(NUM_TERRITORIES, 0);
    for (size_t i = 0; i < states.size() && i < levels.size(); ++i)
        if (states[i]) levels[i] = states[i]->castleLevel;
    build(levels);
}

void ConquestMap::build(const std::vector<int>& castleLevels) {
    // The background doubles as the mark that the map is built. It is set only after the service
    // check below, so an init that came too early can be repeated once the services are there.
    if (background_) {
        engine::reportError(kWhere, "init called twice; the map is already built");
        return;
    }
    if (!assetsController || !layout) {
        engine::reportError(kWhere, "init before the services were injected; nothing drawn");
        return;
    }
    background_ = assetsController->getImage("mapBg");
    addChild(background_);
    // At this point the background is the only child, so no other part can influence the fit.
    layout->putInRect(*this, engine::Rectangle{1, 5, 98, 78});

    atlas_ = EmbeddedAssets::getMainAtlasBitmap();
    // A missing atlas is not fatal: the map is still drawn and animated, but territoryAt then
    // returns nothing for every point.
    if (!atlas_) engine::reportError(kWhere, "no main atlas picture: taps on the map select nothing");

    // The territories' parts, gathered by kind so that each layer draws in one go.
    tints_ = std::make_shared<engine::Sprite>();
    numbers_ = std::make_shared<engine::Sprite>();
    marks_ = std::make_shared<engine::Sprite>();
    // Added in this order, the numbers lie over the tints and the marks over both.
    for (const auto& layer : {tints_, numbers_, marks_}) addChild(layer);
    const Territory::Layers layers{tints_, numbers_, marks_};

    // Filled with nulls first because the loop creates the views in stacking order while the
    // vector is read by index.
    territories_.assign(NUM_TERRITORIES, nullptr);
    // The eighth entry is 9, so index 8 is created eighth, while index 7, number 8, comes only
    // fifteenth and so lies above it.
    for (int number : TERRITORY_Z_ORDER) {
        const int i = number - 1;
        const int level =
            static_cast<size_t>(i) < castleLevels.size() ? castleLevels[static_cast<size_t>(i)] : 0;
        auto territory = std::make_shared<Territory>(i, TERRITORY_CENTERS[static_cast<size_t>(i)], level > 0);
        addChild(territory);
        // The services go in before create, which draws the territory's parts into the shared
        // layers. The castle level is set last, on the finished view.
        inject(*territory);
        territory->create(layers);
        territory->setCastleLevelValue(level);
        territories_[static_cast<size_t>(i)] = territory;
    }

    // territoryAt skips such a territory without a word on every tap, so the mismatch is reported
    // here, once for each territory.
    if (atlas_)
        for (const auto& t : territories_)
            if (!fromMainAtlas(*t->image()))
                engine::reportError(kWhere,
                                    "territory" + std::to_string(t->id + 1) +
                                        " is not a picture of the main atlas: taps select nothing there");

    knights_ = {};
    // The handler captures a bare this, so the subscription is kept in a member and dropped in
    // destroy.
    touch_ =
        on<engine::TouchEvent>(engine::DisplayEvent::TOUCH, [this](engine::TouchEvent& e) { onTouch(e); });

    // Added after the territories so that the shield rises above them. Knights join the map later
    // still and therefore lie over the shield.
    shield_ = std::make_shared<ConqDefenseShield>();
    addChild(shield_);
    inject(*shield_);
    shield_->create();
}

// The common gate for an index from outside. It fails for a negative or too large index and for
// any index before init, and reports the failure under the caller's name in what. The pointer
// still belongs to the map, so use it at once and don't store it.
Territory* ConquestMap::territory(int index, const char* what) const {
    if (index >= 0 && static_cast<size_t>(index) < territories_.size() &&
        territories_[static_cast<size_t>(index)])
        return territories_[static_cast<size_t>(index)].get();
    engine::reportError(kWhere, std::string(what) + ": no territory " + std::to_string(index));
    return nullptr;
}

// ---- territories ----------------------------------------------------------------------------

void ConquestMap::setTerritoryValue(int index, std::int64_t value) {
    if (Territory* t = territory(index, "setTerritoryValue")) t->setValue(value);
}

void ConquestMap::setTerritoryOwner(int index, const std::shared_ptr<Player>& player, bool playerDefeated) {
    Territory* t = territory(index, "setTerritoryOwner");
    if (!t) return;
    t->setOwner(player, playerDefeated);
    // Held weakly because the arrow may be gone when the half second is over; the step then does
    // nothing.
    std::weak_ptr<AnimatedArrow> arrow = t->animatedArrow();
    engine::Juggler::main().delayedCall(
        weak_from_this(), 0.5,
        [arrow] {
            if (auto a = arrow.lock()) a->hideAfterSuccess();
        },
        kHideArrowStep);
}

// Timeline of a selection: the arrow plays at 0 s, the owner and the sound follow at 0.3 s, and
// setTerritoryOwner's own delay withdraws the arrow at about 0.8 s.
void ConquestMap::showTerritorySelection(int index, const std::shared_ptr<Player>& player) {
    Territory* t = territory(index, "showTerritorySelection");
    if (!t || !player) return;
    t->animatedArrow()->playAttack(player->color, true, t->castleLevel() > 0);
    engine::Juggler::main().delayedCall(
        weak_from_this(), 0.3,
        [this, index, player] {
            // Goes by index, so the territory is looked up again when the step runs. The bare this
            // is covered by destroy, which cancels the steps owned by the map.
            setTerritoryOwner(index, player, false);
            if (soundController) soundController->playSound("territorySelect");
        },
        kOwnerStep);
}

// The knight must have been placed by drawAttackKnight beforehand. Without one the ride is
// skipped, while the arrow and the sound still play.
void ConquestMap::showAttack(int index, const std::shared_ptr<Player>& player) {
    Territory* t = territory(index, "showAttack");
    if (!t || !player) return;
    showKnightAttack(index, player);
    t->animatedArrow()->playAttack(player->color, false, t->castleLevel() > 0);
    if (soundController) soundController->playSound("territoryAttack");
}

void ConquestMap::showAttackFail(int index, bool defensePointsWon) {
    Territory* t = territory(index, "showAttackFail");
    if (!t) return;
    auto& juggler = engine::Juggler::main();
    // Fades the knights of all slots, not just the attacker's, since the call does not say who
    // attacked. Empty slots are skipped.
    for (const auto& knight : knights_) {
        if (!knight) continue;
        // A knight that is no longer seen stops riding.
        std::weak_ptr<engine::Image> weak = knight;
        juggler.tween(knight, kRideFade)
            .autoAlpha(DisplayProps::autoAlpha(*knight), 0)
            .onComplete([weak] {
                // Once faded, the knight loses its remaining tweens, or an unfinished ride would
                // go on moving it unseen. The weak pointer keeps the callback from holding the
                // knight alive.
                if (auto k = weak.lock()) engine::Juggler::main().killTweensOf(k);
            })
            .start();
    }
    t->animatedArrow()->playFailedAttack();
    const engine::Point target = TARGET_CENTERS[static_cast<size_t>(index)];
    // From map units to the map's own coordinates: index 0 has its target at {138, 70}, so the
    // shield goes to (69, 35).
    shield_->setPosition(target.x / 2, target.y / 2);
    // The defender's slot colour; a territory without a defender has no colour to show.
    const std::shared_ptr<Player>& owner = t->owner();
    // localId indexes the colour table, so it is checked first; a null owner or an id outside the
    // slots gives white.
    const bool slotted = owner && owner->localId >= 0 && owner->localId < ConquestModel::NUM_CONQ_PLAYERS;
    shield_->playDefenseAnim(slotted ? ConquestModel::PLAYER_COLORS[static_cast<size_t>(owner->localId)]
                                     : 0xFFFFFF,
                             defensePointsWon);
}

void ConquestMap::setCastleLevel(int index, int level) {
    if (Territory* t = territory(index, "setCastleLevel")) t->setCastleLevel(level);
}

// ---- knights --------------------------------------------------------------------------------

std::shared_ptr<engine::Image> ConquestMap::knightOf(const std::shared_ptr<Player>& player) const {
    // Null has two meanings here, a player without a valid slot or a slot whose knight was never
    // drawn. The callers treat both as nothing to animate.
    if (!player || player->localId < 0 || player->localId >= static_cast<int>(knights_.size()))
        return nullptr;
    return knights_[static_cast<size_t>(player->localId)];
}

void ConquestMap::drawAttackKnight(int index, const std::shared_ptr<Player>& player) {
    // This lookup succeeds only on a built map, and build has already checked assetsController,
    // which is why it is used below without another test.
    if (!territory(index, "drawAttackKnight") || !player) return;
    if (player->localId < 0 || player->localId >= static_cast<int>(knights_.size())) {
        engine::reportError(kWhere, "drawAttackKnight: no player slot " + std::to_string(player->localId));
        return;
    }
    auto& slot = knights_[static_cast<size_t>(player->localId)];
    // The old knight has to leave the display list before the slot is overwritten, otherwise it
    // would stay on the map with no slot pointing to it.
    if (slot) slot->removeFromParent(true);
    slot = assetsController->getImage("knightIcon_" + std::to_string(player->localId));
    // The pivot is the horizontal middle, two thirds of the way down. A picture 30 high therefore
    // stands 20 above and 10 below the territory's centre.
    slot->setPivot(slot->width() / 2, slot->height() * 2 / 3);
    slot->setTouchable(false);
    const engine::Point c = TERRITORY_CENTERS[static_cast<size_t>(index)];
    slot->setPosition(c.x / 2, c.y / 2);
    FadeUtil::setShown(*slot, 0);
    addChild(slot);
}

void ConquestMap::showKnightAttack(int index, const std::shared_ptr<Player>& player) {
    // knightOf returns null for a null player, so past the next line player can be dereferenced.
    // Both the target and the capital are checked because each indexes TERRITORY_CENTERS.
    auto knight = knightOf(player);
    if (!knight || !territory(index, "showKnightAttack")) return;
    if (!territory(player->capitalIndex, "showKnightAttack from the capital")) return;
    // Must come before the new position is set, or an earlier ride would go on writing x and y
    // over it.
    engine::Juggler::main().killTweensOf(knight);
    const engine::Point capital = TERRITORY_CENTERS[static_cast<size_t>(player->capitalIndex)];
    knight->setPosition(capital.x / 2, capital.y / 2);
    ride(knight, index, false);
}

// Unlike the attack, this sets no start position: the knight rides home from wherever it stands,
// even from the middle of a stopped ride.
void ConquestMap::showKnightReturn(const std::shared_ptr<Player>& player) {
    auto knight = knightOf(player);
    if (!knight || !territory(player->capitalIndex, "showKnightReturn")) return;
    engine::Juggler::main().killTweensOf(knight);
    ride(knight, player->capitalIndex, true);
}

// Fades the knight in for 0.2 s, then moves it for 1 s. The two axes have their own tweens because
// they ease differently, which bends the path: halfway through, y has covered 50% of its way but x
// already 87.5%.
void ConquestMap::ride(const std::shared_ptr<engine::Image>& knight, int toIndex, bool vanish) {
    auto& juggler = engine::Juggler::main();
    const engine::Point to = TERRITORY_CENTERS[static_cast<size_t>(toIndex)] * 0.5;
    // Unmirrored it faces left.
    const double size = std::abs(knight->scaleX());
    knight->setScaleX(knight->x() > to.x ? size : -size);
    FadeUtil::fadeTo(knight, kRideFade, 1);
    juggler.tween(knight, kRideTime)
        .delay(kRideFade)
        .to(DisplayProps::y(*knight), to.y)
        .ease(engine::ease::linear)
        .start();
    juggler.tween(knight, kRideTime)
        .delay(kRideFade)
        .to(DisplayProps::x(*knight), to.x)
        .ease(engine::ease::cubicOut)
        .start();
    if (vanish) FadeUtil::fadeTo(knight, kRideFade, 0, kReturnVanishAt);
}

// ---- selection marks ------------------------------------------------------------------------

void ConquestMap::showSelectableStatus(const std::shared_ptr<Player>& selectingPlayer,
                                       const std::shared_ptr<Player>&, int index) {
    Territory* t = territory(index, "showSelectableStatus");
    if (t && selectingPlayer) t->showTarget(selectingPlayer->localId);
}

void ConquestMap::showUnselectableStatus(int index, const std::shared_ptr<Player>& owner) {
    if (Territory* t = territory(index, "showUnselectableStatus"))
        t->showNonSelectableStatus(owner ? owner->inactiveColor : UNOWNED_INACTIVE_COLOR);
}

void ConquestMap::showAirStrikeSelectableStatus(const std::shared_ptr<Player>&,
                                                const std::shared_ptr<Player>&, int index) {
    if (Territory* t = territory(index, "showAirStrikeSelectableStatus")) t->showPegasus();
}

void ConquestMap::showFortifySelectableStatus(const std::shared_ptr<Player>&, const std::shared_ptr<Player>&,
                                              int index) {
    if (Territory* t = territory(index, "showFortifySelectableStatus")) t->showShield(true);
}

// Clears the blink, the target icons and the pegasus whichever of them was shown, so callers need
// not remember the kind of mark. Shields have their own call, hideShield.
void ConquestMap::hideSelectableStatus(int index, const std::shared_ptr<Player>& owner) {
    Territory* t = territory(index, "hideSelectableStatus");
    if (!t) return;
    t->stopBlink(owner);
    t->hideTargets();
    t->hidePegasus();
}

void ConquestMap::showShield(int index) {
    if (Territory* t = territory(index, "showShield")) t->showShield(false);
}

void ConquestMap::hideShield(int index) {
    if (Territory* t = territory(index, "hideShield")) t->hideShield();
}

// ---- hit test -------------------------------------------------------------------------------

bool ConquestMap::fromMainAtlas(const engine::Image& image) const {
    const auto& source = image.texture()->source();
    return atlas_ && source && source->width() == atlas_->width() && source->height() == atlas_->height();
}

// Takes the stage point into each picture's own space, then to an atlas pixel, and tests its
// alpha. A pixel with alpha 50 is a hit; with 49 the search goes on to the next index, so
// see-through edges let a tap reach a neighbour.
std::optional<int> ConquestMap::territoryAt(const engine::Point& stagePoint) const {
    if (!atlas_) return std::nullopt;
    for (size_t i = 0; i < territories_.size(); ++i) {
        if (!territories_[i] || !territories_[i]->image()) continue;
        const engine::Image& image = *territories_[i]->image();
        if (!fromMainAtlas(image)) continue;
        const engine::Texture& texture = *image.texture();
        // The point in the picture's full frame, then the atlas pixel under it (none in the
        // trimmed margins).
        std::optional<engine::Point> pixel = texture.sourcePixelAt(image.globalToLocal(stagePoint));
        if (!pixel) continue;
        const int px = static_cast<int>(pixel->x), py = static_cast<int>(pixel->y);
        // Keeps the alpha read inside the atlas.
        if (px < 0 || py < 0 || px >= atlas_->width() || py >= atlas_->height()) continue;
        if (atlas_->alpha(px, py) >= HIT_ALPHA) return static_cast<int>(i);
    }
    return std::nullopt;
}

void ConquestMap::onTouch(engine::TouchEvent& e) {
    // The end of a touch goes to where it began: an ended touch here began on the map.
    const engine::Touch* touch = e.getTouch(this, engine::TouchPhase::Ended);
    if (!touch) return;
    std::optional<int> hit = territoryAt({touch->globalX, touch->globalY});
    // A tap that hits no territory ends here without an event.
    if (!hit || !dispatcher) return;
    MainGameEvent selected(MainGameEvent::TERRITORY_SELECTED, false, *hit);
    dispatcher->dispatchEvent(selected);
}

void ConquestMap::destroy() {
    if (isDestroyed()) return;
    auto& juggler = engine::Juggler::main();
    // The delayed steps capture this, so they are cancelled before anything is taken apart. Owner
    // needs a live weak_from_this, so destroy has to be called while a shared_ptr still holds the
    // map, not from a destructor.
    juggler.cancelAll(engine::Owner(weak_from_this()));
    touch_.reset();
    for (const auto& t : territories_)
        if (t) t->destroy();
    if (shield_) shield_->destroy();
    BaseComponent::destroy();
}

} // namespace game
