// The booster panel: places, offers and their prices, affordability, presses, result and cancel
// overlays, and hiding.
#include "game/views/components/BoosterPanel.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterButton.hpp"
#include "tests/game/panels/PanelScene.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using game::BoosterButton;
using game::BoosterPanel;
using game::C_Booster;
using game::MainGameEvent;

namespace {

// A booster panel on a test scene, phone layout by default, with the request and cancel events
// recorded from the start.
class BoosterPanelTest : public ::testing::Test {
protected:
    explicit BoosterPanelTest(bool phone = true) : scene(phone) {
        // The panel goes on the stage first and is built by create() afterwards; no mediator does
        // it here.
        scene.subLayer->addChild(panel);
        panel->create();
        scene.listen(MainGameEvent::BOOSTER_USE_REQUEST);
        scene.listen(MainGameEvent::BOOSTER_USE_CANCEL);
    }

    std::shared_ptr<BoosterButton> button(const char* type) const { return panel->button(type); }
    // The types sent with the event so far.
    std::vector<std::string> sent(const char* eventType) const {
        std::vector<std::string> types;
        // any_cast throws unless the data is exactly a std::string, so reading the list also
        // checks what the event carries.
        for (const std::any& data : scene.heard(eventType)) types.push_back(std::any_cast<std::string>(data));
        return types;
    }
    // Shown to the player: the button and its main face visible and not transparent.
    static bool faceShown(const BoosterButton& b) {
        // Visibility and opacity are separate, and the face has its own pair besides the button's,
        // so all four must agree.
        return b.visible() && b.alpha() > 0 && b.mainButton()->visible() && b.mainButton()->alpha() > 0;
    }
    // Looks at the overlay alone; the button around it is not consulted.
    static bool overlayShown(const BoosterButton& b) {
        return b.overlayButton()->visible() && b.overlayButton()->alpha() > 0;
    }

    panels_test::PanelScene scene;
    std::shared_ptr<BoosterPanel> panel = std::make_shared<BoosterPanel>();
};

TEST_F(BoosterPanelTest, EightHiddenButtonsInTwoPlacesByTheirIndex) {
    ASSERT_EQ(panel->boosterButtons().size(), 8u);
    const engine::Rectangle& vp = scene.layout().visVP;
    for (std::size_t i = 0; i < C_Booster::TYPES.size(); ++i) {
        SCOPED_TRACE(C_Booster::TYPES[i]);
        auto b = button(C_Booster::TYPES[i]);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->type(), C_Booster::TYPES[i]);
        EXPECT_FALSE(b->visible());
        EXPECT_FALSE(b->touchable());
        // Even indices take the first place and odd ones the second, so index 5 goes to slot 5 % 2
        // = 1. Slots are percentages of the visible area: x = 25 in an area 400 wide lies 100 from
        // its left edge. The bounds are in stage coordinates, hence the added vp.x and vp.y.
        const engine::Rectangle& slot = BoosterPanel::PHONE_SLOTS[i % 2];
        engine::Rectangle r = b->getBounds(scene.stage.get());
        EXPECT_NEAR(r.x, vp.x + vp.width * slot.x / 100, 0.01);
        EXPECT_NEAR(r.y, vp.y + vp.height * slot.y / 100, 0.01);
        EXPECT_NEAR(r.width, vp.width * 0.16, 0.01);
        EXPECT_NEAR(r.height, vp.height * 0.14, 0.01);
    }
    // The two boosters offered together never share a place.
    for (const auto& [a, b] : {std::pair{C_Booster::AVERAGE, C_Booster::INTERVAL},
                               {C_Booster::DISTRIBUTION, C_Booster::FIFTY_FIFTY},
                               {C_Booster::AIR_STRIKE, C_Booster::FORTIFY},
                               {C_Booster::DESTROY_TOWER, C_Booster::RESTORE_TOWER}})
        EXPECT_NE(button(a)->y(), button(b)->y());
}

