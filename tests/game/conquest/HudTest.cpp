// The conquest screen's heads-up components: turns bar, duel display, player panel.
#include "ConquestScene.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "game/views/components/DuelDisplay.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/components/PlayerPanel.hpp"
#include "game/views/components/ProfileCard.hpp"
#include "game/views/components/TurnsBar.hpp"

#include <gtest/gtest.h>

using conquesttest::ConquestScene;
using game::TurnsBar;

namespace {

// Builds each component directly on the scene, without a mediator, so the tests call its methods
// themselves.
class HudTest : public ::testing::Test {
public:
    // Partly faded objects count as seen, so the tests step the clock past a fade before asking.
    static bool seen(const engine::DisplayObject& o) { return o.visible() && o.alpha() > 0; }
    std::shared_ptr<TurnsBar> bar() {
        auto b = scene.attach(std::make_shared<TurnsBar>(4));
        b->create();
        return b;
    }

    ConquestScene scene;
    // These refer to entries of scene.players and must therefore be declared after `scene`.
    const std::shared_ptr<game::Player>& p0 = scene.players[0];
    const std::shared_ptr<game::Player>& p1 = scene.players[1];
    const std::shared_ptr<game::Player>& p2 = scene.players[2];
};

TEST_F(HudTest, TheTurnsBarFitsItsBoxAndStartsEmpty) {
    auto b = bar();
    ASSERT_EQ(b->groups().size(), 4u);
    for (auto& g : b->groups()) EXPECT_DOUBLE_EQ(g->alpha(), TurnsBar::START_ALPHA);
    // Each place has a coloured flag beside its plain background, and it stays hidden until a
    // player is set.
    for (auto& round : b->flags())
        for (auto& f : round) EXPECT_FALSE(seen(*f.colored));
    // On 480 by 320 the box starts at y = 294.4 and is 22.4 high and at most 196.8 wide, with its
    // centre at x = 204. The height is the limit here, so the width may be smaller but stays
    // centred.
    engine::Rectangle drawn = b->getBounds(nullptr);
    // Fitted into (22, 92, 41, 7) %, keeping its proportions: as high as the box here.
    EXPECT_NEAR(drawn.x + drawn.width / 2, (0.22 + 0.41 / 2) * 480, 1e-6);
    EXPECT_LE(drawn.width, 0.41 * 480 + 1e-6);
    EXPECT_NEAR(drawn.y, 0.92 * 320, 1e-6);
    EXPECT_NEAR(drawn.height, 0.07 * 320, 1e-6);
}

TEST_F(HudTest, TheTurnsOrderColoursItsPlacesAndLeavesTheRest) {
    auto b = bar();
    // Two of the four rounds are given; the third must stay without colour.
    b->setTurnsOrder({{p0, p1, p2}, {p2, p1, p0}});
    scene.advance(0.2);
    EXPECT_EQ(b->flags()[0][1].colored->tint(), p1->color);
    EXPECT_TRUE(seen(*b->flags()[1][0].colored));
    EXPECT_FALSE(seen(*b->flags()[2][0].colored));

    // Place 0 has a player, place 1 is explicitly empty and place 2 lies beyond the list. Only the
    // explicit null clears a flag, and round 1, not mentioned at all, keeps its colours too.
    b->setTurnsOrder({{p0, nullptr}}); // an empty place hides its flag; the others keep theirs
    scene.advance(0.2);
    EXPECT_TRUE(seen(*b->flags()[0][0].colored));
    EXPECT_FALSE(seen(*b->flags()[0][1].colored));
    EXPECT_TRUE(seen(*b->flags()[0][2].colored));
    EXPECT_TRUE(seen(*b->flags()[1][2].colored));

    // Round 0 is dimmed and round 1 gets full alpha; rounds 2 and 3 have no entry.
    b->setActiveTurn({false, true});
    EXPECT_DOUBLE_EQ(b->groups()[0]->alpha(), TurnsBar::INACTIVE_ALPHA);
    EXPECT_DOUBLE_EQ(b->groups()[1]->alpha(), 1);
    EXPECT_DOUBLE_EQ(b->groups()[2]->alpha(), TurnsBar::START_ALPHA) << "beyond the list: kept";
}

TEST_F(HudTest, TheActiveAttackerIsEnlargedInTheActiveRoundOnly) {
    auto b = bar();
    // Holds a player twice in the first round and an empty place in the second, which the cases
    // below need.
    const TurnsBar::AttackOrder order = {{p1, p0, p1}, {p1, nullptr, p2}};
    struct Case {
        const char* name;
        std::vector<bool> active;
        std::shared_ptr<game::Player> player;
        std::vector<std::pair<int, int>> enlarged;
    };
    const Case cases[] = {
        {"twice in the active round", {true, false}, p1, {{0, 0}, {0, 2}}},
        {"an inactive round enlarges nothing", {false, false}, p1, {}},
        {"the second round", {false, true}, p2, {{1, 2}}},
        {"an empty place never", {false, true}, p0, {}},
        {"no active player", {true, true}, nullptr, {}},
    };
    // All cases run on the same bar, so each also checks that the previous enlargement is undone.
    // In the last one the active player is null and so is place 1 of round 1; comparing pointers
    // alone would match them, but nothing may grow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b->setActivePlayer(c.active, order, c.player);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 3; ++k) {
                bool big =
                    std::find(c.enlarged.begin(), c.enlarged.end(), std::pair{r, k}) != c.enlarged.end();
                // The flags already carry the scale that fits the bar into its box, so the
                // enlargement multiplies that scale and does not replace it.
                const double scale = (big ? TurnsBar::ACTIVE_SCALE : 1) * b->baseScale();
                EXPECT_NEAR(b->flags()[r][k].colored->scaleX(), scale, 1e-9) << r << "," << k;
                EXPECT_NEAR(b->flags()[r][k].background->scaleX(), scale, 1e-9) << r << "," << k;
            }
    }
}

