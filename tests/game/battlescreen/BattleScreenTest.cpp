// The battle screen's armies, the replay of the opponent's turn with its skips, the booster
// replays and the tutorial arrows.
#include "engine/display/Image.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/data/BoosterInfo.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/battlecomponents/BattleAvatarPanel.hpp"
#include "game/views/battlecomponents/UnitGraphics.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/MoneyPanel.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/RatingButtons.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"

#include <gtest/gtest.h>

using battlescreen_test::BattleScene;
using game::BattleScreen;
using game::MainGameEvent;
using game::UnitGraphics;

namespace {

// Positions and heights are percentages of the battlefield rectangle, not pixels. Both armies
// share y and height, while the two x values of a unit add up to 105: the king stands at 36 and
// 69, soldier 4 at 45 and 60. A changed local x therefore needs its opponent x changed by the same
// amount the other way.
struct Place {
    int unitId;
    double localX, opponentX, y, height;
};

} // namespace

TEST(BattleScreenArmies, TheOpponentsArmyIsTheMirrorImageOfTheLocalOne) {
    BattleScene scene;
    BattleScreen& screen = scene.open();
    scene.drawArmies();
    const engine::Rectangle& bg = screen.battlefieldRect();
    EXPECT_NEAR(bg.width, scene.ui.layout().visVP.width, 1e-6);
    const Place places[] = {{0, 36, 69, 55, 14},  {1, -8, 113, 10, 75},  {2, -8, 113, 10, 75},
                            {3, -8, 113, 10, 75}, {4, 45, 60, 42.5, 10}, {5, 47, 58, 56, 10.5},
                            {6, 41, 64, 69, 11}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.unitId);
        for (int slot = 0; slot < 2; ++slot) {
            UnitGraphics& v = scene.view(slot, p.unitId);
            const double x = slot == 0 ? p.localX : p.opponentX;
            // Unit 1 has a local x of -8, so its anchor lies left of the battlefield's edge by 8%
            // of the width. Negative values and values above 100 are legal here.
            EXPECT_NEAR(v.x(), bg.x + bg.width * x / 100, 1e-6);
            EXPECT_NEAR(v.y(), bg.y + bg.height * p.y / 100, 1e-6);
            // The mirroring is a negative horizontal scale on the whole view, so the sign of
            // scaleX tells the two armies apart.
            EXPECT_EQ(v.scaleX() < 0, slot == 1);
            // The height is measured in the screen's coordinates, so scales on the view and its
            // parents count as well as the picture's own size.
            EXPECT_NEAR(v.unitImage()->getBounds(&screen).height, bg.height * p.height / 100, 1e-6);
        }
    }
    // Bottom to top: the local towers 2, 3, 1, the king, the soldiers; then the opponent's the same way.
    const auto& container = *screen.unitsContainer();
    // Starting at -1 lets child index 0 pass. The value is not reset between the slots, so the
    // opponent's lowest unit must also lie above the topmost local one.
    int previous = -1;
    for (int slot = 0; slot < 2; ++slot)
        for (int id : BattleScreen::UNIT_Z_ORDER) {
            const int index = container.childIndex(&scene.view(slot, id));
            EXPECT_GT(index, previous);
            previous = index;
        }
    // The unit views keep the order they were added in.
    for (int slot = 0; slot < 2; ++slot)
        for (size_t i = 0; i < BattleScreen::UNIT_Z_ORDER.size(); ++i)
            EXPECT_EQ(screen.unitGraphics(slot)[i]->unitModel()->unitId, BattleScreen::UNIT_Z_ORDER[i]);

    // A second drawing changes nothing.
    const size_t children = container.numChildren();
    // The handle is kept to compare identity: an equal child count alone would also hold if the
    // views were thrown away and built anew.
    auto king = screen.unitView(1, 0);
    scene.drawArmies();
    EXPECT_EQ(container.numChildren(), children);
    EXPECT_EQ(screen.unitView(1, 0), king);
    EXPECT_TRUE(scene.reports.empty());
}

