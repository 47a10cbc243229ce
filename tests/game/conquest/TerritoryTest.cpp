/*
 * Drives the territory view, its attack arrow and the defence shield on a test scene whose clock
 * moves only when a test advances it. A test attaches a view, calls create(), asks for a change
 * and then steps the time to points before, inside and after the expected animation, so the
 * advance amounts are part of what is checked. Results are read from the display objects
 * themselves: visibility, alpha, tint, scale, position and text. The scene also gathers the sounds
 * played and the problems reported, which tests clear or inspect between steps.
 */
#include "game/views/components/Territory.hpp"

#include "ConquestScene.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/TextField.hpp"
#include "game/views/components/AnimatedArrow.hpp"
#include "game/views/components/ConqDefenseShield.hpp"

#include <gtest/gtest.h>

using conquesttest::ConquestScene;
using game::AnimatedArrow;
using game::Territory;

namespace {

class TerritoryTest : public ::testing::Test {
public:
    // The members are built before this body runs, so the scene exists here and has its blocks
    // before a test creates a territory.
    TerritoryTest() { conquesttest::TerritoryBlocks().install(scene); }

    // Index 4 gives the image named "territory5": indices count from 0, the names from 1. The
    // territory is attached before create() runs.
    std::shared_ptr<Territory> territory(bool castle, int index = 4) {
        auto t = scene.attach(
            std::make_shared<Territory>(index, game::ConquestMap::TERRITORY_CENTERS[index], castle));
        t->create();
        return t;
    }
    // The castle image shown, -1 for none.
    static int shownCastle(const Territory& t) {
        // Level 0 is an image of its own, so 0 means the lowest castle is drawn and only -1 means
        // that none is.
        int shown = -1;
        for (int level = 0; level <= 3; ++level)
            if (t.castles()[level]->visible() && t.castles()[level]->alpha() > 0) {
                // EXPECT does not stop the loop, so with two images showing the test fails and the
                // higher level is returned.
                EXPECT_EQ(shown, -1) << "two castles at once";
                shown = level;
            }
        return shown;
    }
    // Either the visible flag or a zero alpha is enough to hide an object; its parents are not
    // looked at.
    static bool seen(const engine::DisplayObject& o) { return o.visible() && o.alpha() > 0; }