TEST_F(HudTest, TheDuelDisplayShowsTwoAvatarsSideBySide) {
    auto duel = scene.attach(std::make_shared<game::DuelDisplay>());
    // An avatar is made for each player here and kept under the player's id; showDuel then picks
    // two of them.
    duel->create({p0, p1, p2});
    EXPECT_FALSE(duel->visible());
    EXPECT_FALSE(duel->touchable());
    EXPECT_EQ(duel->vsTF()->text(), "VS");
    // The second pass shows the same pair while it is already up, and the result must not change.
    // The first id goes to the left of the "VS", the second to the right.
    for (int twice = 0; twice < 2; ++twice) {
        duel->showDuel(p1->id, p2->id);
        scene.advance(0.5);
        EXPECT_DOUBLE_EQ(duel->alpha(), 1);
        EXPECT_TRUE(seen(*duel->avatars().at(p1->id)));
        EXPECT_TRUE(seen(*duel->avatars().at(p2->id)));
        EXPECT_FALSE(seen(*duel->avatars().at(p0->id)));
        EXPECT_LT(duel->avatars().at(p1->id)->x(), duel->vsTF()->x());
        EXPECT_GT(duel->avatars().at(p2->id)->x(), duel->vsTF()->x());
    }
    // The former pair must go even though only one new side is found.
    duel->showDuel(p0->id, 999); // nobody's id: that side stays empty
    scene.advance(0.5);
    EXPECT_TRUE(seen(*duel->avatars().at(p0->id)));
    EXPECT_FALSE(seen(*duel->avatars().at(p1->id)));
    EXPECT_FALSE(seen(*duel->avatars().at(p2->id)));
    duel->hideDuel();
    scene.advance(0.2);
    EXPECT_FALSE(duel->visible());
}

TEST_F(HudTest, AGuestSeesYouUnderTheOwnAvatarASocialPlayerTheOwnName) {
    for (bool social : {false, true}) {
        SCOPED_TRACE(social ? "social" : "guest");
        // Set before the avatars are drawn, as the name is chosen at that time. A social player's
        // avatar takes the first word of the name, the card all of it; other players' names do not
        // depend on the flag.
        scene.ui.gameModel().loggedInFacebook = social;
        p0->name = "Asen Local";
        auto panel = scene.attach(std::make_shared<game::PlayerPanel>());
        panel->drawAvatars({p0, p1, p2});
        const auto& seat = panel->seats()[0];
        EXPECT_EQ(seat.avatar->nameTF()->text(), social ? "Asen" : "You");
        EXPECT_EQ(seat.card->nameTF()->text(), social ? "Asen Local" : "You");
        EXPECT_EQ(panel->seats()[1].avatar->nameTF()->text(), "Boyan");
        panel->destroy();
    }
}

TEST_F(HudTest, AvatarsComeFromTheirCapitalsAndTheActivePlayerGlows) {
    auto panel = scene.attach(std::make_shared<game::PlayerPanel>());
    panel->drawAvatars({p0, p1, p2});
    for (auto& seat : panel->seats()) {
        EXPECT_FALSE(seen(*seat.avatar));
        EXPECT_TRUE(seen(*seat.knight));
        EXPECT_FALSE(seen(*seat.glow));
        EXPECT_FALSE(seen(*seat.card));
    }
    const auto& avatar = panel->seats()[1].avatar;
    // The avatar starts half its width to the right of the given point and its full height below
    // it.
    panel->showInit({300, 100}, p1);
    EXPECT_NEAR(avatar->x(), 300 + avatar->width() / 2, 1e-9);
    EXPECT_NEAR(avatar->y(), 100 + avatar->height(), 1e-9);
    // The sound falls between 0.75 and 0.85 s, and after 1.85 s the avatar stands in its seat,
    // with y at 294.4.
    scene.advance(0.75);
    EXPECT_TRUE(seen(*avatar));
    EXPECT_EQ(scene.ui.sounds.count("capitalDistrib"), 0u);
    scene.advance(0.1);
    EXPECT_EQ(scene.ui.sounds.count("capitalDistrib"), 1u);
    scene.advance(1);
    EXPECT_NEAR(avatar->x(), panel->placeOf(1).x, 1e-6);
    EXPECT_NEAR(avatar->y(), 0.92 * 320, 1e-6);
    EXPECT_FALSE(seen(*panel->seats()[0].avatar)) << "no capital, no entrance";

    panel->setActivePlayer(p2);
    scene.advance(0.5);
    EXPECT_TRUE(seen(*panel->seats()[2].glow));
    // A null player must be accepted; the next call then moves the glow from p2 to p0.
    panel->setActivePlayer(nullptr); // nothing
    panel->setActivePlayer(p0);
    scene.advance(0.5);
    EXPECT_FALSE(seen(*panel->seats()[2].glow));
    EXPECT_TRUE(seen(*panel->seats()[0].glow));

    p1->conquestPoints = 4321;
    panel->updatePoints();
    EXPECT_EQ(avatar->pointsTF()->text(), "4321");
}

