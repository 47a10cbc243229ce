// Choosing units by touch: attacker and target, a unit to restore, a unit to destroy, and the
// dotted attack curve.
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/battlecomponents/Soldier.hpp"
#include "game/views/battlecomponents/Tower.hpp"
#include "game/views/battlecomponents/UnitGraphics.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"

#include <gtest/gtest.h>

#include <functional>

using battlescreen_test::BattleScene;
using battlescreen_test::Heard;
using engine::TouchPhase;
using game::BattleScreen;
using game::BattleSelectionEvent;
using game::MainGameEvent;

namespace {

// Sent once an attacker and a target have both been taken. The touch table checks unit ids only
// when this type is the last one heard.
constexpr const char* kSelected = BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED;

// A scene in attack mode with own soldiers 4 and 5 as the attackers, the armies drawn.
struct AttackScene : BattleScene {
    // Barring soldier 6 leaves two possible attackers. With a single one left the mode would
    // choose it by itself, and the cases could not start from an open choice.
    AttackScene() {
        unit(0, 6)->canAttack = false;
        open();
        drawArmies();
        advance(1);
        screen->startAttackTargetSelection();
        // Entering the mode sends events of its own, so they are dropped here and a case compares
        // just what its touches caused.
        heard.clear();
    }
};

} // namespace

// One gesture and its expected outcome. The unit pairs are slot first, then unit id, and stay at
// -1 for gestures that end without a selection.
struct TouchCase {
    const char* name;
    // Gets a scene already in attack mode with nothing chosen yet and nothing in the heard list.
    std::function<void(BattleScene&)> play;
    // The whole sequence in order, so an additional, missing or swapped event fails the case.
    std::vector<std::string> events;
    std::pair<int, int> attacker{-1, -1}; // of the selection event, when one is sent
    std::pair<int, int> defender{-1, -1};
};

