/*
 * Drives the conquest map and its eighteen territories: it builds the map from plain states, taps
 * points given in the map's units and advances time to watch ownership tints, arrows, knights and
 * status marks. Taps come back as TERRITORY_SELECTED events, which the fixture's listener
 * collects. All but one of the tests put synthetic pixel blocks in place of the real atlas; the
 * blocks are changed first, then installed, and only then is the map built. Territories are
 * counted from 0 here, except in the stacking table, which counts from 1.
 */
#include "game/views/components/ConquestMap.hpp"

#include "AssetPaths.hpp"
#include "ConquestScene.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Quad.hpp"
#include "game/data/TerritoryState.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/AnimatedArrow.hpp"
#include "game/views/components/ConqDefenseShield.hpp"
#include "game/views/components/Territory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using conquesttest::ConquestScene;
using conquesttest::TerritoryBlocks;
using game::ConquestMap;

namespace {

// The capitals of players 0, 1 and 2, in that order, as territory indexes.
constexpr int kCapitals[] = {0, 10, 15};

class ConquestMapTest : public ::testing::Test {
public:
    ConquestMapTest() {
        selections = scene.ui.dispatcher().addEventListener(game::MainGameEvent::TERRITORY_SELECTED,
                                                            [this](engine::Event& e) {
                                                                EXPECT_FALSE(e.bubbles());
                                                                // The event carries the territory's index counted
                                                                // from 0; it is copied into the list so that tests
                                                                // can look at it after the tap.
                                                                selected.push_back(*e.dataAs<int>());
                                                            });
        for (int i = 0; i < 3; ++i) scene.players[i]->capitalIndex = kCapitals[i];
    }

    std::shared_ptr<ConquestMap> buildMap() {
        auto m = scene.attach(std::make_shared<ConquestMap>());
        std::vector<std::shared_ptr<game::TerritoryState>> states;
        for (int i = 0; i < 18; ++i) {
            states.push_back(std::make_shared<game::TerritoryState>());
            states.back()->id = i;
        }
        // Only the capitals get a castle level; the other states keep the default, which is what
        // the hasCastle check relies on.
        for (int c : kCapitals) states[c]->castleLevel = 3;
        m->init(states);
        return m;
    }
    // A map point (the map's own units) on the stage.
    engine::Point onStage(engine::Point mapPoint) const { return map->localToGlobal(mapPoint); }
    // Clears earlier selections first, so the result belongs to this tap alone: the index chosen,
    // or nothing when no event came. The map must be built before, since the point is converted
    // through it.
    std::optional<int> tapAt(engine::Point mapPoint) {
        selected.clear();
        engine::Point p = onStage(mapPoint);
        scene.ui.tap(p.x, p.y);
        EXPECT_LE(selected.size(), 1u);
        return selected.empty() ? std::nullopt : std::optional<int>(selected.front());
    }
    // Looks at the object's own flags only; a hidden parent would not make it unseen here.
    static bool seen(const engine::DisplayObject& o) { return o.visible() && o.alpha() > 0; }
    // The table of centres is in units half the size of the map's, so its coordinates are halved.
    engine::Point centre(int i) const { return ConquestMap::TERRITORY_CENTERS[i] * 0.5; }

