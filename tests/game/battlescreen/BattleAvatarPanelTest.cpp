// The two players' strip: profile cards toggled by taps, and the intro.
#include "game/views/battlecomponents/BattleAvatarPanel.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/components/ProfileCard.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"

#include <gtest/gtest.h>

using battlescreen_test::BattleScene;
using game::BattleAvatarPanel;

namespace {

// A battle scene with the strip already created for two players and shown. The short advance lets
// the panel run for 0.2 s before a test looks at it.
struct PanelScene : BattleScene {
    std::shared_ptr<BattleAvatarPanel> panel = std::make_shared<BattleAvatarPanel>();

    PanelScene() {
        ui.subLayer->addChild(panel);
        panel->create({players[0], players[1]});
        panel->show();
        advance(0.2);
    }
    // This runs before the base scene is torn down, so the panel is destroyed while its stage
    // still exists. Tests that destroy the panel themselves cause a repeated call, which destroy()
    // has to accept.
    ~PanelScene() { panel->destroy(); }

    void tapAvatar(size_t i) {
        // Measured in stage coordinates at the moment of the tap, so it follows the avatar
        // wherever it is.
        const engine::Point at = panel->seats()[i].avatar->getBounds(ui.stage.get()).center();
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
    }
    // A card still fading in is visible but does not count as shown. For a closed card the tests
    // check visible() directly.
    bool cardShown(size_t i) const {
        const auto& card = panel->seats()[i].card;
        return card->visible() && card->alpha() > 0.99;
    }
};

} // namespace

TEST(BattleAvatarPanel, TheAvatarsSitInTheStripWithTheirCardsUnderThem) {
    PanelScene scene;
    const auto& layout = scene.ui.layout();
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& seat = scene.panel->seats()[i];
        const engine::Rectangle box = seat.avatar->getBounds(scene.ui.stage.get());
        // The rectangles are in relative layout units, so both edges go through relX or relY
        // before they are compared with stage bounds. The 1e-6 allows for rounding.
        const engine::Rectangle& r = BattleAvatarPanel::PLAYER_RECTS[i];
        EXPECT_GE(box.x, layout.relX(r.x) - 1e-6);
        EXPECT_LE(box.right(), layout.relX(r.x + r.width) + 1e-6);
        EXPECT_GE(box.y, layout.relY(r.y) - 1e-6);
        EXPECT_LE(box.bottom(), layout.relY(r.y + r.height) + 1e-6);
        const engine::Rectangle card = seat.card->getBounds(scene.ui.stage.get());
        // The card lines up with the avatar's right edge and starts where the avatar ends.
        EXPECT_NEAR(card.right(), box.right(), 1e-6);
        EXPECT_NEAR(card.y, box.bottom(), 1e-6);
        EXPECT_FALSE(seat.card->visible());
        EXPECT_EQ(seat.card->mode(), game::ProfileCard::BATTLE);
    }
    EXPECT_EQ(scene.panel->vsTF()->text(), "VS");
}

TEST(BattleAvatarPanel, ATapOnAnAvatarTogglesItsCardAndATapElsewhereClosesIt) {
    PanelScene scene;
    scene.tapAvatar(0);
    scene.advance(BattleAvatarPanel::CARD_FADE);
    EXPECT_TRUE(scene.cardShown(0));
    EXPECT_FALSE(scene.cardShown(1));
    // One tap has to do two things: close the first card and open the second, both within a single
    // fade.
    scene.tapAvatar(1);
    scene.advance(BattleAvatarPanel::CARD_FADE);
    EXPECT_FALSE(scene.panel->seats()[0].card->visible());
    EXPECT_TRUE(scene.cardShown(1));
    // If this tap counted both as a tap elsewhere and as a toggle, the card would close and open
    // again at once.
    scene.tapAvatar(1);
    scene.advance(BattleAvatarPanel::CARD_FADE);
    EXPECT_FALSE(scene.panel->seats()[1].card->visible());
    // Open, then a tap on the card itself or anywhere else closes it.
    for (bool onCard : {true, false}) {
        scene.tapAvatar(0);
        scene.advance(BattleAvatarPanel::CARD_FADE);
        ASSERT_TRUE(scene.cardShown(0));
        // The card's centre is read after the fade, when the card is fully open. The other case
        // uses a fixed stage point away from it.
        const engine::Point at = onCard
                                     ? scene.panel->seats()[0].card->getBounds(scene.ui.stage.get()).center()
                                     : engine::Point{100, 250};
        scene.touch(engine::TouchPhase::Began, at);
        scene.touch(engine::TouchPhase::Ended, at);
        scene.advance(BattleAvatarPanel::CARD_FADE);
        EXPECT_FALSE(scene.panel->seats()[0].card->visible());
    }
}