TEST_F(HudTest, ATapOnAnAvatarTogglesItsCardAndATapElsewhereClosesIt) {
    // Lies beneath the panel and counts its touches, which shows whether a tap went through to
    // what is behind.
    auto map = std::make_shared<engine::Quad>(480, 200, 0x224466);
    int mapTouches = 0;
    auto listening = map->addEventListener("touch", [&](engine::Event&) { ++mapTouches; });
    scene.ui.subLayer->addChild(map);
    auto panel = scene.attach(std::make_shared<game::PlayerPanel>());
    panel->drawAvatars({p0, p1, p2});
    // Avatars are hidden until their entrance, so all three have to arrive before they can be
    // tapped.
    for (int i = 0; i < 3; ++i) panel->showInit({0, 0}, scene.players[i]);
    scene.advance(2);
    auto centreOf = [&](int seat) {
        engine::Rectangle r = panel->seats()[seat].avatar->getBounds(nullptr);
        // Aims a little below the middle, at 60 % of the height.
        return engine::Point{r.x + r.width / 2, r.y + r.height * 0.6};
    };
    auto tapSeat = [&](int seat) {
        engine::Point p = centreOf(seat);
        scene.ui.tap(p.x, p.y);
        scene.advance(0.5);
    };
    // Tells for each seat whether its card shows, so one comparison also proves that no second
    // card is open.
    auto open = [&] {
        std::vector<bool> out;
        for (auto& seat : panel->seats()) out.push_back(seen(*seat.card));
        return out;
    };
    tapSeat(0);
    EXPECT_EQ(open(), (std::vector<bool>{true, false, false}));
    tapSeat(0);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false})) << "a second tap closes it";
    tapSeat(0);
    tapSeat(2);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, true})) << "another avatar switches cards";
    EXPECT_EQ(mapTouches, 0);

    // The panel hears this tap on the stage and closes the card without stopping the touch.
    scene.ui.tap(100, 50); // the map
    scene.advance(0.5);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));
    EXPECT_GT(mapTouches, 0) << "the tap still reaches the map";

    // Taken beforehand, because the seats belong to the panel that is destroyed next.
    const engine::Point seat1 = centreOf(1);
    panel->destroy();
    scene.ui.tap(seat1.x, seat1.y); // the stage listener went with the panel
    scene.advance(0.5);
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(scene.reports.empty()) << scene.reports.front();
}

} // namespace

namespace {

TEST(HudTabletTest, OtherDevicesUseTheirOwnPlaces) {
    // False selects the layout for devices other than phones, with a bar starting at 12 % instead
    // of 22 %; its centre is then at x = 156.
    ConquestScene scene(false);
    auto bar = scene.attach(std::make_shared<TurnsBar>(4));
    bar->create();
    engine::Rectangle drawn = bar->getBounds(nullptr);
    EXPECT_NEAR(drawn.x + drawn.width / 2, (0.12 + 0.41 / 2) * 480, 1e-6);

    auto panel = scene.attach(std::make_shared<game::PlayerPanel>());
    panel->drawAvatars({scene.players[0], scene.players[1], scene.players[2]});
    // Seats are 9 % wide with gaps of 4.5 %. The third starts after two steps of 13.5 %, and half
    // a seat more gives its centre: 43.5 % of 480 = 208.8.
    EXPECT_NEAR(panel->placeOf(2).x, (0.12 + 2 * (0.09 + 0.045) + 0.045) * 480, 1e-6);

    auto duel = scene.attach(std::make_shared<game::DuelDisplay>());
    duel->create({scene.players[1], scene.players[2]});
    duel->showDuel(scene.players[1]->id, scene.players[2]->id);
    // Fitted into the left rectangle (53, 45, 13, 20) %.
    engine::Rectangle left = duel->avatars().at(scene.players[1]->id)->getBounds(nullptr);
    // The rectangle runs from x = 254.4 to 316.8. The avatar may be narrower but must be centred
    // at 285.6, and the "VS" stands on the rectangle's right edge.
    EXPECT_GE(left.x, 0.53 * 480 - 1e-6);
    EXPECT_LE(left.right(), 0.66 * 480 + 1e-6);
    EXPECT_NEAR(left.x + left.width / 2, (0.53 + 0.13 / 2) * 480, 1e-6);
    EXPECT_NEAR(duel->vsTF()->x(), 0.66 * 480, 1e-6);
}

} // namespace
