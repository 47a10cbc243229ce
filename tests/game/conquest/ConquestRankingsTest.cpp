/*
 * Plays the conquest results podium against a simulated stage and checks what it shows, plays and
 * sends at given moments. A fixture owns the scene and records the events the view dispatches, so
 * tests compare recorded lists instead of hooking into the view. Each podium is attached and then
 * created, after which time moves only as a test advances it; the waits add up along one timeline
 * of rising steps, text lines, gold, power and finally buttons. Tests that loop over cases share
 * one scene, so they clear the records and tear down each podium before building the next.
 */
#include "game/views/components/ConquestRankings.hpp"

#include "ConquestScene.hpp"
#include "engine/display/TextField.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/MoneyEvent.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/PlayerAvatar.hpp"

#include <gtest/gtest.h>

using conquesttest::ConquestScene;
using game::ConquestRankings;
using game::MainGameEvent;

namespace {

class ConquestRankingsTest : public ::testing::Test {
public:
    // The scene member is already built when this body runs, and its own constructor has set an
    // "en" table without the rank lines. The table given here has the two message parts for ranks
    // 0 to 3.
    ConquestRankingsTest() {
        game::LocaleController::Table texts;
        for (auto [id, text] : {std::pair{"Results", "Results"},
                                {"YouWon", "You won"},
                                {"YourNewPower", "Your new power"},
                                {"BackToMenu", "Main menu"},
                                {"PlayAnotherGame", "Play again"},
                                {"ConquestMessageRank_Part1_Rank_1", "You are"},
                                {"ConquestMessageRank_Part2_Rank_1", "the conqueror!"},
                                {"ConquestMessageRank_Part1_Rank_2", "You came"},
                                {"ConquestMessageRank_Part2_Rank_2", "second"},
                                {"ConquestMessageRank_Part1_Rank_3", "You came"},
                                {"ConquestMessageRank_Part2_Rank_3", "third"},
                                {"ConquestMessageRank_Part1_Rank_0", "The match"},
                                {"ConquestMessageRank_Part2_Rank_0", "is over"}})
            texts[id].text = text;
        scene.ui.locale().setTexts("en", texts);
        // Both button events go into one list in order of arrival, so a test can tell which was
        // sent and also that nothing followed it.
        for (const char* type :
             {MainGameEvent::CONQUEST_RESULTS_ACCEPTED, MainGameEvent::REQUEST_CONQUEST_REMATCH})
            subscriptions.push_back(scene.ui.dispatcher().addEventListener(
                type, [this](engine::Event& e) { sent.push_back(e.type()); }));
        subscriptions.push_back(scene.ui.dispatcher().addEventListener(
            game::MoneyEvent::MONEY_GAIN_ANIM, [this](engine::Event& e) {
                // The cast relies on this event type being dispatched as a MoneyEvent. The
                // diamonds check runs only when an event arrives, so tests must also check the
                // size of moneyGold.
                auto& money = static_cast<game::MoneyEvent&>(e);
                moneyGold.push_back(money.gold);
                moneyOrigin = money.animationOrigin;
                EXPECT_EQ(money.diamonds, 0);
            }));
    }

    // Slots are ordered second, first, third, and a null slot is an empty step. The elo argument
    // is the change, not the total: start 1500 with elo 25 should end as "1525 (+25)".
    std::shared_ptr<ConquestRankings> podium(std::vector<std::shared_ptr<game::Player>> slots,
                                             std::int64_t gold, std::int64_t elo, int rank,
                                             std::int64_t start = 1500) {
        auto p = scene.attach(std::make_shared<ConquestRankings>());
        p->create(slots, gold, elo, rank, start);
        return p;
    }
    // Types and counts run a frame at a time: give them their frames.
    void advance(double seconds) { scene.advance(seconds); }
    // Looks at the object's own flags only; a hidden parent is not noticed.
    static bool seen(const engine::DisplayObject& o) { return o.visible() && o.alpha() > 0; }
    // The bounds are read at the moment of the tap, so the press lands on the button's middle even
    // while it is sliding.
    void tap(const game::BaseButton& b) {
        engine::Rectangle r = b.getBounds(nullptr);
        scene.ui.tap(r.x + r.width / 2, r.y + r.height / 2);
    }

