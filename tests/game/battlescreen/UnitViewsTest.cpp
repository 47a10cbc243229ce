// The unit views on their battlefield: what each kind shows in each state, its highlights, its
// fall and restore, its arrows and its touch area.
#include "engine/display/Image.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Touch.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/views/battlecomponents/King.hpp"
#include "game/views/battlecomponents/Soldier.hpp"
#include "game/views/battlecomponents/Tower.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using battlescreen_test::BattleScene;
using game::Soldier;
using game::Tower;
using game::UnitGraphics;

namespace {

// A null image counts as not shown. Only nearly full opacity passes, so a picture halfway through
// a fade is neither shown nor hidden.
bool shown(const std::shared_ptr<engine::Image>& image) {
    return image && image->visible() && image->alpha() > 0.99;
}
// A null image counts as hidden, which lets the tests ask any kind of unit about a picture it may
// not have.
bool hidden(const std::shared_ptr<engine::Image>& image) {
    return !image || !image->visible() || image->alpha() < 0.01;
}

// Builds a touch in stage coordinates to hand straight to a view, so hit areas can be tested
// without the screen's selection logic.
engine::Touch touchAt(engine::Point p) {
    engine::Touch t;
    t.id = 1;
    t.phase = engine::TouchPhase::Ended;
    t.globalX = p.x;
    t.globalY = p.y;
    return t;
}

// A model state and what the view should make of it, both as a picture and as a possible choice
// for the boosters.
struct StateCase {
    const char* name;
    int unitId;
    bool alive;
    // Separates a fallen soldier, who can be restored, from a place that was empty from the start
    // and cannot.
    bool inStartingArmy;
    // The texture behind the killed picture, which is checked for living units as well, while that
    // picture is still hidden.
    const char* killedTexture;
    bool restorable;
    bool destructible;
};

} // namespace