TEST(BattleScreenArmies, UnitOperationsReachTheirViewsAndUnknownUnitsAreReported) {
    BattleScene scene;
    BattleScreen& screen = scene.open();
    // This call leaves exactly one report. The count is checked again at the end of the test and
    // must still be 1, which shows that the later operations found their views.
    screen.killUnit(0, 4); // no army drawn yet
    EXPECT_EQ(scene.reports.size(), 1u);
    // The soldier falls before the armies are drawn, so addUnit has a dead unit to bring back.
    scene.unit(0, 5)->setAlive(false);
    scene.drawArmies();
    screen.addUnit(0, 5);
    // No time is advanced before this check, so the model must change inside addUnit itself and
    // not after an animation.
    EXPECT_TRUE(scene.unit(0, 5)->alive()); // at once
    screen.killUnit(1, 6);
    EXPECT_TRUE(scene.view(1, 6).isDying());
    screen.selectUnit(0, 4);
    scene.advance(0.5);
    EXPECT_TRUE(scene.view(0, 4).selectPad()->visible());
    screen.deselectUnit(0, 4);
    scene.advance(0.5);
    EXPECT_FALSE(scene.view(0, 4).selectPad()->visible());
    // The model and the view are put out of action separately, since setting the model alone is
    // not relied on to hide the picture. The recruit booster then has to bring the picture back
    // within one fade.
    scene.unit(0, 4)->setAlive(false);
    scene.view(0, 4).hide();
    screen.applyRecruitBooster();
    scene.advance(UnitGraphics::PICTURE_FADE);
    EXPECT_TRUE(scene.view(0, 4).unitImage()->visible());
    EXPECT_EQ(scene.reports.size(), 1u);
}

TEST(BattleScreenPlayers, TheAvatarPanelShowsAfterAMomentOrWithTheIntro) {
    for (bool intro : {false, true}) {
        SCOPED_TRACE(intro);
        BattleScene scene;
        BattleScreen& screen = scene.open();
        screen.drawAvatars({scene.players[0], scene.players[1]}, intro);
        scene.advance(0.5);
        // Half a second is enough for the panel to appear by itself when no intro is due. With an
        // intro it stays hidden until showBattleIntro is called, though its two seats are already
        // filled.
        EXPECT_EQ(screen.avatarsPanel()->visible(), !intro);
        ASSERT_EQ(screen.avatarsPanel()->seats().size(), 2u);
        if (intro) {
            screen.showBattleIntro();
            scene.advance(0.3);
            EXPECT_TRUE(screen.avatarsPanel()->visible());
        }
    }
}