// Runs each gesture on a scene of its own and compares the events it sends. Press, hold time and
// release place together decide whether the attacker is kept, replaced, dropped or paired with a
// target.
TEST(Targeting, TouchesInAttackModeChooseAnAttackerAndItsTarget) {
    const TouchCase cases[] = {
        {"tap the soldier, let go at once, tap the tower",
         [](BattleScene& s) {
             // Press and release come at the same moment, before deselecting is allowed, so the
             // release on the soldier itself keeps it chosen for the second tap.
             s.tapOn(0, 4);
             s.advance(0.1);
             s.tapOn(1, 2);
         },
         {MainGameEvent::ATTACK_UNIT_SELECTED, MainGameEvent::TARGETABLE_UNITS_SHOWN, kSelected},
         {0, 4},
         {1, 2}},
        {"drag from the soldier onto an opponent soldier",
         [](BattleScene& s) {
             s.touch(TouchPhase::Began, s.pointOn(0, 5));
             // The hold is long enough that a release on no valid target would drop the choice,
             // yet a release on an eligible opponent still completes it.
             s.advance(0.4);
             s.touch(TouchPhase::Moved, s.pointOn(1, 6));
             s.touch(TouchPhase::Ended, s.pointOn(1, 6));
         },
         {MainGameEvent::ATTACK_UNIT_SELECTED, MainGameEvent::TARGETABLE_UNITS_SHOWN, kSelected},
         {0, 5},
         {1, 6}},
        {"hold the soldier 0.3 s and let go on it: the choice is dropped",
         [](BattleScene& s) {
             s.touch(TouchPhase::Began, s.pointOn(0, 4));
             // After 0.3 s deselecting is allowed, so letting go on the same soldier cancels it
             // and the selectable units are shown again.
             s.advance(0.3);
             s.touch(TouchPhase::Ended, s.pointOn(0, 4));
         },
         {MainGameEvent::ATTACK_UNIT_SELECTED, MainGameEvent::TARGETABLE_UNITS_SHOWN,
          MainGameEvent::SELECTABLE_UNITS_SHOWN}},
        {"drag onto the opponent's king, who cannot defend",
         [](BattleScene& s) {
             s.touch(TouchPhase::Began, s.pointOn(0, 4));
             s.advance(0.4);
             // A release on a unit that cannot defend ends like a release on the attacker itself:
             // the choice is dropped and no selection is sent.
             s.touch(TouchPhase::Ended, s.pointOn(1, 0));
         },
         {MainGameEvent::ATTACK_UNIT_SELECTED, MainGameEvent::TARGETABLE_UNITS_SHOWN,
          MainGameEvent::SELECTABLE_UNITS_SHOWN}},
        {"press a second attacker while one is chosen",
         [](BattleScene& s) {
             s.tapOn(0, 4);
             s.advance(0.1);
             // Only the press is played. It already replaces the attacker, and the same two events
             // come again without the selectable units being shown in between.
             s.touch(TouchPhase::Began, s.pointOn(0, 5));
         },
         {MainGameEvent::ATTACK_UNIT_SELECTED, MainGameEvent::TARGETABLE_UNITS_SHOWN,
          MainGameEvent::ATTACK_UNIT_SELECTED, MainGameEvent::TARGETABLE_UNITS_SHOWN}},
        {"tap a soldier that may not attack, then a target",
         [](BattleScene& s) {
             // The refused soldier leaves nobody chosen, so the tap on the tower has no attacker
             // to pair with and the list stays empty.
             s.tapOn(0, 6);
             s.advance(0.1);
             s.tapOn(1, 2);
         },
         {}},
        {"tap a fallen target after choosing the attacker",
         [](BattleScene& s) {
             s.tapOn(0, 4);
             s.advance(0.1);
             // The unit falls after it was offered as a target. Being alive is therefore judged
             // when the touch arrives, not when the targets were shown.
             s.unit(1, 5)->setAlive(false);
             s.tapOn(1, 5);
         },
         {MainGameEvent::ATTACK_UNIT_SELECTED, MainGameEvent::TARGETABLE_UNITS_SHOWN}},
        {"a second finger on a target while the first holds the attacker",
         [](BattleScene& s) {
             s.touch(TouchPhase::Began, s.pointOn(0, 4));
             // The last argument is the touch id. A touch with another id must not complete the
             // choice that the first finger is still holding.
             s.touch(TouchPhase::Began, s.pointOn(1, 2), 2);
             s.touch(TouchPhase::Ended, s.pointOn(1, 2), 2);
         },
         {MainGameEvent::ATTACK_UNIT_SELECTED, MainGameEvent::TARGETABLE_UNITS_SHOWN}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case keeps a chosen attacker or a fallen unit from leaking into the next
        // one.
        AttackScene scene;
        c.play(scene);
        EXPECT_EQ(scene.types(), c.events);
        // A selection that should have come but did not is already caught by the comparison of
        // types, so skipping the ids here hides nothing.
        if (!scene.heard.empty() && scene.heard.back().type == kSelected) {
            const Heard& h = scene.heard.back();
            EXPECT_EQ(std::make_pair(h.attackerSlot, h.attackerId), c.attacker);
            EXPECT_EQ(std::make_pair(h.defenderSlot, h.defenderId), c.defender);
            // Sending the selection also clears the chosen attacker, which leaves the screen ready
            // for another choice.
            EXPECT_EQ(scene.screen->unitSelected(), nullptr);
        }
    }
}

// Follows the highlights through one choice: possible attackers first, then targets, then none
// once the mode ends.
TEST(Targeting, TheAttackerGlowsTheTargetsGlowAndTheChoiceEndsTheHighlights) {
    AttackScene scene;
    scene.advance(0.5);
    EXPECT_TRUE(scene.view(0, 4).imageActive()->visible());
    EXPECT_FALSE(scene.view(0, 6).imageActive()->visible()); // may not attack
    scene.tapOn(0, 4);
    EXPECT_EQ(scene.screen->unitSelected().get(), &scene.view(0, 4));
    // Right after the press the choice is locked, which is what lets a quick tap select instead of
    // cancelling itself.
    EXPECT_FALSE(scene.screen->deselectAllowed());
    // The extra 0.05 s steps clearly past the barrier instead of landing on its edge.
    scene.advance(BattleScreen::DESELECT_BARRIER + 0.05);
    EXPECT_TRUE(scene.screen->deselectAllowed());
    // Once an attacker is chosen, the other possible attacker stops glowing and the highlights
    // move to the opponent's side.
    EXPECT_FALSE(scene.view(0, 5).imageActive()->visible());
    // A tower is marked by its pulsing hit zone rather than by a glow image, so the view has to be
    // cast to ask for it.
    EXPECT_TRUE(dynamic_cast<game::Tower&>(scene.view(1, 1)).isPulsing());
    scene.screen->endAttackTargetSelection();
    EXPECT_FALSE(scene.screen->unitsContainer()->touchable());
    EXPECT_FALSE(dynamic_cast<game::Tower&>(scene.view(1, 1)).isPulsing());
}

// Covers the two ends of the attacker count: exactly one, which is taken without a touch, and none
// at all.
TEST(Targeting, OneAttackerIsChosenAtOnceAndNoneLeavesNothingToGlow) {
    {
        BattleScene scene;
        for (int id : {4, 5}) scene.unit(0, id)->canAttack = false;
        scene.open();
        scene.drawArmies();
        scene.screen->startAttackTargetSelection();
        // The heard list is not cleared beforehand, so this also shows that the selectable units
        // are not announced when the choice is made at once.
        EXPECT_EQ(scene.types(), (std::vector<std::string>{MainGameEvent::ATTACK_UNIT_SELECTED,
                                                           MainGameEvent::TARGETABLE_UNITS_SHOWN}));
        EXPECT_EQ(scene.screen->unitSelected().get(), &scene.view(0, 6));
        // No finger is dragging from the attacker, so there is no curve to draw yet.
        EXPECT_FALSE(scene.screen->attackCurveContainer()->visible());
        // The player then taps the target.
        scene.advance(0.1);
        scene.tapOn(1, 3);
        EXPECT_EQ(scene.count(kSelected), 1u);
    }
    {
        BattleScene scene;
        for (int id : {4, 5, 6}) scene.unit(0, id)->canAttack = false;
        scene.open();
        scene.drawArmies();
        // Touch is switched off first so that the check below proves that starting the mode
        // switches it on, even with no attacker.
        scene.screen->setUnitsTouchable(false);
        scene.screen->startAttackTargetSelection();
        EXPECT_EQ(scene.types(), (std::vector<std::string>{MainGameEvent::SELECTABLE_UNITS_SHOWN}));
        EXPECT_TRUE(scene.screen->unitsContainer()->touchable());
        scene.advance(0.5);
        for (const auto& v : scene.screen->unitGraphics(0)) {
            // Not every kind of view has a glow image, so a null one is skipped.
            if (v->imageActive()) {
                EXPECT_FALSE(v->imageActive()->visible());
            }
        }
    }
}

// Restore and destroy need one unit only, and the unit under the press decides. Where the finger
// lets go does not change the result.
TEST(Targeting, RestoreAndDestroyTakeOnlyTheUnitsTheyMayTake) {
    struct Case {
        const char* name;
        bool restore; // else destroy
        // Handed to the destroy mode to say whether towers are highlighted; restore cases do not
        // use it. The case with false shows that an unmarked tower can still be taken.
        bool towers;
        // Slot and unit id under the finger at the press and at the release. They differ in two
        // cases to show which of them counts.
        std::pair<int, int> pressed, released;
        const char* event; // null: nothing
    };
    const Case cases[] = {
        {"restore a fallen soldier of the starting army",
         true,
         true,
         {0, 6},
         {0, 6},
         BattleSelectionEvent::UNIT_RESTORE},
        {"restore a soldier place that never held one", true, true, {0, 5}, {0, 5}, nullptr},
        {"restore a fallen tower", true, true, {0, 3}, {0, 3}, BattleSelectionEvent::UNIT_RESTORE},
        {"restore a living soldier", true, true, {0, 4}, {0, 4}, nullptr},
        {"restore an opponent's fallen unit", true, true, {1, 6}, {1, 6}, nullptr},
        {"restore: pressed on a fallen soldier, let go on a living one",
         true,
         true,
         {0, 6},
         {0, 4},
         BattleSelectionEvent::UNIT_RESTORE},
        {"destroy a living opponent soldier",
         false,
         true,
         {1, 4},
         {1, 4},
         BattleSelectionEvent::UNIT_DESTROY},
        {"destroy a tower that was not highlighted",
         false,
         false,
         {1, 1},
         {1, 1},
         BattleSelectionEvent::UNIT_DESTROY},
        {"destroy the opponent's king", false, true, {1, 0}, {1, 0}, nullptr},
        {"destroy a fallen opponent soldier", false, true, {1, 6}, {1, 6}, nullptr},
        {"destroy an own soldier", false, true, {0, 4}, {0, 4}, nullptr},
        {"destroy: pressed on the king, let go on a soldier", false, true, {1, 0}, {1, 4}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleScene scene;
        scene.unit(0, 6)->setAlive(false);
        scene.unit(0, 5)->setAlive(false);
        // Soldier 5 is now dead and was not in the starting army, which makes it an empty place
        // and not a fallen soldier that could come back.
        scene.unit(0, 5)->wasInStartingArmy = false;
        scene.unit(0, 3)->setAlive(false);
        scene.unit(1, 6)->setAlive(false);
        scene.open();
        scene.drawArmies();
        // The booster modes are entered from attack mode, so they have to take over from a
        // selection already in progress.
        scene.screen->startAttackTargetSelection();
        if (c.restore)
            scene.screen->startRestoreTargetSelection();
        else
            scene.screen->startDestroyTargetSelection(c.towers);
        scene.advance(1);
        // Drops what the two mode changes sent, leaving just the events of the single press and
        // release.
        scene.heard.clear();
        scene.touch(TouchPhase::Began, scene.pointOn(c.pressed.first, c.pressed.second));
        scene.touch(TouchPhase::Ended, scene.pointOn(c.released.first, c.released.second));
        // For a refused unit complete silence is expected, not merely the absence of a restore or
        // destroy event.
        if (!c.event) {
            EXPECT_TRUE(scene.heard.empty());
            continue;
        }
        ASSERT_EQ(scene.heard.size(), 1u);
        EXPECT_EQ(scene.heard[0].type, c.event);
        // The chosen unit travels in the attacker fields even when it belongs to the opponent. The
        // defender slot stays at -1 because there is no second unit.
        EXPECT_EQ(std::make_pair(scene.heard[0].attackerSlot, scene.heard[0].attackerId), c.pressed);
        EXPECT_EQ(scene.heard[0].defenderSlot, -1);
    }
}

TEST(Targeting, TheBoosterModesMarkTheirUnitsAfterAMoment) {
    BattleScene scene;
    scene.unit(1, 5)->setAlive(false);
    scene.open();
    scene.drawArmies();
    scene.screen->startAttackTargetSelection();
    // Leaves an attacker chosen, so the next lines can show that changing the mode discards it.
    scene.tapOn(0, 4);
    scene.screen->startDestroyTargetSelection(false);
    EXPECT_EQ(scene.screen->unitSelected(), nullptr);
    EXPECT_EQ(scene.screen->targetMode(), BattleScreen::DESTROY_TARGET_MODE);
    // The marks appear only after the delay, and the additional half second gives them time to be
    // seen.
    scene.advance(BattleScreen::MARK_DELAY + 0.5);
    EXPECT_EQ(scene.view(1, 4).imageActive()->tint(), game::Soldier::DESTROY_TINT);
    EXPECT_TRUE(scene.view(1, 4).imageActive()->visible());
    EXPECT_FALSE(scene.view(1, 5).imageActive()->visible());                // fallen
    EXPECT_FALSE(dynamic_cast<game::Tower&>(scene.view(1, 1)).isPulsing()); // towers not asked
    // Back to attacking: the destroy marks go, whatever state the units are in.
    scene.screen->startAttackTargetSelection();
    scene.advance(0.5);
    EXPECT_EQ(scene.view(1, 4).imageActive()->tint(), 0xFFFFFFu);
}

// Touches count only between the start and the end of a mode: before the first start and after the
// end they send nothing.
TEST(Targeting, TouchesInNoModeOrOnUntouchableUnitsDoNothing) {
    BattleScene scene;
    scene.open();
    scene.drawArmies();
    scene.tapOn(0, 4);
    scene.tapOn(1, 4);
    EXPECT_TRUE(scene.heard.empty());
    scene.screen->startAttackTargetSelection();
    scene.screen->endAttackTargetSelection();
    scene.heard.clear();
    scene.tapOn(0, 4);
    EXPECT_TRUE(scene.heard.empty());
}

// The number of visible dots is the distance divided by 8, rounded down and capped at 50. So 100
// gives 12.5 and shows 12, 399 gives 49.875 and shows 49, and 900 would give 112 but shows 50.
TEST(Targeting, TheCurveHasADotEveryEightUnitsUpToFifty) {
    struct Case {
        double distance;
        int dots;
    };
    for (Case c : {Case{7, 0}, Case{8, 1}, Case{100, 12}, Case{399, 49}, Case{400, 50}, Case{900, 50}}) {
        SCOPED_TRACE(c.distance);
        BattleScene scene;
        scene.open();
        // Both ends share the same y, so the x offset alone is the distance.
        scene.screen->setCurve({10, 10}, {10 + c.distance, 10});
        scene.screen->updateBezier();
        int visible = 0;
        for (const auto& dot : scene.screen->bezierDots()) visible += dot->visible() ? 1 : 0;
        EXPECT_EQ(visible, c.dots);
    }
    // The dots fade in at the attacker, crawl towards the finger and fade out there.
    BattleScene scene;
    scene.open();
    scene.screen->setCurve({0, 100}, {400, 100});
    scene.screen->updateBezier();
    const auto& dots = scene.screen->bezierDots();
    // At 400 units there are 50 dots, and on the first update dot i stands i/50 of the way along.
    // Dot 0 is therefore at the start and fully transparent.
    EXPECT_NEAR(dots[0]->alpha(), 0, 1e-9);
    EXPECT_NEAR(dots[0]->x(), 0, 1e-9);
    EXPECT_NEAR(dots[25]->alpha(), 1, 1e-9);
    // Over the last tenth of the way the opacity falls off. Dot 49 is at 0.98, which gives 10 *
    // 0.02 = 0.2.
    EXPECT_NEAR(dots[49]->alpha(), 10 * (1 - 49.0 / 50), 1e-9);
    const double before = dots[10]->x();
    scene.screen->updateBezier();
    // A second update with the same ends still moves the dots on, and dot 0 begins to show as it
    // leaves the start.
    EXPECT_GT(dots[10]->x(), before);
    EXPECT_GT(dots[0]->alpha(), 0);
}

TEST(Targeting, ADragDrawsTheCurveAndTheReleaseFadesIt) {
    AttackScene scene;
    scene.touch(TouchPhase::Began, scene.pointOn(0, 4));
    scene.touch(TouchPhase::Moved, {400, 120});
    scene.advance(0.3);
    EXPECT_TRUE(scene.screen->attackCurveContainer()->visible());
    int visible = 0;
    for (const auto& dot : scene.screen->bezierDots()) visible += dot->visible() ? 1 : 0;
    // More than 10 dots means that the curve spans at least 88 units, so it really reaches out
    // towards the finger.
    EXPECT_GT(visible, 10);
    scene.touch(TouchPhase::Ended, {400, 120});
    scene.advance(1.2);
    EXPECT_FALSE(scene.screen->attackCurveContainer()->visible());
    // The dots themselves are switched off too, not merely concealed by their hidden container.
    for (const auto& dot : scene.screen->bezierDots()) EXPECT_FALSE(dot->visible());
}