// Draws one own unit per case in a given model state, then checks its pictures before and after
// the fade. No highlight, shield or fall may show without being asked for.
TEST(UnitViews, EachKindStartsInItsModelsStateAndReportsWhatItMayBeChosenFor) {
    const StateCase cases[] = {
        {"living king", 0, true, true, "empty_texture", false, false},
        {"fallen king", 0, false, true, "empty_texture", false, false},
        {"living tower", 2, true, true, "TOWER_1_false", false, true},
        {"fallen tower", 2, false, true, "TOWER_1_false", true, false},
        {"living soldier", 5, true, true, "SoldierKilled", false, true},
        {"fallen soldier of the starting army", 5, false, true, "SoldierKilled", true, false},
        {"empty soldier place", 5, false, false, "SoldierEmpty", false, false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleScene scene;
        scene.open();
        auto unit = scene.unit(0, c.unitId);
        // The model is set before the armies are drawn because the view takes its first picture
        // from it.
        unit->setAlive(c.alive);
        unit->wasInStartingArmy = c.inStartingArmy;
        scene.drawArmies();
        UnitGraphics& v = scene.view(0, c.unitId);
        // A dead unit shows its killed picture at once; a living one fades in.
        EXPECT_EQ(shown(v.imageKilled()), !c.alive);
        // Holds for living units too, whose picture starts fully transparent and needs the whole
        // fade to appear.
        EXPECT_TRUE(hidden(v.unitImage()));
        scene.advance(UnitGraphics::PICTURE_FADE);
        EXPECT_EQ(shown(v.unitImage()), c.alive);
        EXPECT_EQ(shown(v.imageKilled()), !c.alive);
        EXPECT_EQ(v.imageKilled()->texture(), scene.ui.store->getTextureOrEmpty(c.killedTexture));
        // Restoring and destroying exclude each other: a unit must have fallen for the one and be
        // alive for the other. The king and the empty place refuse both.
        EXPECT_EQ(v.isRestorable(), c.restorable);
        EXPECT_EQ(v.isDestructible(), c.destructible);
        EXPECT_TRUE(hidden(v.imageActive()));
        EXPECT_TRUE(hidden(v.targetStar()));
        EXPECT_TRUE(hidden(v.shieldImg()));
        // The pointer is tested first because a kind of unit may have no fall animation.
        EXPECT_FALSE(v.destroyAnimation() && v.destroyAnimation()->visible());
        if (auto* tower = dynamic_cast<Tower*>(&v)) {
            // Its touch area is there to be hit, not to be seen.
            EXPECT_TRUE(tower->hitZone()->visible());
            EXPECT_DOUBLE_EQ(tower->hitZone()->alpha(), 0);
        }
    }
}

// The model is marked dead when the fall ends, not when it starts. Code that reads the model
// straight after a kill still finds a living unit that may defend.
TEST(UnitViews, AFallingUnitCountsAsAliveUntilItsAnimationEnds) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    scene.advance(1);
    struct Fall {
        int unitId;
        double seconds;
    };
    // A fall lasts its number of frames divided by the frame rate. Towers run at their own rate,
    // soldiers at the movie clip's default.
    for (Fall f : {Fall{1, BattleScene::EXPLOSION_FRAMES / Tower::EXPLOSION_FPS},
                   Fall{6, BattleScene::FALL_FRAMES / engine::MovieClip::kDefaultFps}}) {
        SCOPED_TRACE(f.unitId);
        UnitGraphics& v = scene.view(1, f.unitId);
        // Both still pictures give way to the animation at once, although the unit still counts as
        // alive.
        v.kill();
        EXPECT_TRUE(hidden(v.unitImage()));
        EXPECT_TRUE(hidden(v.imageKilled()));
        EXPECT_TRUE(v.destroyAnimation()->visible());
        EXPECT_TRUE(v.destroyAnimation()->isPlaying());
        // Stops 0.1 s before the end. The 0.2 s step further down then lands 0.1 s after it, which
        // pins the change to the last frame within that margin.
        scene.advance(f.seconds - 0.1);
        EXPECT_TRUE(v.isEligibleDefender());
        EXPECT_TRUE(v.unitModel()->alive());
        scene.advance(0.2);
        EXPECT_FALSE(v.isEligibleDefender());
        EXPECT_FALSE(v.unitModel()->alive());
        EXPECT_FALSE(v.destroyAnimation()->visible());
        EXPECT_TRUE(shown(v.imageKilled()));
    }
    // One tower and one soldier fell, so the soldier's fall plays this sound as well.
    EXPECT_EQ(scene.ui.sounds.count("towerDestroy"), 2u);
    EXPECT_DOUBLE_EQ(Tower::EXPLOSION_FPS, scene.view(1, 2).destroyAnimation()->fps());

    // The king has no fall: nothing changes.
    UnitGraphics& king = scene.view(1, 0);
    // The call has to be harmless on a king: no animation starts and the model stays alive.
    king.kill();
    scene.advance(2);
    EXPECT_TRUE(shown(king.unitImage()));
    EXPECT_TRUE(king.unitModel()->alive());
}

// Restore works the other way round from a kill: the model changes first and the picture follows.
TEST(UnitViews, RestoreMarksTheUnitAliveAtOnceAndFadesItBack) {
    BattleScene scene;
    scene.open();
    scene.unit(0, 3)->setAlive(false);
    scene.drawArmies();
    UnitGraphics& tower = scene.view(0, 3);
    tower.restore();
    EXPECT_TRUE(tower.unitModel()->alive());
    // The model is already alive here while the picture is still fading in, so the two disagree
    // for a moment.
    EXPECT_FALSE(shown(tower.unitImage()));
    scene.advance(UnitGraphics::PICTURE_FADE);
    EXPECT_TRUE(shown(tower.unitImage()));
    EXPECT_TRUE(hidden(tower.imageKilled()));
    EXPECT_EQ(scene.ui.sounds.count("restoreBoosterSound"), 1u);

    // Restored while it falls: the fall never marks it dead.
    UnitGraphics& soldier = scene.view(0, 4);
    soldier.kill();
    // Still within the fall, so the animation's end lies ahead when the restore arrives.
    scene.advance(0.2);
    soldier.restore();
    // Runs well past the moment the fall would have ended. If restore did not cancel that ending,
    // it would mark the soldier dead again here.
    scene.advance(2);
    EXPECT_TRUE(soldier.unitModel()->alive());
    EXPECT_TRUE(shown(soldier.unitImage()));
}