TEST(BattleScreenReplay, ADuelOfTheOpponentsTurnPlaysItsStepsAndEndsAfterFifteenSeconds) {
    // 0 stands for a duel in which no unit falls, and the defender then shows its shield. With 16
    // a unit dies instead.
    for (std::int64_t destroyed : {std::int64_t{0}, std::int64_t{16}}) {
        SCOPED_TRACE(destroyed);
        BattleScene scene;
        BattleScreen& screen = scene.open();
        scene.drawArmies();
        // This second passes before the replay starts. The times noted below count from
        // showQuestionSummary, not from the opening of the scene.
        scene.advance(1);
        screen.showQuestionSummary(scene.summary(1, 5, 2, destroyed));
        UnitGraphics& attacker = scene.view(1, 5);
        UnitGraphics& defender = scene.view(0, 2);
        scene.advance(0.5);
        EXPECT_TRUE(attacker.selectPad()->visible());
        EXPECT_TRUE(screen.skipButton()->visible() && screen.skipButton()->touchable());
        scene.advance(1.2); // 1.7 s
        EXPECT_TRUE(defender.targetStar()->visible());
        scene.advance(1.5); // 3.2 s
        EXPECT_TRUE(screen.questionDisplay->visible());
        scene.advance(1.5); // 4.7 s
        // The attacker's pad is already gone while the question is still up: the question stays
        // until some time between 4.7 s and 11.7 s, and the skip test puts its end at 11 s.
        EXPECT_FALSE(attacker.selectPad()->visible());
        scene.advance(7); // 11.7 s
        EXPECT_FALSE(screen.questionDisplay->visible());
        scene.advance(2.5); // 14.2 s
        if (destroyed == 0) {
            EXPECT_TRUE(defender.shieldImg()->visible());
        } else {
            // Server unit 16 is local unit 4.
            EXPECT_TRUE(scene.view(0, 4).isDying());
            // The defender is unit 2 but the fallen unit is 4, so the fate must follow the
            // summary's destroyed unit and not the defender.
            EXPECT_FALSE(defender.shieldImg()->visible());
        }
        // At 14.2 s the fate is already on screen, but completion waits for the 15 s mark, so
        // listeners don't move on before the outcome has been seen.
        EXPECT_EQ(scene.count(MainGameEvent::QUESTION_SUMMARY_COMPLETE), 0u);
        scene.advance(0.9); // 15.1 s
        EXPECT_EQ(scene.count(MainGameEvent::QUESTION_SUMMARY_COMPLETE), 1u);
        EXPECT_FALSE(screen.summaryPosition().has_value());
        EXPECT_FALSE(screen.skipButton()->touchable());
        // The extra seconds show that completion is announced once and not repeated.
        scene.advance(5);
        EXPECT_EQ(scene.count(MainGameEvent::QUESTION_SUMMARY_COMPLETE), 1u);
    }
}