    ConquestScene scene;
    // These references reach into scene.players, so scene has to be declared above them. Red goes
    // with kColors[0] and green with kColors[1].
    const std::shared_ptr<game::Player>& red = scene.players[0];
    const std::shared_ptr<game::Player>& green = scene.players[1];
};

TEST_F(TerritoryTest, ANewTerritoryIsFreeAndUnmarked) {
    auto t = territory(true);
    EXPECT_FALSE(seen(*t->image()));
    EXPECT_TRUE(scene.shows(*t->image(), "territory5"));
    EXPECT_EQ(t->numberTF()->text(), "");
    EXPECT_EQ(shownCastle(*t), -1);
    EXPECT_FALSE(seen(*t->flag()));
    for (auto& icon : t->targets()) EXPECT_FALSE(seen(*icon));
    EXPECT_FALSE(seen(*t->shield()));
    EXPECT_FALSE(seen(*t->pegasus()));
    // The stacking the views rely on: tint at the bottom, target icons on top.
    EXPECT_EQ(t->childIndex(t->image().get()), 0);
    // The last child is drawn on top, so with n children the third target icon must have index n -
    // 1.
    EXPECT_EQ(t->childIndex(t->targets()[2].get()), int(t->numChildren()) - 1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(scene.reports.empty()) << scene.reports.front();
}

TEST_F(TerritoryTest, TheValueIsWrittenFirstAndCountedLater) {
    auto t = territory(false);
    t->setValue(0); // the starting value: nothing new
    EXPECT_EQ(t->numberTF()->text(), "");
    t->setValue(40);
    EXPECT_EQ(t->numberTF()->text(), "40");
    // The scale is read here and used as the reference, so the test does not depend on the field
    // starting at 1.
    const double base = t->numberTF()->scaleX();
    // From a written value the number counts up: one second in it stands strictly between 40 and
    // 100, and after 2.1 seconds both text and scale have settled.
    t->setValue(100);
    scene.advance(1);
    int midway = std::stoi(t->numberTF()->text());
    EXPECT_GT(midway, 40);
    EXPECT_LT(midway, 100);
    EXPECT_NEAR(t->numberTF()->scaleX(), 1.4 * base, 1e-9); // the pulse's peak
    scene.advance(1.1);
    EXPECT_EQ(t->numberTF()->text(), "100");
    EXPECT_NEAR(t->numberTF()->scaleX(), base, 1e-9);
}

TEST_F(TerritoryTest, CastleLevelsTable) {
    struct Case {
        const char* name;
        int from;
        int to;
        int shown;      // the castle image at the end
        bool explosion; // an explosion and "towerDestroy"
    };
    // Targets are clamped to 0..3, so 5 is stored as 3 and -1 as 0. An explosion belongs only to a
    // real drop: 3 to 2 has one, while 1 to 3 and 2 to 2 have none.
    const Case cases[] = {
        {"the capital introduction", 3, 3, 3, false}, {"above 3 counts as 3", 1, 5, 3, false},
        {"back to full at once", 1, 3, 3, false},     {"a tower falls", 3, 2, 2, true},
        {"the last tower falls", 1, 0, 0, true},      {"below 0 counts as 0", 2, -1, 0, true},
        {"the same level below 3", 2, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = territory(true);
        t->setCastleLevel(c.from);
        // The flag check at the end needs an owner, because a castle above level 0 is expected to
        // fly one.
        t->setOwner(red);
        // Lets the first level and the owner change finish, and the sounds are then cleared, so
        // what follows comes from the second level alone.
        scene.advance(3);
        scene.ui.sounds.effects.clear();
        t->setCastleLevel(c.to);
        EXPECT_EQ(t->castleLevel(), c.shown); // stored at once
        // The explosion starts between 0.45 and 0.55 seconds after the call; the two checks
        // bracket that moment, and the sound has to come with it.
        scene.advance(0.45);
        EXPECT_FALSE(seen(*t->explosions()[0]));
        scene.advance(0.1);
        EXPECT_EQ(seen(*t->explosions()[0]), c.explosion);
        EXPECT_EQ(scene.ui.sounds.count("towerDestroy"), c.explosion ? 1u : 0u);
        scene.advance(2);
        EXPECT_EQ(shownCastle(*t), c.shown);
        EXPECT_EQ(seen(*t->flag()), c.shown > 0);
        for (auto& e : t->explosions()) EXPECT_FALSE(seen(*e));
        // The explosion leaves no lasting change of scale: castle 0 ends at 0.9 in every row, with
        // or without a drop.
        EXPECT_NEAR(t->castles()[0]->scaleX(), 0.9, 1e-9);
    }
}

TEST_F(TerritoryTest, ACastleThatFellKeepsItsFlagDownAndAPlainTerritoryHasNone) {
    auto capital = territory(true);
    capital->setCastleLevel(3);
    capital->setOwner(red);
    scene.advance(1);
    capital->setCastleLevel(0);
    scene.advance(2);
    // A new owner would normally raise a flag; with the castle at level 0 it must stay down.
    capital->setOwner(green);
    scene.advance(1);
    EXPECT_FALSE(seen(*capital->flag()));

    auto plain = territory(false, 6);
    // Without a castle the level is ignored and stays 0, and flag() is null rather than a hidden
    // object, so callers have to test the pointer.
    plain->setCastleLevel(3);
    EXPECT_EQ(plain->castleLevel(), 0);
    EXPECT_EQ(plain->flag(), nullptr);
}

TEST_F(TerritoryTest, OwnersTintTheTerritoryAndNoOwnerFreesIt) {
    auto t = territory(false);
    t->setOwner(red);
    scene.advance(1);
    EXPECT_EQ(t->image()->tint(), conquesttest::kColors[0]);
    EXPECT_DOUBLE_EQ(t->image()->alpha(), 1);

    t->setOwner(red, true); // the same owner: nothing, not even a blink
    scene.advance(0.4);
    EXPECT_EQ(t->image()->tint(), conquesttest::kColors[0]);

    // A capital fell: the new colour blinks with the old one for 2 s and stays.
    t->setOwner(green, true);
    scene.advance(0.4);
    EXPECT_EQ(t->image()->tint(), conquesttest::kColors[1]);
    scene.advance(0.4);
    EXPECT_EQ(t->image()->tint(), conquesttest::kColors[0]);
    // The steps add up to 2 seconds: new colour at 0.4, old at 0.8, new again at 2.0, where it
    // stays.
    scene.advance(1.2);
    EXPECT_EQ(t->image()->tint(), conquesttest::kColors[1]);
    EXPECT_EQ(t->owner(), green);

    t->setOwner(nullptr);
    scene.advance(1);
    EXPECT_EQ(t->owner(), nullptr);
    EXPECT_FALSE(seen(*t->image()));
}

TEST_F(TerritoryTest, SelectionMarksComeAndGo) {
    auto t = territory(false);
    t->setOwner(green);
    scene.advance(1);

    // Only the tint changes to the pale colour; the owner stays green, and stopBlink with that
    // owner brings the full colour back.
    t->showNonSelectableStatus(conquesttest::kPale[1]);
    scene.advance(0.2);
    EXPECT_EQ(t->image()->tint(), conquesttest::kPale[1]);
    t->stopBlink(green);
    scene.advance(0.2);
    EXPECT_EQ(t->image()->tint(), conquesttest::kColors[1]);

    auto free = territory(false, 7);
    // A free territory normally has its image hidden, so the grey must first make it visible, and
    // stopBlink(nullptr) must hide it again rather than just recolour it.
    free->showNonSelectableStatus(Territory::UNOWNED_INACTIVE_COLOR);
    scene.advance(0.2);
    EXPECT_TRUE(seen(*free->image()));
    free->stopBlink(nullptr); // undoes the grey
    scene.advance(0.2);
    EXPECT_FALSE(seen(*free->image()));

    t->showTarget(2);
    scene.advance(0.5);
    EXPECT_TRUE(seen(*t->targets()[2]));
    EXPECT_NEAR(t->targets()[2]->scaleX(), 1.2, 1e-9);
    scene.advance(0.5);
    EXPECT_NEAR(t->targets()[2]->scaleX(), 1, 1e-9); // pulsing
    // Stops between the peak and the rest of a pulse, so hiding is also tried on an icon that is
    // still moving.
    scene.advance(0.25);
    t->hideTargets();
    scene.advance(0.2);
    for (auto& icon : t->targets()) EXPECT_FALSE(seen(*icon));

    const double base = t->shield()->scaleX();
    t->showShield(true);
    scene.advance(0.5);
    EXPECT_NEAR(t->shield()->scaleX(), 1.2 * base, 1e-9);
    // Called while the shield stands at 1.2 times its base, so the steady form has to bring the
    // scale back as well as end the pulse.
    t->showShield(false); // fortified: steady at the base scale
    scene.advance(0.7);
    EXPECT_NEAR(t->shield()->scaleX(), base, 1e-9);
    EXPECT_TRUE(seen(*t->shield()));
    t->hideShield();
    scene.advance(0.3);
    EXPECT_FALSE(seen(*t->shield()));
}

TEST_F(TerritoryTest, TheWingedAnimationRunsOnlyWhileItShows) {
    auto t = territory(false);
    const auto& clip = t->pegasus();
    // With a single frame currentFrame() could never change and the checks below would prove
    // nothing, so the test stops here if the clip is shorter.
    ASSERT_EQ(clip->numFrames(), 2u);
    scene.advance(1);
    EXPECT_EQ(clip->currentFrame(), 0u); // hidden: not turning its frames

    const double top = clip->y();
    t->showPegasus();
    scene.advance(1);
    EXPECT_TRUE(seen(*clip));
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_GT(clip->y(), top); // bobbing down towards 3 map units below the centre
    scene.advance(1);
    // Map units are halved in the view, so 3 units become 1.5: a centre at y = 200 would put the
    // clip at 101.5.
    EXPECT_NEAR(clip->y(), t->centre.y / 2 + 1.5, 1e-6);

    t->hidePegasus();
    scene.advance(0.4);
    EXPECT_FALSE(seen(*clip));
    EXPECT_FALSE(clip->isPlaying());
    const size_t frame = clip->currentFrame();
    scene.advance(1);
    EXPECT_EQ(clip->currentFrame(), frame);
}

TEST_F(TerritoryTest, TheArrowDropsStaysOrFadesAndFliesOffWhenTheAttackFails) {
    auto t = territory(true);
    t->setCastleLevel(3);
    const auto& arrow = t->animatedArrow();
    // The second argument makes the arrow fade after landing; the third selects the raised landing
    // on a castle.
    arrow->playAttack(conquesttest::kColors[2], false, true);
    EXPECT_EQ(arrow->arrow()->tint(), conquesttest::kColors[2]);
    EXPECT_EQ(arrow->overlay()->tint(), 0xFFFFFFu);
    scene.advance(0.75);
    // Negative y is upwards: the arrow and its overlay rest half of CASTLE_LANDING above the
    // centre.
    EXPECT_NEAR(arrow->arrow()->y(), -AnimatedArrow::CASTLE_LANDING / 2, 1e-6);
    EXPECT_NEAR(arrow->overlay()->y(), -AnimatedArrow::CASTLE_LANDING / 2, 1e-6);
    scene.advance(1.1); // rings done
    EXPECT_TRUE(seen(*arrow->arrow()));
    for (auto& ring : arrow->rings()) EXPECT_FALSE(seen(*ring));

    // A failed attack on a capital flies off from the centre height, not the raised landing.
    arrow->playFailedAttack();
    // Read without advancing the clock, so the jump from the raised landing to 0 happens in the
    // call itself. The flight then ends one arrow height higher: a height of 40 gives -40.
    EXPECT_DOUBLE_EQ(arrow->arrow()->y(), 0);
    scene.advance(0.6);
    EXPECT_FALSE(seen(*arrow->arrow()));
    EXPECT_NEAR(arrow->arrow()->y(), -arrow->arrow()->height(), 1e-6);
    arrow->hideAfterSuccess(); // already gone: nothing
    scene.advance(0.7);
    EXPECT_FALSE(seen(*arrow->arrow()));

    arrow->playAttack(conquesttest::kColors[0], true, false);
    scene.advance(1.35);
    EXPECT_TRUE(seen(*arrow->arrow()));
    scene.advance(0.1);
    EXPECT_FALSE(seen(*arrow->arrow())); // with fading: gone at 1.4 s
}

TEST_F(TerritoryTest, TheDefenceShieldRisesSoundsAndGoes) {
    auto shield = scene.attach(std::make_shared<game::ConqDefenseShield>());
    shield->create();
    // Both rounds use the same shield, so the second also shows that a finished animation can be
    // played again.
    for (bool points : {false, true}) {
        SCOPED_TRACE(points ? "with points" : "without points");
        scene.ui.sounds.effects.clear();
        shield->playDefenseAnim(conquesttest::kColors[1], points);
        EXPECT_EQ(shield->colorLayer()->tint(), conquesttest::kColors[1]);
        // By 0.55 seconds the colour layer has reached its place at y = 0; the sound follows
        // before 0.65.
        scene.advance(0.55);
        EXPECT_EQ(scene.ui.sounds.count("conqDefense"), 0u);
        EXPECT_NEAR(shield->colorLayer()->y(), 0, 1e-9);
        EXPECT_TRUE(seen(*shield->colorLayer()));
        EXPECT_TRUE(seen(*shield->background()));
        scene.advance(0.1);
        EXPECT_EQ(scene.ui.sounds.count("conqDefense"), 1u);
        scene.advance(1.0); // 1.65
        // The label appears only when points were given, and it outlasts the other parts, which
        // are gone at 2.05 seconds.
        EXPECT_EQ(seen(*shield->label()), points);
        scene.advance(0.4); // 2.05
        EXPECT_FALSE(seen(*shield->background()));
        EXPECT_FALSE(seen(*shield->colorLayer()));
        EXPECT_FALSE(seen(*shield->arrow()));
        scene.advance(0.4); // 2.45
        EXPECT_FALSE(seen(*shield->label()));
    }
}

TEST_F(TerritoryTest, DestroyStopsEverythingTheTerritoryScheduled) {
    auto t = territory(true);
    t->setCastleLevel(3);
    // Dropping from 3 to 2 leaves an explosion and its sound about half a second ahead, so
    // something is still pending when destroy() comes.
    t->setCastleLevel(2);
    t->showPegasus();
    t->showTarget(0);
    t->destroy();
    // A second destroy() must do no harm. The 3 seconds after it run well past the time when the
    // sound would have played.
    t->destroy();
    scene.advance(3);
    EXPECT_EQ(scene.ui.sounds.count("towerDestroy"), 0u);
    EXPECT_EQ(t->numChildren(), 0u);
}

} // namespace