    ConquestScene scene;
    TerritoryBlocks blocks;
    std::shared_ptr<ConquestMap> map;
    std::vector<int> selected;
    // Declared last and so destroyed first, before the list that its listener writes to.
    engine::Subscription selections;
};

TEST_F(ConquestMapTest, InitStacksTheTerritoriesAndFitsTheMap) {
    blocks.install(scene);
    map = buildMap();
    ASSERT_EQ(map->territories().size(), 18u);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(map->territories()[i]->id, i);
        EXPECT_EQ(map->territories()[i]->hasCastle, i == 0 || i == 10 || i == 15);
    }
    // Bottom first, as the stacking table says: the tints in that order, every mark above every
    // tint, and each territory's marks above those of the territories before it.
    int lastMark = -1;
    for (size_t place = 0; place < 18; ++place) {
        // The stacking table holds territory numbers from 1 to 18, so 1 is taken off to index the
        // list.
        const auto& t = map->territories()[ConquestMap::TERRITORY_Z_ORDER[place] - 1];
        EXPECT_EQ(map->tintLayer()->childIndex(t->image().get()), int(place));
        const int arrow = map->markLayer()->childIndex(t->animatedArrow().get());
        const int targets = map->markLayer()->childIndex(t->targets()[2].get());
        EXPECT_GT(arrow, lastMark) << place;
        EXPECT_GT(targets, arrow) << place;
        // Handing this on makes the next territory's arrow prove itself above these targets.
        // Starting from -1 lets the very first arrow sit at child index 0.
        lastMark = targets;
    }
    EXPECT_LT(map->childIndex(map->tintLayer().get()), map->childIndex(map->markLayer().get()));
    EXPECT_GT(map->childIndex(map->defenseShield().get()), map->childIndex(map->markLayer().get()));
    // The last child is drawn on top, so nothing on the freshly built map covers the shield.
    EXPECT_EQ(map->childIndex(map->defenseShield().get()), int(map->numChildren()) - 1);
    EXPECT_EQ(map->territories()[10]->castleLevel(), 3);
    EXPECT_EQ(map->territories()[10]->castles()[3]->alpha(), 0); // stored, not shown
    // The background fits (1, 5, 98, 78) % of the viewport, keeping its proportions.
    engine::Rectangle drawn = map->background()->getBounds(nullptr);
    // The height is the limiting side: 0.78 * 320 = 249.6 is filled completely, and the width
    // follows from the picture's proportions.
    EXPECT_NEAR(drawn.height, 0.78 * 320, 1e-6);
    // The box runs from 1 % to 99 % of the width, so its middle is at 50 %, which is 240.
    EXPECT_NEAR(drawn.x + drawn.width / 2, 240, 1e-6);
    EXPECT_NEAR(drawn.y, 0.05 * 320, 1e-6);
    // The streamed message is evaluated only when the check fails, and then the list has a front
    // element to show.
    EXPECT_TRUE(scene.reports.empty()) << scene.reports.front();
}

TEST_F(ConquestMapTest, TheHitTestReadsTheAtlasPixels) {
    blocks.setAlpha(0, 0, 0, 0);         // a transparent corner of territory 0's picture
    blocks.setAlpha(3, 3, 3, 49);        // just below the threshold
    blocks.setAlpha(3, 2, 3, 50);        // on it
    blocks.moveTo(2, blocks.corners[1]); // index 2 (stacked above index 1) on top of index 1
    blocks.setAlpha(1, 0, 0, 0);         // where only index 2 is opaque
    blocks.moveTo(7, blocks.corners[6] + engine::Point{2, 0}); // index 7's block right beside index 6's
    // Installing comes after all the changes to alpha and position above, so that the map is built
    // on the altered blocks.
    blocks.install(scene);
    map = buildMap();
    struct Case {
        const char* name;
        engine::Point at;
        std::optional<int> hit;
    };
    std::vector<Case> cases = {
        {"the sea", {5, 5}, std::nullopt},
        {"a transparent corner", blocks.pixelCentre(0, 0, 0), std::nullopt},
        {"alpha 49", blocks.pixelCentre(3, 3, 3), std::nullopt},
        {"alpha 50", blocks.pixelCentre(3, 2, 3), 3},
        {"overlapping pixels: the lower index", blocks.pixelCentre(1, 2, 2), 1},
        {"only the upper one is opaque", blocks.pixelCentre(1, 0, 0), 2},
        {"on the border: the neighbour whose pixel starts there", blocks.corners[7] + engine::Point{0, 1}, 7},
        {"just left of the border", blocks.corners[7] + engine::Point{-0.1, 1}, 6},
    };
    // Territory 0 can serve here although its corner was cleared: only pixel (0, 0) is
    // transparent, and (2, 2) is still opaque.
    for (int i : {0, 4, 5, 9, 11, 17}) cases.push_back({"inside", blocks.pixelCentre(i, 2, 2), i});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tapAt(c.at), c.hit);
    }
}