    ConquestScene scene;
    std::vector<std::string> sent;
    std::vector<std::int64_t> moneyGold;
    engine::Point moneyOrigin;
    // Declared last, so it is destroyed before the lists the listeners write to and before the
    // scene.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ConquestRankingsTest, ThePlaceDecidesTheJingleTheLinesAndTheirColour) {
    const auto& a = scene.players[0];
    const auto& b = scene.players[1];
    const auto& c = scene.players[2];
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<game::Player>> slots; // second, first, third
        // Passed separately from the slots because it can't always be read from them; 0 means not
        // ranked.
        int rank;
        const char* jingle;
        const char* line1;
        const char* line2;
        std::uint32_t color;
    };
    const Case cases[] = {
        {"first", {b, a, c}, 1, "winGameMusic", "You are", "the conqueror!", 0xFB8E29},
        {"second", {a, b, c}, 2, "conquestSecondPlaceMusic", "You came", "second", 0xA8BB2E},
        {"third", {b, c, a}, 3, "loseGameMusic", "You came", "third", 0xD69EE7},
        {"not ranked", {b, c, nullptr}, 0, "loseGameMusic", "The match", "is over", 0x000000},
        {"a tie for first leaves the second step empty",
         {nullptr, a, c},
         1,
         "winGameMusic",
         "You are",
         "the conqueror!",
         0xFB8E29},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Drops the previous case's sounds, so that front() below is this podium's jingle.
        scene.ui.sounds.effects.clear();
        auto p = podium(k.slots, 50, 12, k.rank);
        // Stops the test here if nothing played, since front() on an empty list is undefined.
        ASSERT_FALSE(scene.ui.sounds.effects.empty());
        EXPECT_EQ(scene.ui.sounds.effects.front(), k.jingle);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(p->avatars()[slot] != nullptr, k.slots[slot] != nullptr) << slot;
            if (p->avatars()[slot]) {
                EXPECT_EQ(p->avatars()[slot]->scaleY(), 0) << "squashed at first";
            }
        }
        advance(8);
        EXPECT_EQ(p->line1()->text(), k.line1);
        EXPECT_EQ(p->line2()->text(), k.line2);
        EXPECT_EQ(p->line2()->color(), k.color);
        for (int slot = 0; slot < 3; ++slot)
            if (p->avatars()[slot]) {
                EXPECT_GT(p->avatars()[slot]->scaleY(), 0) << "risen";
            }
        p->destroy();
        p->removeFromParent(true);
    }
}

TEST_F(ConquestRankingsTest, TheStepsRiseThirdSecondFirst) {
    auto p = podium({scene.players[1], scene.players[0], scene.players[2]}, 0, 0, 1);
    // The waits add up to 2.5, 3.5 and 4.5 seconds; at each of the first two, the next avatar must
    // still be flat.
    advance(2.5);
    EXPECT_GT(p->avatars()[2]->scaleY(), 0);
    EXPECT_EQ(p->avatars()[0]->scaleY(), 0);
    advance(1);
    EXPECT_GT(p->avatars()[0]->scaleY(), 0);
    EXPECT_EQ(p->avatars()[1]->scaleY(), 0);
    advance(1);
    EXPECT_GT(p->avatars()[1]->scaleY(), 0);
    // The first place stands highest, the third lowest.
    EXPECT_LT(p->avatars()[1]->y(), p->avatars()[0]->y());
    EXPECT_LT(p->avatars()[0]->y(), p->avatars()[2]->y());
}