TEST(BattleScreenReplay, SkipsJumpToTheQuestionToItsEndAndToTheUnitsFate) {
    struct Case {
        const char* name;
        double skipAt;
        std::vector<double> positions; // after each further skip, at once
    };
    // The marks are 3, 11 and 14 s, and a skip goes to the next one after the current position.
    // From 3.5 s that is 11, then 14. A skip at 14 stays at 14, so skipping can't cut off the
    // unit's fate.
    const Case cases[] = {
        {"from 2 s", 2, {3, 11, 14, 14}},
        {"from 12 s", 12, {14, 14}},
        {"from 3.5 s", 3.5, {11, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleScene scene;
        BattleScreen& screen = scene.open();
        scene.drawArmies();
        screen.showQuestionSummary(scene.summary(1, 4, 6, 16));
        scene.advance(c.skipAt);
        for (double expected : c.positions) {
            screen.onSkipReq();
            // The position is empty when no duel plays, so it must be checked before it is read.
            // The assertion ends the test instead of reading an empty optional.
            ASSERT_TRUE(screen.summaryPosition().has_value());
            EXPECT_NEAR(*screen.summaryPosition(), expected, 1e-6);
        }
        // Every step up to the mark ran at once: the star, the question, the fate.
        EXPECT_TRUE(scene.view(0, 6).targetStar()->visible() || c.skipAt > 3);
        // No time passes after the last skip, so the death step must have been run by onSkipReq
        // itself.
        EXPECT_TRUE(scene.view(0, 4).isDying());
        // Playback goes on from the mark at normal speed: 14 + 0.9 = 14.9 s is still short of the
        // end, and 0.15 s more gives 15.05 s.
        scene.advance(0.9);
        EXPECT_EQ(scene.count(MainGameEvent::QUESTION_SUMMARY_COMPLETE), 0u);
        scene.advance(0.15);
        EXPECT_EQ(scene.count(MainGameEvent::QUESTION_SUMMARY_COMPLETE), 1u);
    }
}

TEST(BattleScreenReplay, ATouchAnywhereSkipsOnceAndOnlyWhileADuelPlays) {
    BattleScene scene;
    BattleScreen& screen = scene.open();
    scene.drawArmies();
    const engine::Point ground{240, 300};
    // This touch comes before any duel and must leave nothing behind. The one made during the duel
    // then lands on the 3 s mark, as a single skip does.
    scene.touch(engine::TouchPhase::Began, ground);
    scene.touch(engine::TouchPhase::Ended, ground);
    screen.showQuestionSummary(scene.summary(1, 4, 5));
    scene.advance(1);
    scene.touch(engine::TouchPhase::Began, ground);
    scene.touch(engine::TouchPhase::Ended, ground);
    EXPECT_NEAR(*screen.summaryPosition(), 3, 1e-6);
    // The skip button's tap is one request, not two.
    scene.advance(0.5);
    // The bounds are taken in stage coordinates, the same space the touches are given in.
    const engine::Rectangle button = screen.skipButton()->getBounds(scene.ui.stage.get());
    scene.touch(engine::TouchPhase::Began, button.center());
    scene.touch(engine::TouchPhase::Ended, button.center());
    // The tap is made at 3.5 s. Counted once it leads to 11; counted by both the button and the
    // screen it would end at 14.
    EXPECT_NEAR(*screen.summaryPosition(), 11, 1e-6);
}

TEST(BattleScreenReplay, OpponentBoostersApplyThreeSecondsAfterTheirEffect) {
    BattleScene scene;
    BattleScreen& screen = scene.open();
    // The tower must be down before the replay, otherwise its return could not be told from its
    // never having fallen.
    scene.unit(1, 2)->setAlive(false);
    scene.drawArmies();
    scene.advance(1);
    screen.showBoosterReplay(game::BoosterInfo(game::C_Booster::RESTORE_TOWER, 2));
    scene.advance(0.5);
    EXPECT_TRUE(screen.restoreEffectImg()->visible());
    EXPECT_TRUE(screen.boosterEffectCirc()->visible());
    EXPECT_FALSE(screen.destroyEffectImg()->visible());
    scene.advance(1.2);
    EXPECT_FALSE(screen.restoreEffectImg()->visible());
    // At 1.7 s the effect picture is gone, yet the model is still unchanged; the unit returns at 3
    // s.
    EXPECT_FALSE(scene.unit(1, 2)->alive());
    scene.advance(1.4); // 3.1 s
    EXPECT_TRUE(scene.unit(1, 2)->alive());
    EXPECT_EQ(scene.count(MainGameEvent::BOOSTER_REPLAY_COMPLETE), 1u);

    screen.showBoosterReplay(game::BoosterInfo(game::C_Booster::DESTROY_TOWER, 3));
    // The opponent's restore booster worked on slot 1, its own army, while the destroy booster
    // hits slot 0, the local one.
    scene.advance(0.5);
    EXPECT_TRUE(screen.destroyEffectImg()->visible());
    EXPECT_NE(screen.destroyEffectImg()->tint(), 0xFFFFFFu);
    scene.advance(2.6);
    EXPECT_TRUE(scene.view(0, 3).isDying());
    EXPECT_EQ(scene.count(MainGameEvent::BOOSTER_REPLAY_COMPLETE), 2u);

    // Any other booster shows nothing and never completes.
    screen.showBoosterReplay(game::BoosterInfo(game::C_Booster::RECRUIT_ARMY, 0));
    scene.advance(0.5);
    EXPECT_FALSE(screen.restoreEffectImg()->visible() || screen.destroyEffectImg()->visible());
    scene.advance(5);
    // The count stays at the 2 reached by the restore and destroy replays above. Code that waits
    // for completion must not start a replay with another booster type.
    EXPECT_EQ(scene.count(MainGameEvent::BOOSTER_REPLAY_COMPLETE), 2u);
}

TEST(BattleScreenReplay, DestroyingTheScreenCancelsItsReplaysAndWaits) {
    BattleScene scene;
    BattleScreen& screen = scene.open();
    scene.drawArmies();
    screen.showQuestionSummary(scene.summary(1, 4, 5));
    screen.showBoosterReplay(game::BoosterInfo(game::C_Booster::DESTROY_TOWER, 1));
    screen.startRestoreTargetSelection();
    screen.showTutorialArrows(game::TutorialEvent::FIRST_QUESTION);
    // A short advance lets the replays, the target selection and the arrows get under way before
    // the screen goes.
    scene.advance(0.1);
    screen.destroy();
    // Twenty seconds outlast both the 15 s duel and the 3 s booster delay, so a surviving timer
    // would send an event or kill tower 1 in this time.
    scene.advance(20);
    EXPECT_TRUE(scene.heard.empty());
    EXPECT_TRUE(scene.unit(0, 1)->alive());
    // Destroying the screen a second time has to be harmless.
    screen.destroy();
}

TEST(BattleScreenTutorial, ArrowsPointAtTheUnitsOfTheMessageOneAfterAnother) {
    struct Case {
        int id;
        std::vector<std::pair<int, int>> units; // slot, unit id, in pointing order
    };
    // The question messages name fixed soldiers, so the fallen soldier 6 still gets an arrow. The
    // selections follow the units' state: attackers are those with canAttack set, restore targets
    // the fallen 3 and 6, and the opponent's fallen tower 3 is left out for defenders and destroy
    // targets.
    const Case cases[] = {
        {game::TutorialEvent::FIRST_QUESTION, {{0, 4}, {0, 5}, {0, 6}}},
        {game::TutorialEvent::SECOND_QUESTION, {{0, 4}}},
        {game::TutorialEvent::FIRST_ATTACK_QUESTION, {}},
        {game::TutorialEvent::ATTACKER_SELECTION, {{0, 0}, {0, 5}}},
        {game::TutorialEvent::DEFENDER_SELECTION, {{1, 2}, {1, 1}, {1, 4}, {1, 5}, {1, 6}}},
        {game::TutorialEvent::RESTORE_SELECTION, {{0, 3}, {0, 6}}},
        {game::TutorialEvent::DESTROY_SELECTION, {{1, 2}, {1, 1}, {1, 4}, {1, 5}, {1, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BattleScene scene;
        BattleScreen& screen = scene.open();
        // Two own attackers (the king and soldier 5), two own fallen units, an opponent tower down.
        for (int id = 0; id < 7; ++id) scene.unit(0, id)->canAttack = id == 0 || id == 5;
        scene.unit(0, 3)->setAlive(false);
        scene.unit(0, 6)->setAlive(false);
        scene.unit(1, 3)->setAlive(false);
        scene.drawArmies();
        screen.showTutorialArrows(c.id);
        // Both armies are searched, so an arrow over the wrong side would be seen by the final
        // check that no arrow is left.
        auto pointing = [&] {
            std::vector<std::pair<int, int>> out;
            for (int slot = 0; slot < 2; ++slot)
                for (const auto& v : screen.unitGraphics(slot))
                    if (v->arrowImg()->visible()) out.push_back({slot, v->unitModel()->unitId});
            return out;
        };
        for (size_t i = 0; i < c.units.size(); ++i) {
            // The first 0.05 s puts each check just after an arrow's start: the third one is
            // looked for at two gaps plus 0.05 s.
            scene.advance(i == 0 ? 0.05 : BattleScreen::TUTORIAL_ARROW_GAP);
            const auto now = pointing();
            // The unit must be among those pointed at, not the sole one, because an earlier arrow
            // may still be fading.
            EXPECT_NE(std::find(now.begin(), now.end(), c.units[i]), now.end()) << i;
            EXPECT_EQ(scene.view(c.units[i].first, c.units[i].second).arrowImg()->texture(),
                      scene.ui.store->getTexture("tutorialArrow"));
        }
        scene.advance(2);
        EXPECT_TRUE(pointing().empty());
    }
}

TEST(BattleScreenArmies, TheQuestionRoundsPanelsStandInTheirLayersAndGoWithTheScreen) {
    // The money panel's mediator is registered before the screen opens, because it is what fills
    // the panel with its gold counter.
    BattleScene scene(false, [](engine::Container& c) {
        c.make<game::UserModel>();
        c.make<game::MoneyPanelMediator>();
    });
    BattleScreen& screen = scene.open();
    const engine::DisplayObject* layers[] = {
        screen.unitsContainer().get(), screen.ratingButtons().get(),     screen.timerPanel.get(),
        screen.avatarsPanel().get(),   screen.questionDisplay.get(),     screen.moneyPanel.get(),
        screen.boosterPanel.get(),     screen.boosterEffectCirc().get(), screen.attackCurveContainer().get(),
        screen.skipButton().get()};
    int previous = -1;
    for (const engine::DisplayObject* layer : layers) {
        const int index = screen.childIndex(layer);
        // Indexes must grow but needn't be adjacent, so other children may stand between these
        // layers.
        EXPECT_GT(index, previous);
        previous = index;
    }
    // The gold counter is built by its mediator, the others by the screen.
    EXPECT_NE(screen.moneyPanel->goldTF(), nullptr);
    EXPECT_EQ(screen.boosterPanel->boosterButtons().size(), game::C_Booster::TYPES.size());
    EXPECT_NE(screen.timerPanel->fill(), nullptr);
    EXPECT_FALSE(screen.timerPanel->visible());

    // These copies of the handles let the panels be questioned after the screen has been
    // destroyed.
    auto timer = screen.timerPanel;
    auto boosters = screen.boosterPanel;
    auto money = screen.moneyPanel;
    screen.destroy();
    EXPECT_TRUE(timer->isDestroyed());
    EXPECT_TRUE(boosters->isDestroyed());
    EXPECT_TRUE(money->isDestroyed());
    EXPECT_TRUE(scene.reports.empty());
}

TEST(BattleScreenButtons, TheQuitButtonAsksToQuit) {
    BattleScene scene;
    BattleScreen& screen = scene.open();
    (void)screen;
    scene.touch(engine::TouchPhase::Began, {40, 15});
    scene.touch(engine::TouchPhase::Ended, {40, 15});
    EXPECT_EQ(scene.count(MainGameEvent::QUIT_BATTLE_REQUEST), 1u);
}

TEST(BattleScreenMediator, TheAttachedScreenIsBuiltWithBothPlayersAndItsUnitsUntouchable) {
    for (bool firstQuestion : {false, true}) {
        SCOPED_TRACE(firstQuestion);
        BattleScene scene(false, [](engine::Container& c) {
            c.make<game::BattleModel>();
            c.make<game::BattleScreenMediator>();
        });
        // The model is filled before the screen is attached, since the screen is built with its
        // players during addChild.
        auto& model = scene.ui.container->get<game::BattleModel>();
        model.localPlayer = scene.players[0];
        model.opponent = scene.players[1];
        model.firstBattleQuestion = firstQuestion;
        size_t built = 0;
        auto listening = scene.ui.dispatcher().addEventListener(MainGameEvent::NAVIGATION_COMPLETE,
                                                                [&](engine::Event&) { ++built; });
        scene.ui.subLayer->addChild(scene.screen);
        // No time is advanced after attaching, so the event must be sent synchronously, and once.
        EXPECT_EQ(built, 1u);
        EXPECT_EQ(scene.screen->avatarsPanel()->seats().size(), 2u);
        EXPECT_FALSE(scene.screen->unitsContainer()->touchable());
        scene.advance(0.5);
        // The intro of a new battle shows the panel; a continued battle shows it at once.
        EXPECT_EQ(scene.screen->avatarsPanel()->visible(), !firstQuestion);
        scene.screen->removeFromParent();
        // Taking the screen off its parent is enough to destroy it; destroy is not called here.
        EXPECT_TRUE(scene.screen->isDestroyed());
    }
}