TEST_F(ConquestMapTest, ATapBelongsToTheMapOnlyWhenItBeganThere) {
    blocks.install(scene);
    map = buildMap();
    // This quad covers the stage from (0, 0) to (40, 40), so the press at (10, 10) below lands on
    // it and not on the map.
    auto elsewhere = std::make_shared<engine::Quad>(40, 40, 0x000000);
    scene.ui.mainLayer->addChild(elsewhere); // above the map, at the stage's corner
    const engine::Point a = onStage(blocks.pixelCentre(4, 1, 1)), b = onStage(blocks.pixelCentre(8, 1, 1));

    scene.ui.press(10, 10);
    scene.ui.release(a.x, a.y);
    EXPECT_TRUE(selected.empty()) << "began elsewhere";

    scene.ui.press(a.x, a.y);
    scene.ui.move(b.x, b.y);
    scene.ui.release(b.x, b.y);
    // The press was on territory 4 and the lift on 8: the press only decides that the tap is the
    // map's, the lift decides which territory it picks.
    EXPECT_EQ(selected, std::vector<int>{8}) << "the territory under the lift";

    selected.clear();
    scene.ui.press(a.x, a.y);
    scene.ui.release(10, 10);
    EXPECT_TRUE(selected.empty()) << "lifted outside every territory";
}

TEST_F(ConquestMapTest, TheBuiltAtlasPicksEachTerritoryByItsOutline) {
    const std::string xml = std::string(asset_paths::embedded) + "/MainAtlas.xml";
    if (!std::filesystem::exists(xml)) GTEST_SKIP() << "assets not built";
    scene.ui.store->enqueueAtlas(xml, {false, true});
    scene.ui.store->loadQueueNow();
    auto pixels = scene.ui.store->getAtlasPixels("MainAtlas");
    // An assertion that ends the test, because building the map without pixels would make the
    // checks below meaningless.
    ASSERT_NE(pixels, nullptr);
    // This takes the place of blocks.install and likewise has to come before the map is built.
    game::EmbeddedAssets::setMainAtlasBitmap(pixels);
    map = buildMap();

    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(map->territoryAt(onStage(centre(i))), i) << "its centre";
    }
    for (engine::Point sea : {engine::Point{3, 3}, engine::Point{507, 277}, engine::Point{255, 2}})
        EXPECT_EQ(map->territoryAt(onStage(sea)), std::nullopt) << "the sea";

    // Walking from one centre to another across their common border: the seam between two
    // neighbours that picks neither is at most about a point wide.
    int borders = 0;
    // Each unordered pair is walked once, which makes 18 * 17 / 2 = 153 lines.
    for (int i = 0; i < 18; ++i)
        for (int j = i + 1; j < 18; ++j) {
            const engine::Point from = centre(i), to = centre(j);
            const double length = engine::Point::distance(from, to);
            const int steps = int(length * 8); // every eighth of a point
            std::set<int> hits;
            double gap = 0, widest = 0;
            for (int s = 0; s <= steps; ++s) {
                std::optional<int> hit = map->territoryAt(onStage(from + (to - from) * (double(s) / steps)));
                if (hit) {
                    hits.insert(*hit);
                    // Any hit ends the current gap, so widest becomes the longest unbroken run of
                    // misses and not their sum.
                    gap = 0;
                } else {
                    // One miss adds about 0.125 points, so the limit of 1.3 allows ten misses in a
                    // row (1.25) but not eleven (1.375).
                    gap += length / steps;
                    widest = std::max(widest, gap);
                }
            }
            // Lines that cross the sea or a third territory are no border of the two.
            if (hits == std::set<int>{i, j} && widest <= 1.3) ++borders;
        }
    // A lower bound and not an exact count, since a line between centres can miss a real border by
    // crossing a third territory.
    EXPECT_GE(borders, 20);
}