TEST_F(ConquestRankingsTest, GoldAndPowerAreShownOnTheirTimeline) {
    struct Case {
        const char* name;
        std::int64_t gold;
        std::int64_t elo;
        const char* power;
        bool goldSound;
        const char* powerSound;
    };
    // Zero change is written "+0" and gets the losing sound. Negative gold is shown and sent as 0
    // and plays no gold sound, yet the money event still comes once.
    const Case cases[] = {
        {"a win with gold", 120, 25, "1525 (+25)", true, "endScreenPopupWinSound"},
        {"no gold, no change", 0, 0, "1500 (+0)", false, "endScreenPopupLoseSound"},
        {"a loss", 0, -30, "1470 (-30)", false, "endScreenPopupLoseSound"},
        {"bad gold counts as none", -5, 3, "1503 (+3)", false, "endScreenPopupWinSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moneyGold.clear();
        auto p = podium({scene.players[1], scene.players[0], nullptr}, c.gold, c.elo, 1);
        advance(7.9);
        // Clears the jingle and the rise sounds, leaving only what plays around the 8 second mark.
        scene.ui.sounds.effects.clear();
        advance(0.2); // 8.1
        EXPECT_EQ(scene.ui.sounds.count("endScreenPopupWinSound"), c.goldSound ? 1u : 0u);
        advance(0.8); // 8.9
        EXPECT_TRUE(moneyGold.empty());
        EXPECT_FALSE(seen(*p->coin()));
        advance(0.2); // 9.1
        ASSERT_EQ(moneyGold.size(), 1u);
        EXPECT_EQ(moneyGold[0], std::max<std::int64_t>(0, c.gold));
        EXPECT_EQ(p->goldTF()->text(), std::to_string(std::max<std::int64_t>(0, c.gold)));
        EXPECT_EQ(p->powerTF()->text(), "1500");
        EXPECT_TRUE(seen(*p->coin()));
        engine::Rectangle coin = p->coin()->getBounds(nullptr);
        EXPECT_TRUE(coin.contains(moneyOrigin.x, moneyOrigin.y)) << "the coins fly from the coin";
        // Gold and a power gain share the same sound, so the list is emptied again to count the
        // power one alone.
        scene.ui.sounds.effects.clear();
        advance(0.5); // 9.6
        EXPECT_EQ(scene.ui.sounds.count(c.powerSound), 1u);
        if (c.elo < 0) {
            advance(0.5);
            // stoi reads the leading digits and stops at the first other character, so a suffix
            // such as " (-30)" would do no harm. The value must lie strictly between 1470 and
            // 1500, which proves a gradual count and not a jump.
            int midway = std::stoi(p->powerTF()->text());
            EXPECT_LT(midway, 1500) << "counts down";
            EXPECT_GT(midway, 1470);
        }
        advance(1.5);
        EXPECT_EQ(p->powerTF()->text(), c.power);
        EXPECT_TRUE(seen(*p->powerIcon()));
        // Ends this podium before the next case, so that its remaining timeline can't add sounds
        // or events to the shared records.
        p->destroy();
        p->removeFromParent(true);
    }
}

TEST_F(ConquestRankingsTest, TheButtonsComeLastAndOnlyTheFirstPressCounts) {
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "rematch");
        sent.clear();
        auto p = podium({scene.players[1], scene.players[0], scene.players[2]}, 10, 5, 1);
        advance(10.9);
        EXPECT_FALSE(seen(*p->homeButton()));
        tap(*p->homeButton()); // unseen: it cannot be pressed
        advance(0.5);
        EXPECT_TRUE(sent.empty());
        advance(0.3); // 11.2: fading in, sliding towards the middle
        EXPECT_TRUE(seen(*p->homeButton()));
        // Each button takes a turn as the first one pressed; the repeat press and the press on the
        // other button must both be ignored.
        const game::BaseButton& first = home ? *p->homeButton() : *p->rematchButton();
        const game::BaseButton& second = home ? *p->rematchButton() : *p->homeButton();
        tap(first);
        tap(first);
        tap(second);
        advance(0.2);
        EXPECT_TRUE(sent.empty()) << "0.25 s after the press";
        advance(0.1);
        EXPECT_EQ(sent, std::vector<std::string>{home ? MainGameEvent::CONQUEST_RESULTS_ACCEPTED
                                                      : MainGameEvent::REQUEST_CONQUEST_REMATCH});
        // Waits on, so that a late event from the ignored presses would show up as a second entry.
        advance(1);
        EXPECT_EQ(sent.size(), 1u);
        // Side by side about the centre line.
        engine::Rectangle h = p->homeButton()->getBounds(nullptr), r = p->rematchButton()->getBounds(nullptr);
        EXPECT_LT(h.right(), r.x);
        // 240 is half the scene's default width of 480.
        EXPECT_NEAR((h.x + r.right()) / 2, 240, 1);
        p->destroy();
        p->removeFromParent(true);
    }
}

TEST_F(ConquestRankingsTest, LeavingBeforeTheEndCancelsTheRest) {
    auto p = podium({scene.players[1], scene.players[0], scene.players[2]}, 40, 5, 1);
    // At 5 seconds the steps have risen, but the money event, due near 9, has not been sent.
    advance(5);
    p->destroy();
    // A second destroy must be harmless. The view stays attached, so the 10 seconds that follow
    // would reveal anything still scheduled.
    p->destroy();
    advance(10);
    EXPECT_TRUE(moneyGold.empty());
    EXPECT_TRUE(sent.empty());
}

} // namespace