TEST_F(BoosterPanelTest, AnOfferShowsPictureDescriptionAndPriceAndPulses) {
    panel->activateBooster(C_Booster::AVERAGE, "gold", 20, true);
    auto b = button(C_Booster::AVERAGE);
    // Waiting exactly the fade time must be enough for full opacity, which the checks below
    // compare without tolerance.
    scene.advance(BoosterPanel::OFFER_FADE_TIME);
    EXPECT_TRUE(faceShown(*b));
    EXPECT_EQ(b->alpha(), 1);
    EXPECT_EQ(b->mainButton()->alpha(), 1);
    EXPECT_TRUE(b->touchable());
    EXPECT_EQ(b->priceTF()->text(), "20");
    EXPECT_TRUE(b->coin()->visible());
    EXPECT_FALSE(b->diamond()->visible());
    EXPECT_EQ(b->descriptionTF()->text(), "Average");
    EXPECT_FALSE(overlayShown(*b));
    // The skin pulses from the base colour to 0xB84800 and back, 0.5 s each way.
    std::set<std::uint32_t> colours;
    std::uint32_t reddest = 0;
    // 120 frames are two seconds, or two full pulses.
    for (int frame = 0; frame < 120; ++frame) {
        scene.frames(1);
        colours.insert(b->mainSkin()->color());
        // Shifting by 16 bits leaves the red part of 0xRRGGBB, so 0xB84800 gives 0xB8.
        reddest = std::max(reddest, b->mainSkin()->color() >> 16);
    }
    // A hard switch between two colours would yield only two values; more than 20 prove a gradual
    // change. The limit of 0xB0 below allows for no frame hitting the peak of 0xB8 exactly.
    EXPECT_GT(colours.size(), 20u);
    EXPECT_GE(reddest, 0xB0u);
    // Another booster's button is not touched.
    EXPECT_FALSE(button(C_Booster::INTERVAL)->visible());
}

TEST_F(BoosterPanelTest, AnUnaffordableOfferShowsAtHalfOpacityAndCannotBePressed) {
    panel->activateBooster(C_Booster::AVERAGE, "gold", 20, false);
    auto b = button(C_Booster::AVERAGE);
    scene.advance(0.5);
    EXPECT_TRUE(faceShown(*b));
    EXPECT_DOUBLE_EQ(b->mainButton()->alpha(), BoosterButton::UNUSABLE_ALPHA);
    EXPECT_EQ(b->priceTF()->text(), "20");
    EXPECT_TRUE(b->coin()->visible());
    EXPECT_NE(b->mainSkin()->color(), BoosterButton::BASE_COLOR); // still pulsing
    scene.tapOn(*b);
    // Leaves time for a delayed request to turn up before the list is checked.
    scene.advance(1);
    EXPECT_TRUE(sent(MainGameEvent::BOOSTER_USE_REQUEST).empty());
}

TEST_F(BoosterPanelTest, PricesAreWholeAndTheIconFollowsTheCurrency) {
    auto b = button(C_Booster::INTERVAL);
    // All rows run on one button without hiding it in between, so their order matters: "bananas"
    // shows the diamond only because the row before it did. Moved behind a gold row it would keep
    // the coin.
    struct Case {
        const char* currency;
        double price;
        const char* text;
        bool coin, diamond;
    };
    const Case cases[] = {
        {"gold", 0, "", true, false},      // no price, the coin still shows
        {"gold", 12.9, "12", true, false}, // cut toward zero
        {"diamonds", 3, "3", false, true},
        {"bananas", 7, "7", false, true}, // an unknown currency leaves the icons
        {"", 5, "5", false, false},
        {"gold", -2.5, "-2", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + std::to_string(c.price));
        // The clock stands still here: price and icons must be right as soon as the call returns.
        // The last row tells cutting from rounding down, since -2.5 becomes -2 and not -3.
        panel->activateBooster(C_Booster::INTERVAL, c.currency, c.price, true);
        EXPECT_EQ(b->priceTF()->text(), c.text);
        EXPECT_EQ(b->coin()->visible(), c.coin);
        EXPECT_EQ(b->diamond()->visible(), c.diamond);
    }
}