TEST_F(ConquestMapTest, KnightsRideOutAndBack) {
    blocks.install(scene);
    map = buildMap();
    const auto& red = scene.players[0]; // capital 0, far left
    // Drawing only places the knight, unseen, on its owner's capital; showing the attack is what
    // makes it ride.
    map->drawAttackKnight(0, red);
    const auto& knight = map->knights()[0];
    ASSERT_NE(knight, nullptr);
    EXPECT_FALSE(seen(*knight));
    EXPECT_EQ(map->childIndex(knight.get()), int(map->numChildren()) - 1);
    EXPECT_EQ(knight->x(), centre(0).x);

    map->showKnightAttack(13, red);
    EXPECT_LT(knight->scaleX(), 0) << "riding right: mirrored";
    scene.advance(0.2);
    EXPECT_TRUE(seen(*knight));
    // At 0.2 s the knight has appeared but has not left the capital yet.
    EXPECT_NEAR(knight->x(), centre(0).x, 1e-9);
    scene.advance(0.5);
    const engine::Point half{knight->x(), knight->y()};
    // Measured 0.7 s after the start: more than half of the horizontal way is already done.
    EXPECT_GT(half.x - centre(0).x, 0.5 * (centre(13).x - centre(0).x)) << "x eases out ahead of y";
    // The way back starts from where it is now.
    map->showKnightReturn(red);
    EXPECT_GT(knight->scaleX(), 0) << "riding left: unmirrored";
    scene.advance(0.1);
    // The return also begins with a short wait, so 0.1 s in, the knight still stands where the
    // attack left it.
    EXPECT_NEAR(knight->x(), half.x, 1e-9);
    scene.advance(1.15);
    // By 0.1 + 1.15 = 1.25 s it is home, yet still visible; the fade comes only after the ride.
    EXPECT_NEAR(knight->x(), centre(0).x, 1e-6);
    EXPECT_TRUE(seen(*knight));
    scene.advance(0.8); // 2.05
    EXPECT_TRUE(seen(*knight));
    scene.advance(0.2); // 2.25
    EXPECT_FALSE(seen(*knight));

    // Straight above the capital: mirrored too.
    scene.players[0]->capitalIndex = 13;
    map->showKnightAttack(13, red);
    EXPECT_LT(knight->scaleX(), 0);
}

TEST_F(ConquestMapTest, AnAttackPlantsTheArrowWithOrWithoutAKnight) {
    blocks.install(scene);
    map = buildMap();
    const auto& green = scene.players[1];
    // The player's knight may not exist yet; the sound and the arrow must not depend on it.
    map->showAttack(5, green); // no knight drawn yet
    EXPECT_EQ(scene.ui.sounds.count("territoryAttack"), 1u);
    scene.advance(1.9);
    const auto& arrow = map->territories()[5]->animatedArrow();
    EXPECT_TRUE(seen(*arrow->arrow()));
    EXPECT_EQ(arrow->arrow()->tint(), green->color);

    // A failed attack: the knights that exist fade, and stop riding once unseen.
    map->drawAttackKnight(10, green);
    map->showKnightAttack(5, green);
    scene.advance(0.5);
    map->showAttackFail(5, true);
    scene.advance(0.2);
    const auto& knight = map->knights()[1];
    EXPECT_FALSE(seen(*knight));
    // The position is taken after the fade and compared exactly half a second later, so a ride
    // still running unseen would show up.
    const double x = knight->x();
    scene.advance(0.5);
    EXPECT_EQ(knight->x(), x);
    EXPECT_FALSE(seen(*arrow->arrow()));
    // The shield stands on the territory's target point, in its owner's colour.
    map->setTerritoryOwner(7, scene.players[2], false);
    map->showAttackFail(7, false);
    // Target points are stored in the same half-size units as the centres, so they too are halved.
    EXPECT_EQ(map->defenseShield()->x(), ConquestMap::TARGET_CENTERS[7].x / 2);
    EXPECT_EQ(map->defenseShield()->colorLayer()->tint(), scene.players[2]->color);
    EXPECT_TRUE(scene.reports.empty()) << scene.reports.front();
}