// Samples the glow at its turning points over many cycles, then checks that switching it off
// really stops it.
TEST(UnitViews, GlowsAndPulsesGoOnUntilSwitchedOff) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    UnitGraphics& soldier = scene.view(1, 4);
    auto& tower = dynamic_cast<Tower&>(scene.view(1, 1));
    UnitGraphics& king = scene.view(1, 0);
    // The casts give the braced list a single element type, since the tower reference has its own.
    for (UnitGraphics* v : {&soldier, static_cast<UnitGraphics*>(&tower), &king}) v->showAsTargetable(true);
    // Between invisible and opaque every 0.5 s, for as long as it is on.
    for (int cycle = 0; cycle < 20; ++cycle) {
        scene.advance(UnitGraphics::GLOW_PULSE);
        // The first step ends at full opacity and the second at none, and so on. After step 0 the
        // peak is 1, after step 1 it is 0, after step 2 it is 1 again.
        const double peak = cycle % 2 == 0 ? 1 : 0;
        EXPECT_NEAR(soldier.imageActive()->alpha(), peak, 0.05);
        EXPECT_NEAR(tower.hitZone()->alpha(), peak, 0.05);
    }
    EXPECT_TRUE(tower.isPulsing());
    EXPECT_TRUE(hidden(king.imageActive())); // the king is never a target
    soldier.showAsTargetable(false);
    tower.showAsTargetable(false);
    scene.advance(UnitGraphics::GLOW_OFF);
    // A further second after the switch-off time would reveal a pulse that had merely been faded
    // and then started again.
    scene.advance(1);
    EXPECT_TRUE(hidden(soldier.imageActive()));
    // The tower's zone is checked by its opacity alone, because it stays visible in order to be
    // hit.
    EXPECT_DOUBLE_EQ(tower.hitZone()->alpha(), 0);
}

// A unit state, the highlight asked for and whether a mark should appear.
struct HighlightCase {
    const char* name;
    int slot, unitId;
    bool alive, canAttack;
    // Switches one kind of highlight on. It is called on units that must refuse it as well, and
    // they have to ignore it.
    std::function<void(UnitGraphics&)> on;
    bool marked;
    // Also checked when no mark is expected, so a refused highlight must leave the picture
    // untinted.
    std::uint32_t tint;
};

// The views themselves decide whether a request applies to them, so callers can ask a whole army
// without sorting it by kind or state first.
TEST(UnitViews, EachKindShowsItselfOnlyForTheChoicesItMayBeTakenFor) {
    auto selectable = [](UnitGraphics& v) { v.setSelectable(true); };
    auto targetable = [](UnitGraphics& v) { v.showAsTargetable(true); };
    auto restorable = [](UnitGraphics& v) { v.showAsRestorable(true); };
    auto destructible = [](UnitGraphics& v) { v.showAsDestructible(true); };
    const HighlightCase cases[] = {
        {"king that may attack", 0, 0, true, true, selectable, true, 0xFFFFFF},
        {"king that may not attack", 0, 0, true, false, selectable, false, 0xFFFFFF},
        {"soldier that may attack", 0, 4, true, true, selectable, true, 0xFFFFFF},
        {"fallen soldier", 0, 4, false, true, selectable, false, 0xFFFFFF},
        {"tower asked to attack", 0, 1, true, true, selectable, false, 0xFFFFFF},
        {"opponent king as a target", 1, 0, true, false, targetable, false, 0xFFFFFF},
        {"opponent soldier as a target", 1, 5, true, false, targetable, true, 0xFFFFFF},
        {"opponent tower as a target", 1, 2, true, false, targetable, true, 0xFFFFFF},
        {"fallen opponent tower as a target", 1, 2, false, false, targetable, false, 0xFFFFFF},
        {"fallen soldier to restore", 0, 6, false, false, restorable, true, Soldier::RESTORE_TINT},
        {"living soldier to restore", 0, 6, true, false, restorable, false, 0xFFFFFF},
        {"fallen tower to restore", 0, 3, false, false, restorable, true, Tower::RESTORE_TINT},
        {"king to restore", 0, 0, false, false, restorable, false, 0xFFFFFF},
        {"opponent soldier to destroy", 1, 6, true, false, destructible, true, Soldier::DESTROY_TINT},
        {"opponent tower to destroy", 1, 3, true, false, destructible, true, Tower::DESTROY_TINT},
        {"king to destroy", 1, 0, true, false, destructible, false, 0xFFFFFF},
    };
    for (const HighlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleScene scene;
        scene.open();
        auto unit = scene.unit(c.slot, c.unitId);
        unit->setAlive(c.alive);
        unit->canAttack = c.canAttack;
        scene.drawArmies();
        // Lets the first fade finish, so that the opacity measured later comes from the highlight
        // alone.
        scene.advance(1);
        UnitGraphics& v = scene.view(c.slot, c.unitId);
        c.on(v);
        // One pulse step brings a running glow to its peak, where the test for more than 0.9
        // cannot mistake a half-faded mark.
        scene.advance(UnitGraphics::GLOW_PULSE);
        auto* tower = dynamic_cast<Tower*>(&v);
        // Towers are marked on their hit zone, soldiers and kings on the glow image.
        const std::shared_ptr<engine::Image>& mark = tower ? tower->hitZone() : v.imageActive();
        EXPECT_EQ(mark->visible() && mark->alpha() > 0.9, c.marked);
        EXPECT_EQ(mark->tint(), c.tint);
    }
}