TEST_F(BoosterPanelTest, APressSendsOneRequestHoweverOftenItIsPressed) {
    panel->activateBooster(C_Booster::FIFTY_FIFTY, "gold", 10, true);
    auto b = button(C_Booster::FIFTY_FIFTY);
    scene.advance(0.3);
    scene.tapOn(*b);
    scene.tapOn(*b); // the same frame
    scene.frames(1);
    // A frame later the tap is still ignored, because the face stopped taking touches with the
    // first press.
    scene.tapOn(*b);
    EXPECT_FALSE(b->mainButton()->touchable());
    // The face flashes yellow, comes back to the base colour and stays until the screen takes it.
    scene.advance(BoosterButton::PRESS_LEG - 1.0 / 60);
    // One frame passed between the taps above, so the wait was a frame shorter than the leg and
    // ends just where the flash reaches its full colour.
    EXPECT_EQ(b->mainSkin()->color(), BoosterButton::PRESS_COLOR);
    scene.tapOn(*b);
    // The second leg leads back to the base colour, and the pulse of the offer does not start
    // again.
    scene.advance(BoosterButton::PRESS_LEG);
    EXPECT_EQ(b->mainSkin()->color(), BoosterButton::BASE_COLOR);
    scene.tapOn(*b);
    // Five taps in all gave one request and one click.
    EXPECT_EQ(sent(MainGameEvent::BOOSTER_USE_REQUEST), std::vector<std::string>{C_Booster::FIFTY_FIFTY});
    EXPECT_EQ(scene.sounds.count("clickSnd"), 1u);
    EXPECT_TRUE(faceShown(*b));

    // The next offer can be pressed again.
    panel->activateBooster(C_Booster::FIFTY_FIFTY, "gold", 10, true);
    // A new offer makes the face touchable again; without it the button would stay deaf after its
    // first use.
    scene.advance(0.3);
    scene.tapOn(*b);
    EXPECT_EQ(sent(MainGameEvent::BOOSTER_USE_REQUEST).size(), 2u);
}

TEST_F(BoosterPanelTest, AResultStaysOverTheButtonUntilTheBoostersAreHidden) {
    panel->activateBooster(C_Booster::INTERVAL, "gold", 30, true);
    auto b = button(C_Booster::INTERVAL);
    scene.advance(0.3);
    scene.tapOn(*b);
    // The result goes up first and the face is withdrawn second. Deactivating a booster takes away
    // its face but leaves the overlay standing.
    panel->showInfo(C_Booster::INTERVAL, "120-180");
    panel->deactivateBooster(C_Booster::INTERVAL, false);
    scene.advance(0.5);
    EXPECT_FALSE(b->mainButton()->visible());
    EXPECT_TRUE(overlayShown(*b));
    EXPECT_EQ(b->overlayButton()->labelTF()->text(), "120-180");
    EXPECT_EQ(b->overlaySkin()->color(), BoosterButton::INFO_COLOR);
    EXPECT_EQ(b->overlayButton()->labelTF()->color(), BoosterButton::INFO_TEXT_COLOR);
    EXPECT_FALSE(b->touchable()); // a display, not a control
    // The same overlay serves results and cancelling, so a tap on a result must not be taken for a
    // cancel.
    scene.tapOn(*b);
    EXPECT_TRUE(sent(MainGameEvent::BOOSTER_USE_CANCEL).empty());

    panel->deactivateAllBoosters(); // overlays stay
    scene.advance(0.5);
    EXPECT_TRUE(overlayShown(*b));
    // Of the two calls that address all boosters, only this one removes the overlays.
    panel->hideAllBoosters();
    scene.advance(0.5);
    EXPECT_FALSE(overlayShown(*b));
}

TEST_F(BoosterPanelTest, TheArmyBoosterInUseOffersToCancelItsTargetChoice) {
    panel->activateBooster(C_Booster::DESTROY_TOWER, "gold", 50, true);
    panel->activateBooster(C_Booster::RESTORE_TOWER, "gold", 40, true);
    auto destroy = button(C_Booster::DESTROY_TOWER), restore = button(C_Booster::RESTORE_TOWER);
    scene.advance(0.3);
    // One above the other on phones.
    EXPECT_DOUBLE_EQ(destroy->x(), restore->x());
    // The lower edge of the first must not pass the upper edge of the second; 0.01 absorbs
    // rounding.
    EXPECT_LT(destroy->y() + destroy->height() - 0.01, restore->y());
    scene.tapOn(*destroy);
    EXPECT_EQ(sent(MainGameEvent::BOOSTER_USE_REQUEST), std::vector<std::string>{C_Booster::DESTROY_TOWER});
    // The cancel overlay replaces the face of the pressed booster, while its partner is simply
    // withdrawn and gets no overlay.
    panel->showCancelButton(C_Booster::DESTROY_TOWER);
    panel->deactivateBooster(C_Booster::RESTORE_TOWER, false);
    scene.advance(0.3);
    EXPECT_TRUE(overlayShown(*destroy));
    EXPECT_EQ(destroy->overlaySkin()->color(), BoosterButton::CANCEL_COLOR);
    EXPECT_EQ(destroy->overlayButton()->labelTF()->text(), "Cancel");
    EXPECT_EQ(destroy->overlayButton()->labelTF()->color(), 0xFFFFFFu);
    EXPECT_FALSE(faceShown(*restore));

    scene.tapOn(*destroy);
    EXPECT_EQ(sent(MainGameEvent::BOOSTER_USE_CANCEL), std::vector<std::string>{C_Booster::DESTROY_TOWER});
    scene.tapOn(*destroy); // the overlay went deaf at once
    scene.advance(0.3);
    EXPECT_EQ(sent(MainGameEvent::BOOSTER_USE_CANCEL).size(), 1u);
    // A cancel removes its own overlay; the panel is not told to hide anything.
    EXPECT_FALSE(overlayShown(*destroy));
}