TEST_F(ConquestMapTest, ASelectionTakesTheOwnerAfterAMomentAndWithdrawsTheArrow) {
    blocks.install(scene);
    map = buildMap();
    const auto& blue = scene.players[2];
    map->showTerritorySelection(15, blue);
    scene.advance(0.25);
    // The owner must not change within the first 0.25 s; by 0.35 s both the owner and the sound
    // have arrived, together.
    EXPECT_EQ(map->territories()[15]->owner(), nullptr);
    EXPECT_EQ(scene.ui.sounds.count("territorySelect"), 0u);
    scene.advance(0.1);
    EXPECT_EQ(map->territories()[15]->owner(), blue);
    EXPECT_EQ(scene.ui.sounds.count("territorySelect"), 1u);
    scene.advance(1.5);
    EXPECT_EQ(map->territories()[15]->image()->tint(), blue->color);

    // The same owner again: nothing changes, yet a planted arrow is withdrawn.
    map->showAttack(15, blue);
    scene.advance(1);
    map->setTerritoryOwner(15, blue, true);
    EXPECT_EQ(map->territories()[15]->image()->tint(), blue->color);
    // The withdrawal is not instant: the arrow is still seen after 0.45 s and gone after 1.15 s.
    scene.advance(0.45);
    EXPECT_TRUE(seen(*map->territories()[15]->animatedArrow()->arrow()));
    scene.advance(0.7);
    EXPECT_FALSE(seen(*map->territories()[15]->animatedArrow()->arrow()));
}

TEST_F(ConquestMapTest, SelectionStatusesAndTheirEnd) {
    blocks.install(scene);
    map = buildMap();
    const auto& red = scene.players[0];
    const auto& green = scene.players[1];
    // Territory 2 needs an owner beforehand, so that its inactive tint can be told from that of
    // the ownerless territory 3.
    map->setTerritoryOwner(2, green, false);
    scene.advance(1);
    map->showSelectableStatus(red, nullptr, 1);
    map->showUnselectableStatus(2, green);
    map->showUnselectableStatus(3, nullptr);
    map->showFortifySelectableStatus(red, green, 4);
    map->showAirStrikeSelectableStatus(red, green, 5);
    scene.advance(0.5);
    EXPECT_TRUE(seen(*map->territories()[1]->targets()[0]));
    EXPECT_EQ(map->territories()[2]->image()->tint(), green->inactiveColor);
    EXPECT_EQ(map->territories()[3]->image()->tint(), ConquestMap::UNOWNED_INACTIVE_COLOR);
    EXPECT_TRUE(seen(*map->territories()[4]->shield()));
    EXPECT_TRUE(seen(*map->territories()[5]->pegasus()));

    // The owner passed in decides what the picture returns to: territory 2 goes back to green's
    // colour, while territory 3, passed without an owner, disappears.
    for (int i = 1; i <= 5; ++i) map->hideSelectableStatus(i, i == 2 ? green : nullptr);
    scene.advance(0.5);
    EXPECT_FALSE(seen(*map->territories()[1]->targets()[0]));
    EXPECT_EQ(map->territories()[2]->image()->tint(), green->color);
    EXPECT_FALSE(seen(*map->territories()[3]->image()));
    EXPECT_FALSE(seen(*map->territories()[5]->pegasus()));
    EXPECT_TRUE(seen(*map->territories()[4]->shield())) << "the shield has its own hide";
    map->hideShield(4);
    scene.advance(0.3);
    EXPECT_FALSE(seen(*map->territories()[4]->shield()));

    map->setTerritoryValue(18, 5); // no such territory: reported, nothing else
    // A count of exactly one also proves that the status calls above reported nothing.
    EXPECT_EQ(scene.reports.size(), 1u);
}

TEST_F(ConquestMapTest, DestroyCancelsThePendingSteps) {
    blocks.install(scene);
    map = buildMap();
    map->showTerritorySelection(4, scene.players[0]);
    map->destroy();
    map->destroy();
    // One second is well past the 0.35 s by which a selection takes effect, so a step that
    // survived the destruction would have run.
    scene.advance(1);
    EXPECT_EQ(scene.ui.sounds.count("territorySelect"), 0u);
    EXPECT_EQ(map->numChildren(), 0u);
    // Either outcome is accepted, an emptied list or an unowned territory; the order of the two
    // tests keeps index 4 from being read on an empty list.
    EXPECT_TRUE(map->territories().empty() || map->territories()[4]->owner() == nullptr);
}

} // namespace