// Switching on depends on the unit's state, but switching off must not. Otherwise a unit that
// falls while marked would keep its tint and bring it back when restored.
TEST(UnitViews, SwitchingAHighlightOffResetsTintAndGlowEvenForAFallenUnit) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    scene.advance(1);
    auto& soldier = dynamic_cast<Soldier&>(scene.view(1, 5));
    auto& tower = dynamic_cast<Tower&>(scene.view(1, 1));
    for (UnitGraphics* v : {static_cast<UnitGraphics*>(&soldier), static_cast<UnitGraphics*>(&tower)}) {
        v->showAsDestructible(true);
        // The kill comes while the mark is on, so the fall and the highlight overlap.
        v->kill();
    }
    scene.advance(2); // both have fallen while marked red
    soldier.showAsDestructible(false);
    tower.showAsDestructible(false);
    scene.advance(0.5);
    EXPECT_EQ(soldier.imageActive()->tint(), 0xFFFFFFu);
    EXPECT_EQ(tower.hitZone()->tint(), 0xFFFFFFu);
    EXPECT_TRUE(hidden(soldier.imageActive()));
    EXPECT_FALSE(tower.isPulsing());
    // Back on the field, they glow white as targets.
    soldier.restore();
    tower.restore();
    soldier.showAsTargetable(true);
    tower.showAsTargetable(true);
    EXPECT_EQ(soldier.imageActive()->tint(), 0xFFFFFFu);
    EXPECT_EQ(tower.hitZone()->tint(), 0xFFFFFFu);
    // Switching on for a fallen unit leaves it as it is.
    soldier.showAsTargetable(false);
    // Kills the soldier without a mark this time, to test switching on after the fall instead of
    // before it.
    soldier.kill();
    scene.advance(2);
    soldier.showAsDestructible(true);
    EXPECT_EQ(soldier.imageActive()->tint(), 0xFFFFFFu);
}

// The zone of a killed tower must go dark at once and stay dark. A pulse left running would keep
// lighting it up after the fall.
TEST(UnitViews, AKilledTowerStopsPulsingBeforeItsHitZoneHides) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    auto& tower = dynamic_cast<Tower&>(scene.view(1, 2));
    tower.showAsTargetable(true);
    // Stops partway through a pulse, while the zone is partly opaque, so that the zero below is
    // the work of the kill.
    scene.advance(0.3);
    tower.kill();
    EXPECT_DOUBLE_EQ(tower.hitZone()->alpha(), 0);
    EXPECT_FALSE(tower.isPulsing());
    // Looks every 0.25 s for 3 s. The steps are shorter than one pulse swing, so a pulse still
    // running could not slip through by being at zero each time.
    for (int i = 0; i < 12; ++i) {
        scene.advance(0.25);
        EXPECT_DOUBLE_EQ(tower.hitZone()->alpha(), 0);
    }
}