TEST_F(BoosterPanelTest, HidingDuringThePulseFadesTheTintBackAndTheButtonOut) {
    panel->activateBooster(C_Booster::AVERAGE, "gold", 20, true);
    auto b = button(C_Booster::AVERAGE);
    scene.advance(0.75);
    // Without a tint at this moment the checks on its way back would prove nothing, so the test
    // stops here if there is none.
    ASSERT_NE(b->mainSkin()->color(), BoosterButton::BASE_COLOR);
    panel->hideAllBoosters();
    // Touches end with the call itself, before any fading has taken place.
    EXPECT_FALSE(b->touchable());
    scene.advance(0.2);
    // The face is gone after 0.2 s but the tint needs longer, so the colour has to go on changing
    // on a face nobody sees. Cutting it off with the fade would leave the next offer starting from
    // a wrong colour.
    EXPECT_FALSE(b->mainButton()->visible());
    EXPECT_NE(b->mainSkin()->color(), BoosterButton::BASE_COLOR); // still on its way back
    scene.advance(0.3);
    EXPECT_EQ(b->mainSkin()->color(), BoosterButton::BASE_COLOR);
    scene.advance(2);
    EXPECT_EQ(b->mainSkin()->color(), BoosterButton::BASE_COLOR); // the pulse is over
}

TEST_F(BoosterPanelTest, ATypeWithoutAButtonIsReportedAndChangesNothing) {
    // This fixture does not capture errors by itself, so the capture lives only in this test.
    testing_support::ErrorCapture errors;
    panel->activateBooster("recruit", "gold", 10, true);
    panel->showInfo("", "1-2");
    // One report per call, and neither call throws or shows a button.
    EXPECT_EQ(errors.reports.size(), 2u);
    for (const auto& [type, b] : panel->boosterButtons()) EXPECT_FALSE(b->visible()) << type;
}

TEST_F(BoosterPanelTest, DestroyTwiceIsHarmless) {
    panel->activateBooster(C_Booster::AVERAGE, "gold", 20, true);
    scene.advance(0.3);
    // Destroyed while the offer is still pulsing. The clock then runs on, so an animation left
    // behind would get its chance to touch the emptied panel.
    panel->destroy();
    panel->destroy();
    scene.advance(1);
    EXPECT_EQ(panel->numChildren(), 0u);
    // A late call from a screen must also cope with a panel that has no buttons left.
    panel->hideAllBoosters();
}

// The same set-up in the tablet layout. The phone tests are not repeated for it, since gtest runs
// only the tests written for this class.
class TabletBoosterPanelTest : public BoosterPanelTest {
protected:
    TabletBoosterPanelTest() : BoosterPanelTest(false) {}
};

TEST_F(TabletBoosterPanelTest, TheTwoPlacesStandSideBySideAlongTheBottom) {
    const engine::Rectangle& vp = scene.layout().visVP;
    for (std::size_t i = 0; i < C_Booster::TYPES.size(); ++i) {
        // The same rule of even and odd indices as on phones, with the tablet's own pair of
        // places.
        const engine::Rectangle& slot = BoosterPanel::TABLET_SLOTS[i % 2];
        engine::Rectangle r = button(C_Booster::TYPES[i])->getBounds(scene.stage.get());
        EXPECT_NEAR(r.x, vp.x + vp.width * slot.x / 100, 0.01) << C_Booster::TYPES[i];
        EXPECT_NEAR(r.y, vp.y + vp.height * slot.y / 100, 0.01) << C_Booster::TYPES[i];
    }
}

} // namespace