TEST(BattleAvatarPanel, TheIntroBringsThePlayersLargeToTheMiddleAndFliesThemToTheStrip) {
    PanelScene scene;
    const auto& layout = scene.ui.layout();
    const auto& local = scene.panel->seats()[0].avatar;
    const auto& opponent = scene.panel->seats()[1].avatar;
    // Scale and place are copied before the intro, because showIntro changes this same avatar;
    // they are what it must return to.
    const double localScale = local->scaleX();
    const engine::Point localPlace{local->x(), local->y()};
    // The checks below compare with this count, so sounds played earlier do not matter.
    const size_t soundsBefore = scene.ui.sounds.count("capitalDistrib");
    scene.panel->showIntro();
    // From the first frame: invisible, twice the size, left of the middle.
    EXPECT_FALSE(local->visible());
    EXPECT_NEAR(local->scaleX(), 2 * localScale, 1e-9);
    // x plus width is the right edge, so the avatar ends at 35 on the relative scale. The opponent
    // is also checked by its right edge, at 65.
    EXPECT_NEAR(local->x() + local->width(), layout.relX(35), 1e-6);
    EXPECT_NEAR(local->y(), layout.relY(40), 1e-6);
    EXPECT_NEAR(opponent->x() + opponent->width(), layout.relX(65), 1e-6);
    // The advances add up, and the times noted beside them count from showIntro. The local player
    // appears first, and the opponent is still hidden at 0.55 s.
    scene.advance(0.55);
    EXPECT_TRUE(local->visible());
    EXPECT_FALSE(opponent->visible());
    scene.advance(1.0); // 1.55 s
    EXPECT_TRUE(scene.panel->vsTF()->visible());
    EXPECT_TRUE(opponent->visible());
    scene.advance(2.0); // 3.55 s
    EXPECT_EQ(scene.ui.sounds.count("capitalDistrib"), soundsBefore + 1);
    // Below double size but not yet checked for the final scale: the avatar is on its way to the
    // strip.
    EXPECT_LT(local->scaleX(), 2 * localScale);
    EXPECT_FALSE(scene.panel->vsShadow()->visible());
    scene.advance(1.0); // 4.55 s
    EXPECT_EQ(scene.ui.sounds.count("capitalDistrib"), soundsBefore + 2);
    // By 4.55 s the local avatar is back exactly where it was before the intro.
    EXPECT_NEAR(local->x(), localPlace.x, 1e-6);
    EXPECT_NEAR(local->scaleX(), localScale, 1e-9);
    scene.advance(1.5); // 6.05 s
    EXPECT_TRUE(scene.panel->vsShadow()->visible());
    // The opponent arrives later and is compared with the resting scale and place stored in its
    // seat.
    EXPECT_NEAR(opponent->scaleX(), scene.panel->seats()[1].scale, 1e-9);
    EXPECT_NEAR(opponent->x(), scene.panel->seats()[1].place.x, 1e-6);
}

TEST(BattleAvatarPanel, DestroyingItMidIntroStopsEverything) {
    PanelScene scene;
    scene.panel->showIntro();
    scene.advance(1);
    // Counts effects of all names, so any sound from a step left running would show. 1 s and then
    // 6 s go past the 6.05 s followed in the intro test.
    const size_t sounds = scene.ui.sounds.effects.size();
    scene.panel->destroy();
    scene.advance(6);
    EXPECT_EQ(scene.ui.sounds.effects.size(), sounds);
    // A second call must do no harm, and the scene's destructor then makes a third.
    scene.panel->destroy();
}