// Destroying a view has to cancel its pending animations and delayed sounds, or they would later
// act on a view that is gone from the field.
TEST(UnitViews, AViewDestroyedWhileItAnimatesLeavesNothingBehind) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    scene.advance(1);
    UnitGraphics& falling = scene.view(0, 4);
    UnitGraphics& defending = scene.view(0, 2);
    UnitGraphics& targeted = scene.view(1, 5);
    falling.kill();
    defending.playDefenseAnimation();
    targeted.target();
    targeted.showAsTargetable(true);
    // Taken after the animations have started, so the sounds played at their start are included
    // and only late ones would raise the count.
    const size_t soundsBefore = scene.ui.sounds.effects.size();
    auto container = scene.screen->unitsContainer();
    const size_t childrenBefore = container->numChildren();
    // Destroying detaches a view but does not free it, which is why the references can still be
    // asked afterwards.
    for (UnitGraphics* v : {&falling, &defending, &targeted}) v->destroy();
    // Each view's arrow lived in the container and left with it.
    EXPECT_EQ(container->numChildren(), childrenBefore - 3);
    EXPECT_EQ(falling.arrowImg()->parent(), nullptr);
    // Long enough for the fall to have ended and for the delayed defence sound to have played, had
    // they not been cancelled.
    scene.advance(3);
    EXPECT_TRUE(falling.unitModel()->alive()); // the fall never ended
    // The fall is called off, not left half done, so the view no longer reports itself as dying.
    EXPECT_FALSE(falling.isDying());
    EXPECT_EQ(scene.ui.sounds.effects.size(), soundsBefore); // no late "conqDefense"
    EXPECT_FALSE(falling.destroyAnimation()->isPlaying());
    falling.destroy(); // twice is harmless
}

// Checks the arrow geometry for both armies: own units are hit from the right, the opponent's from
// the left, and both from below.
TEST(UnitViews, ArrowsComeFromTheOtherArmysSideAndBelow) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    // The offsets are relative sizes, so they pass through the layout to get the distances for
    // this stage.
    const double side = scene.ui.layout().relWidth(UnitGraphics::ARROW_SIDE);
    const double below = scene.ui.layout().relHeight(UnitGraphics::ARROW_BELOW);
    for (int slot = 0; slot < 2; ++slot)
        for (int id = 0; id < 7; ++id) {
            SCOPED_TRACE(std::to_string(slot) + "/" + std::to_string(id));
            UnitGraphics& v = scene.view(slot, id);
            const engine::Point origin = v.arrowOrigin(), start = v.arrowStartPt();
            // The shield origin is given in the view's own coordinates and the arrow's points in
            // global ones, so it is converted before they are compared.
            const engine::Point shield = v.localToGlobal(v.defShieldOrigin());
            EXPECT_NEAR(origin.x, shield.x, 1e-6);
            EXPECT_NEAR(origin.y, shield.y, 1e-6);
            EXPECT_NEAR(start.x - origin.x, slot == 0 ? side : -side, 1e-6);
            EXPECT_NEAR(start.y - origin.y, below, 1e-6);
            // The arrow is mirrored for the opponent's army by a negative x scale, to match its
            // opposite flight.
            EXPECT_EQ(v.arrowImg()->scaleX() < 0, slot == 1);
            EXPECT_EQ(v.arrowImg()->parent(), scene.screen->unitsContainer().get());
        }
    // The target mark lands on the shield origin with the arrow.
    UnitGraphics& soldier = scene.view(1, 4);
    soldier.target();
    // At 1.2 s the arrow has arrived and still shows; by 1.8 s in total it has disappeared.
    scene.advance(1.2);
    EXPECT_NEAR(soldier.arrowImg()->x(), soldier.arrowOrigin().x, 1e-6);
    EXPECT_TRUE(soldier.arrowImg()->visible());
    scene.advance(0.6);
    EXPECT_TRUE(hidden(soldier.arrowImg()));
    EXPECT_EQ(scene.ui.sounds.count("attackPhase"), 1u);
}

// Soldiers are hit on the rectangle of their glow and towers on a zone of their own, which may be
// smaller than the picture.
TEST(UnitViews, TouchAreasAreTheGlowOrTheHitZoneAndMirrorWithTheArmy) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    UnitGraphics& soldier = scene.view(0, 5);
    // The glow is invisible, yet its rectangle is the touch area.
    EXPECT_FALSE(soldier.imageActive()->visible());
    // Bounds are taken in stage space because touches carry global positions.
    const engine::Rectangle glow = soldier.imageActive()->getBounds(scene.ui.stage.get());
    EXPECT_TRUE(soldier.isTouchedBy(touchAt({glow.x + 1, glow.y + 1})));
    EXPECT_FALSE(soldier.isTouchedBy(touchAt({glow.right() + 1, glow.y + 1})));
    // For a soldier the flag wins: even the centre of its area is no longer a hit.
    soldier.setTouchable(false);
    EXPECT_FALSE(soldier.isTouchedBy(touchAt(glow.center())));

    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        auto& local = dynamic_cast<Tower&>(scene.view(0, id));
        auto& opponent = dynamic_cast<Tower&>(scene.view(1, id));
        const engine::Rectangle zone = local.hitZone()->getBounds(scene.ui.stage.get());
        const engine::Rectangle picture = local.unitImage()->getBounds(scene.ui.stage.get());
        // On the tower's picture but beside its hit zone: no hit.
        EXPECT_FALSE(local.isTouchedBy(touchAt({zone.x - 2, zone.center().y})));
        // Confirms that the point just refused does lie on the picture, so the miss comes from the
        // zone and not from a point off the tower.
        EXPECT_TRUE(picture.contains(zone.x - 2, zone.center().y));
        EXPECT_TRUE(local.isTouchedBy(touchAt(zone.center())));
        local.setTouchable(false); // a tower's zone counts whatever the view's flag
        EXPECT_TRUE(local.isTouchedBy(touchAt(zone.center())));
        // The opponent's zone is the mirror image about the towers' shared rectangles.
        const engine::Rectangle& bg = scene.screen->battlefieldRect();
        // The outer edges of the two tower rectangles, as shares of the battlefield's width. With
        // a left edge of 0 and a width of 1000 they are -80 and 1130, so a zone starting at 20
        // lies 100 inside and its mirror image must end at 1030.
        const double localLeft = bg.x + bg.width * -0.08, opponentRight = bg.x + bg.width * 1.13;
        const engine::Rectangle mirrored = opponent.hitZone()->getBounds(scene.ui.stage.get());
        // Distances from the outer edges are compared, the right side of one zone against the left
        // side of the other, since mirroring swaps them.
        EXPECT_NEAR(opponentRight - mirrored.right(), zone.x - localLeft, 1e-6);
        EXPECT_NEAR(mirrored.y, zone.y, 1e-6);
        EXPECT_NEAR(mirrored.width, zone.width, 1e-6);
    }
}

// Steps through the timed sequences and checks what is visible or heard at each stop.
TEST(UnitViews, DefenceAndTutorialArrowsKeepTheirTimes) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    scene.advance(1);
    UnitGraphics& tower = scene.view(0, 1);
    tower.playDefenseAnimation();
    scene.advance(0.5);
    EXPECT_TRUE(shown(tower.shieldImg()));
    EXPECT_EQ(scene.ui.sounds.count("conqDefense"), 0u);
    // Brings the total to 0.65 s. The sound therefore falls between 0.5 and 0.65 s, once the
    // shield is fully up.
    scene.advance(0.15);
    EXPECT_EQ(scene.ui.sounds.count("conqDefense"), 1u);
    // After 2.15 s in total both the shield and the arrow have to be gone again.
    scene.advance(1.5);
    EXPECT_TRUE(hidden(tower.shieldImg()));
    EXPECT_TRUE(hidden(tower.arrowImg()));

    // The king plays no defence.
    UnitGraphics& king = scene.view(0, 0);
    king.playDefenseAnimation();
    // Shortly after the half second at which the tower's shield stood in full, so a king's shield
    // would be noticed here.
    scene.advance(0.6);
    EXPECT_TRUE(hidden(king.shieldImg()));

    // A fallen soldier blinks once under its tutorial arrow.
    UnitGraphics& soldier = scene.view(0, 6);
    // The model is changed directly instead of through a kill, so no fall animation interferes
    // with the blink.
    soldier.unitModel()->setAlive(false);
    soldier.hide();
    scene.advance(0.5);
    soldier.playTutorialArrowAnim();
    EXPECT_EQ(soldier.arrowImg()->texture(), scene.ui.store->getTexture("tutorialArrow"));
    scene.advance(0.5);
    // Halfway through, the picture shows although the model is dead: the blink is for display only
    // and ends hidden again.
    EXPECT_TRUE(shown(soldier.unitImage()));
    EXPECT_TRUE(soldier.arrowImg()->visible());
    scene.advance(0.5);
    EXPECT_TRUE(hidden(soldier.unitImage()));
    EXPECT_TRUE(hidden(soldier.arrowImg()));
}
