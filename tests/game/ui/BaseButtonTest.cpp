/*
 * Checks the buttons, check box, text input and scroll bars built by UserInterfaceFactory,
 * together with tooltips, button groups and menu entries. The scene's viewport is 480 x 320 and
 * sizes are given in percent of it, so a 20 by 10 button measures 96 x 32. Touches and time are
 * fed in through the scene, which makes each animation step exact. A tap on an ordinary button
 * gives two signals: TRIGGERED at once, and BASE_BUTTON_CLICKED later, when the bounce is over.
 */
#include "game/views/components/BaseButton.hpp"

#include "engine/display/Scale9Image.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ScrollBar.hpp"
#include "engine/kit/TextInput.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/ButtonGroup.hpp"
#include "game/views/components/MainMenuButton.hpp"
#include "game/views/components/Tooltip.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using engine::Rectangle;
using game::BaseButton;

namespace {

class BaseButtonTest : public ::testing::Test {
protected:
    // A default button placed at (x, y) on the screen layer.
    std::shared_ptr<BaseButton> place(double x, double y, const std::string& label = "Go") {
        auto b = factory.getDefaultButton(label, 20, 10);
        b->setPosition(x, y);
        scene.subLayer->addChild(b);
        return b;
    }
    // Counts what a button sends.
    struct Heard {
        int clicked = 0;
        int triggered = 0;
        std::vector<engine::Subscription> subs;
    };
    // The callbacks write into the returned object, so the caller keeps it for as long as the
    // button may send. Clicks are heard on the layer and would count for any button there,
    // triggers only for b.
    std::unique_ptr<Heard> listen(BaseButton& b) {
        auto h = std::make_unique<Heard>();
        // The address of the Heard itself stays the same when the unique_ptr is handed to the
        // caller, so the callbacks can hold it.
        Heard* raw = h.get();
        // BASE_BUTTON_CLICKED bubbles: it is heard on the layer.
        h->subs.push_back(scene.subLayer->addEventListener(BaseButton::BASE_BUTTON_CLICKED,
                                                           [raw](engine::Event&) { ++raw->clicked; }));
        h->subs.push_back(
            b.addEventListener(engine::KitEvent::TRIGGERED, [raw](engine::Event&) { ++raw->triggered; }));
        return h;
    }

    test_support::UiScene scene;
    // Refers into scene, so it has to be declared after it.
    game::UserInterfaceFactory& factory = scene.uiFactory();
};

TEST_F(BaseButtonTest, DefaultButtonLabelFillsTheButton) {
    // 22 % of 480 is 105.6 and 10 % of 320 is 32. The button keeps the fraction, while the label
    // box is rounded to 106.
    auto b = factory.getDefaultButton("Play", 22, 10);
    EXPECT_DOUBLE_EQ(b->width(), 105.6);
    EXPECT_DOUBLE_EQ(b->height(), 32);
    const auto& tf = b->labelTF();
    ASSERT_TRUE(tf);
    EXPECT_EQ(tf->text(), "Play");
    EXPECT_DOUBLE_EQ(tf->boxWidth(), 106);
    EXPECT_DOUBLE_EQ(tf->boxHeight(), 32);
    EXPECT_DOUBLE_EQ(tf->fontSize(), 11.2); // 3.5 % of the viewport's height
    EXPECT_EQ(tf->fontName(), "MyriadBoldCond");
    EXPECT_TRUE(tf->bold());
    EXPECT_EQ(tf->color(), 0xFFFFFFu);
    auto skin = std::dynamic_pointer_cast<engine::Scale9Image>(b->currentSkin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->textures().texture, scene.store->getTexture("BaseButtonBlue"));
    EXPECT_DOUBLE_EQ(skin->width(), 105.6);
    // A higher child index is drawn later, so the label lies on top of the skin.
    EXPECT_GT(b->childIndex(tf.get()), b->childIndex(skin.get()));
    b->setIsEnabled(false);
    // The new state is applied by validate(), so it runs before the skin is read again.
    b->validate();
    auto disabled = std::dynamic_pointer_cast<engine::Scale9Image>(b->currentSkin());
    ASSERT_TRUE(disabled);
    EXPECT_EQ(disabled->textures().texture, scene.store->getTexture("BaseButtonDisabled"));
}

TEST_F(BaseButtonTest, LabelBoxProtocol) {
    // The rectangle is in fractions of the button and stays in force for every button built until
    // it is reset. On 96 x 32 it gives x 9.6, y 4.8, a box of 57.6 x 22.4 rounded to 58 x 22, and
    // a font size of 0.7 * 22.4 = 15.68.
    factory.setButtonLabelRect(Rectangle{0.1, 0.15, 0.6, 0.7});
    auto first = factory.getDefaultButton("A", 20, 10);
    auto second = factory.getDefaultButton("B", 40, 20);
    // Without a rectangle the label spans the whole button again, as the third button shows.
    factory.setButtonLabelRect(std::nullopt);
    auto third = factory.getDefaultButton("C", 20, 10);

    // The second button is 40 % by 20 % of the viewport, 192 x 64, so its label box is 115.2 x
    // 44.8, rounded to 115 x 45.
    for (const auto& [b, w, h] : {std::tuple{first, 96.0, 32.0}, std::tuple{second, 192.0, 64.0}}) {
        const auto& tf = b->labelTF();
        EXPECT_DOUBLE_EQ(tf->boxWidth(), std::round(0.6 * w));
        EXPECT_DOUBLE_EQ(tf->boxHeight(), std::round(0.7 * h));
        EXPECT_DOUBLE_EQ(tf->x(), 0.1 * w);
        EXPECT_DOUBLE_EQ(tf->y(), 0.15 * h);
        EXPECT_DOUBLE_EQ(tf->fontSize(), 0.7 * 0.7 * h);
    }
    const auto& centred = third->labelTF();
    EXPECT_DOUBLE_EQ(centred->x(), 0);
    EXPECT_DOUBLE_EQ(centred->boxWidth(), 96);
}

TEST_F(BaseButtonTest, ALabelBoxScopeEndsEvenWhenTheBuildStopsHalfWay) {
    try {
        // Sets the rectangle for as long as box lives. The exception thrown below destroys box on
        // its way out of the try block, which is what resets the factory.
        auto box = factory.labelRectScope({0.25, 0.15, 0.65, 0.7});
        auto withIcon = factory.getDefaultButton("row");
        EXPECT_DOUBLE_EQ(withIcon->labelTF()->x(), 0.25 * 96);
        factory.getDefaultButton("broken", 20, 8, true, {}, "noSuchSkin"); // throws
        FAIL() << "an unknown skin must throw";
    } catch (const std::invalid_argument&) {
    }
    EXPECT_FALSE(factory.buttonLabelRect());
    auto later = factory.getDefaultButton("later");
    EXPECT_DOUBLE_EQ(later->labelTF()->x(), 0);
}

TEST_F(BaseButtonTest, AnEmptyLabelStaysHiddenUntilItGetsAText) {
    // An empty text still creates a label, only an invisible one, so a text set later has
    // somewhere to go.
    auto b = factory.getDefaultButton("");
    ASSERT_TRUE(b->labelTF());
    EXPECT_FALSE(b->labelTF()->visible());
    b->setLabelText("Now");
    EXPECT_TRUE(b->labelTF()->visible());
    b->setLabelText("");
    EXPECT_FALSE(b->labelTF()->visible());

    // A base button is different: it has no label at all, and the label setters must cope with
    // that.
    auto plain = factory.getBaseButton(scene.assets().getImage("close_button"));
    EXPECT_DOUBLE_EQ(plain->width(), 40);
    plain->setLabelText("ignored"); // no label: nothing happens
    plain->setLabelColor(0x123456);
    EXPECT_FALSE(plain->labelTF());
}

TEST_F(BaseButtonTest, TwoTapsWithinTheBounceGiveTwoSoundsOneBounceAndOneClick) {
    auto b = place(100, 100);
    auto heard = listen(*b);
    // The point lies inside the button, which covers 100 to 196 across and 100 to 132 down.
    scene.tap(110, 110);
    EXPECT_EQ(heard->triggered, 1); // the kit's trigger at once
    scene.advance(0.1);
    // The bounce grows the button by a tenth in 0.1 s and shrinks it back in the next 0.1 s.
    // Growing about the centre moves the corner by half the gain: 4.8 to the left and 1.6 up.
    EXPECT_NEAR(b->scaleX(), 1.1, 1e-9);
    EXPECT_NEAR(b->x(), 100 - 0.05 * 96, 1e-9);
    EXPECT_NEAR(b->y(), 100 - 0.05 * 32, 1e-9);
    // This tap falls into the running bounce: it triggers and sounds, but starts neither a second
    // bounce nor a second click.
    scene.tap(110, 110);
    EXPECT_EQ(heard->triggered, 2);
    EXPECT_EQ(scene.sounds.count("clickSnd"), 2u);
    scene.advance(0.1);
    EXPECT_NEAR(b->scaleX(), 1, 1e-9);
    EXPECT_NEAR(b->x(), 100, 1e-9);
    EXPECT_EQ(heard->clicked, 0);
    scene.frames(1);
    EXPECT_EQ(heard->clicked, 1); // the frame after the bounce
    scene.advance(1);
    EXPECT_EQ(heard->clicked, 1);
}

TEST_F(BaseButtonTest, PressKindsTable) {
    // One row for each way a press can run. clicksAfterOneFrame tells an immediate click from one
    // that waits for the bounce.
    struct Case {
        const char* what;
        bool web;
        bool animation;
        int clicksAfterOneFrame;
        bool bounces;
    };
    const Case cases[] = {
        {"device, bounce", false, true, 0, true},
        {"device, no animation", false, false, 0, false},
        {"web build", true, true, 1, false},
    };
    for (const Case& c : cases) {
        // A static switch shared by all buttons, so it is set before each press and put back to
        // false at the end for the tests that follow.
        BaseButton::webBuild = c.web;
        auto b = place(100, 100);
        b->clickAnimationEnabled = c.animation;
        auto heard = listen(*b);
        // The sound count below is per case, so the effects of the case before must go.
        scene.sounds.effects.clear();
        scene.tap(110, 110);
        scene.frames(1);
        EXPECT_EQ(heard->clicked, c.clicksAfterOneFrame) << c.what;
        // One frame after the tap a bouncing button is already larger than 1.
        EXPECT_EQ(b->scaleX() > 1, c.bounces) << c.what;
        scene.advance(1);
        // A device button with its animation turned off never sends the click, although it still
        // sounds; the web build clicks without any bounce.
        EXPECT_EQ(heard->clicked, c.animation ? 1 : 0) << c.what;
        EXPECT_EQ(scene.sounds.count("clickSnd"), 1u) << c.what;
        // The next case places its button on the same spot, so the old one must not be there to
        // take the tap.
        b->removeFromParent(true);
    }
    BaseButton::webBuild = false;
}

TEST_F(BaseButtonTest, WebBuildHoverGrowsTheButtonAndShowsItsTooltipUntilThePointerLeaves) {
    // The destructor puts the switch back however the test is left.
    struct WebBuild {
        WebBuild() { BaseButton::webBuild = true; }
        ~WebBuild() { BaseButton::webBuild = false; }
    } web;
    auto b = place(50, 50);
    b->rolloverAnimationEnabled = true;
    auto tooltip = std::make_shared<game::Tooltip>("tip", 80, 30, "Myriad", "", false);
    b->setTooltip(tooltip);
    auto hover = [&](double x, double y) {
        scene.touches.enqueue(0, engine::TouchPhase::Hover, x, y);
        scene.touches.process(scene.clock.now());
    };
    hover(60, 60);
    // Hovering grows the button by 8 % about its centre: 7.68 wider, so x moves by half of that,
    // from 50 to 46.16.
    EXPECT_NEAR(b->scaleX(), 1.08, 1e-9);
    EXPECT_NEAR(b->x(), 50 - 0.04 * 96, 1e-9);
    EXPECT_NEAR(b->y(), 50 - 0.04 * 32, 1e-9);
    EXPECT_TRUE(tooltip->visible());
    hover(62, 61); // still over it: counted once
    EXPECT_NEAR(b->scaleX(), 1.08, 1e-9);
    // Away from the button the size returns at once, while the tooltip is only checked after 0.4
    // s, when it has gone.
    hover(400, 300);
    EXPECT_NEAR(b->scaleX(), 1, 1e-9);
    EXPECT_NEAR(b->x(), 50, 1e-9);
    scene.advance(0.4);
    EXPECT_FALSE(tooltip->visible());
}

TEST_F(BaseButtonTest, TheClickSoundCanBeChanged) {
    auto b = place(100, 100);
    // Replaces the default sound instead of adding to it, so clickSnd must stay at zero.
    b->setClickSndId("numButClickSnd");
    scene.tap(110, 110);
    EXPECT_EQ(scene.sounds.count("numButClickSnd"), 1u);
    EXPECT_EQ(scene.sounds.count("clickSnd"), 0u);
}

TEST_F(BaseButtonTest, ADisabledButtonIsHalfSeenAndIgnoresTaps) {
    auto b = place(100, 100);
    auto heard = listen(*b);
    // Not the same switch as setIsEnabled() in the test of the default button: that one is checked
    // by its skin, this one by half opacity and ignored taps.
    b->setEnabled(false);
    EXPECT_DOUBLE_EQ(b->alpha(), 0.5);
    scene.tap(110, 110);
    EXPECT_EQ(heard->triggered, 0);
    b->setEnabled(true);
    EXPECT_DOUBLE_EQ(b->alpha(), 1);
    scene.tap(110, 110);
    EXPECT_EQ(heard->triggered, 1);
}

TEST_F(BaseButtonTest, TooltipShowsOnlyAfterAHeldPressMovesAndHidesOnRelease) {
    auto b = place(50, 50);
    auto tooltip = std::make_shared<game::Tooltip>("Hint", 80, 30, "Myriad", "", false);
    b->setTooltip(tooltip);
    // Put in the tooltip layer when the button was attached? It was attached before: add it now.
    b->postConstruct();
    ASSERT_EQ(tooltip->parent(), scene.tooltipLayer.get());
    EXPECT_FALSE(tooltip->visible());
    EXPECT_FALSE(tooltip->touchable());
    auto heard = listen(*b);

    scene.press(60, 60);
    // 0.4 s is too short a hold for the tooltip, so this counts as a plain tap.
    scene.advance(0.4);
    scene.release(60, 60); // a short tap
    scene.advance(1);
    EXPECT_FALSE(tooltip->visible());
    EXPECT_EQ(heard->triggered, 1);

    scene.press(60, 60);
    // 0.55 s is long enough, but the hold alone shows nothing: it takes a move after that time.
    scene.advance(0.55);
    scene.release(60, 60); // lifted without a move in between
    scene.advance(1);
    EXPECT_FALSE(tooltip->visible());

    scene.press(60, 60);
    scene.advance(0.55);
    // One pixel of movement is enough once the hold time has passed.
    scene.move(61, 61);
    EXPECT_TRUE(tooltip->visible());
    scene.advance(0.4);
    EXPECT_NEAR(tooltip->alpha(), 1, 1e-9);
    scene.release(61, 61);
    EXPECT_EQ(heard->triggered, 3); // released over the button: still a press
    // The tooltip stays fully visible for at least 0.1 s after the release and is gone 0.2 s
    // later.
    scene.advance(0.1);
    EXPECT_NEAR(tooltip->alpha(), 1, 1e-9);
    scene.advance(0.2);
    EXPECT_FALSE(tooltip->visible());
    EXPECT_EQ(tooltip->parent(), scene.tooltipLayer.get()); // stays in the layer
}

// The tooltip goes on the side with more room, 5 away from the button. At x 20 its left edge is 20
// + 96 + 5 = 121; at x 360 it is 360 - 5 - 80 = 275. A button starting at 240, the middle of the
// viewport, is treated as right and gives 155.
TEST_F(BaseButtonTest, TooltipStandsBesideTheButtonTowardTheCentre) {
    struct Case {
        const char* quadrant;
        double x, y;
        double tipLeft;
    };
    // Button 96 x 32; tooltip 80 x 40.
    const Case cases[] = {
        {"left top", 20, 30, 20 + 96 + 5},
        {"left bottom", 20, 250, 20 + 96 + 5},
        {"right top", 360, 30, 360 - 5 - 80},
        {"right bottom", 360, 250, 360 - 5 - 80},
        {"on the centre line counts as right", 240, 30, 240 - 5 - 80},
    };
    for (const Case& c : cases) {
        auto b = place(c.x, c.y);
        auto tooltip = std::make_shared<game::Tooltip>("tip", 80, 40, "Myriad", "", false);
        b->setTooltip(tooltip);
        // Called directly, so neither a hold nor a move is needed here.
        b->showTooltip();
        EXPECT_NEAR(tooltip->x(), c.tipLeft, 1e-9) << c.quadrant;
        // Half the tooltip is 20 and half the button is 16, so a button at y 30 has its tooltip at
        // 26.
        EXPECT_NEAR(tooltip->y() + 20, c.y + 16, 1e-9) << c.quadrant; // centred vertically
        b->removeFromParent(true);
    }
}

TEST_F(BaseButtonTest, ANewTooltipDestroysTheOldOne) {
    auto b = place(50, 50);
    auto old = std::make_shared<game::Tooltip>("old", 80, 30, "Myriad", "", false);
    b->setTooltip(old);
    b->showTooltip();
    // Makes sure there was something to tear down; otherwise the zero below would prove nothing.
    ASSERT_GT(old->numChildren(), 0u);
    // Replacing a tooltip takes the old one off its layer and empties it, even though the test
    // still holds a pointer to it.
    b->setTooltip(std::make_shared<game::Tooltip>("new", 80, 30, "Myriad", "", false));
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(old->numChildren(), 0u);
    EXPECT_TRUE(b->hasTooltip());
    EXPECT_NE(b->tooltip(), old);
}

TEST_F(BaseButtonTest, ADestroyedButtonLeavesNoBounceTimerOrFadeBehind) {
    auto b = place(50, 50);
    auto tooltip = std::make_shared<game::Tooltip>("tip", 80, 30, "Myriad", "", false);
    b->setTooltip(tooltip);
    auto heard = listen(*b);

    scene.tap(60, 60);
    scene.advance(0.05);
    // Halfway through the growth. The second that follows would be long enough for the rest of the
    // bounce and its click, if they were still pending.
    b->destroy(); // mid-bounce
    scene.advance(1);
    EXPECT_EQ(heard->clicked, 0);
    EXPECT_EQ(tooltip->parent(), nullptr);
    EXPECT_EQ(tooltip->numChildren(), 0u);

    auto other = place(200, 50);
    auto tip2 = std::make_shared<game::Tooltip>("tip", 80, 30, "Myriad", "", false);
    other->setTooltip(tip2);
    scene.press(210, 60);
    scene.advance(0.3);
    // 0.3 s into the hold. The hold time then runs out during the advance, so the move after it
    // would show the tooltip if the timer had survived.
    other->destroy(); // while the tooltip timer runs
    scene.advance(1);
    scene.move(211, 61);
    EXPECT_FALSE(tip2->visible());
    scene.release(211, 61);
    // Destroying a button a second time must do no harm.
    b->destroy();
    EXPECT_TRUE(b->isDestroyed());
}

TEST_F(BaseButtonTest, OverlayPatternLiesBetweenSkinAndLabelAndFollowsTheSize) {
    auto b = factory.getDefaultButton("Stripes", 20, 10, true, {}, "BaseButtonBlue", "BaseButtonDisabled",
                                      "MyriadBoldCond", "buttonStripes");
    scene.subLayer->addChild(b);
    // The order of the children is skin at 0, pattern at 1 and the label above both.
    auto layer = std::dynamic_pointer_cast<engine::Sprite>(b->childAt(1));
    ASSERT_TRUE(layer);
    EXPECT_EQ(b->childIndex(b->currentSkin().get()), 0);
    EXPECT_GT(b->childIndex(b->labelTF().get()), 1);
    auto masked = std::dynamic_pointer_cast<engine::Sprite>(layer->childAt(0));
    ASSERT_TRUE(masked && masked->mask());
    EXPECT_DOUBLE_EQ(masked->mask()->width(), 96);

    b->setSize(150, 40);
    b->validate();
    // Fetched again from the layer, because a resize may have put a new sprite in place of the old
    // one.
    masked = std::dynamic_pointer_cast<engine::Sprite>(layer->childAt(0));
    EXPECT_DOUBLE_EQ(masked->mask()->width(), 150);
    EXPECT_DOUBLE_EQ(masked->mask()->height(), 40);

    // layer is still held by the test, so its missing parent can be checked after the button has
    // let go of it.
    b->removeFromParent();
    EXPECT_EQ(layer->parent(), nullptr); // dropped when leaving the stage
}

TEST_F(BaseButtonTest, ToggleButtonShowsTheActiveSkinWhileSelected) {
    // The first skin name is for the selected state, the second for the unselected one. The label
    // follows: white while selected, black otherwise.
    auto b = factory.getToggleButton("Friends", 20, 8, true, {}, "BaseButtonGreen", "BaseButtonRed");
    auto skinTexture = [&] {
        // A change of selection reaches the skin through validate(), so the helper calls it before
        // each look.
        b->validate();
        return std::dynamic_pointer_cast<engine::Scale9Image>(b->currentSkin())->textures().texture;
    };
    EXPECT_EQ(skinTexture(), scene.store->getTexture("BaseButtonRed"));
    EXPECT_EQ(b->labelTF()->fontName(), "Myriad");
    b->setIsSelected(true);
    EXPECT_EQ(skinTexture(), scene.store->getTexture("BaseButtonGreen"));
    EXPECT_EQ(b->labelTF()->color(), 0xFFFFFFu);
    b->setIsSelected(false);
    EXPECT_EQ(skinTexture(), scene.store->getTexture("BaseButtonRed"));
    EXPECT_EQ(b->labelTF()->color(), 0u);
    // Disabled and unselected, the button keeps the unselected skin.
    b->setIsEnabled(false);
    EXPECT_EQ(skinTexture(), scene.store->getTexture("BaseButtonRed"));
}

TEST_F(BaseButtonTest, CheckBoxTogglesOnEveryTapAtItsHeight) {
    // 4.5 % of 320 is 14.4.
    auto box = factory.getCheckBox(4.5);
    EXPECT_NEAR(box->height(), 14.4, 1e-9);
    box->setPosition(100, 100);
    scene.subLayer->addChild(box);
    EXPECT_FALSE(box->isSelected());
    scene.tap(105, 105);
    EXPECT_TRUE(box->isSelected());
    // The icon for the new state is chosen in validate(), so it is read only afterwards.
    box->validate();
    ASSERT_TRUE(box->currentIcon());
    scene.tap(105, 105);
    EXPECT_FALSE(box->isSelected());
}

TEST_F(BaseButtonTest, TextInputInTheSystemStyle) {
    // A font size of 0 means it is derived from the box: 40 % of 32 is 12.8. The box itself is 40
    // % by 10 % of the viewport, 192 x 32.
    auto input = factory.getTextInput("Search", 0, 40, 10, true, {}, "textInputBg");
    EXPECT_EQ(input->text(), "Search");
    EXPECT_DOUBLE_EQ(input->width(), 192);
    EXPECT_DOUBLE_EQ(input->height(), 32);
    EXPECT_DOUBLE_EQ(input->fontSize(), 12.8); // 40 % of the box height
    EXPECT_EQ(input->fontName(), "Helvetica");
    EXPECT_EQ(input->color(), 0x551412u);
    auto skin = std::dynamic_pointer_cast<engine::Scale9Image>(input->currentBackground());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->textures().texture, scene.store->getTexture("textInputBg"));
    // With the flag false the font size of 5 is used as it stands.
    auto sized = factory.getTextInput("x", 5, 40, 10, false);
    EXPECT_DOUBLE_EQ(sized->fontSize(), 5);
    EXPECT_DOUBLE_EQ(sized->width(), 192); // the size is always in percent
}

TEST_F(BaseButtonTest, ScrollBarFactoryMakesANewSkinnedBarEachCall) {
    // The result is a maker, not a bar: each call must build its own bar, since two lists cannot
    // share one.
    auto make = factory.getScrollBarFactory();
    auto first = make(), second = make();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->direction(), engine::ScrollBar::Direction::Vertical);
    first->thumb()->validate();
    auto thumb = std::dynamic_pointer_cast<engine::Scale9Image>(first->thumb()->defaultSkin());
    auto track = std::dynamic_pointer_cast<engine::Scale9Image>(first->minimumTrack()->defaultSkin());
    ASSERT_TRUE(thumb && track);
    EXPECT_EQ(thumb->textures().texture, scene.store->getTexture("vScrollBar"));
    EXPECT_EQ(track->textures().texture, scene.store->getTexture("vScrollBarBg"));
    EXPECT_NEAR(thumb->width(), 4.8, 1e-9); // 1 % of the viewport's width
}

TEST_F(BaseButtonTest, ButtonGroupSequence) {
    game::ButtonGroup group;
    std::vector<std::shared_ptr<BaseButton>> buttons;
    const char* names[] = {"day", "week", "all"};
    for (int i = 0; i < 3; ++i) {
        // The buttons start at 20, 130 and 240 and are 96 wide, so the taps at 30 and 140 hit the
        // first and the second.
        auto b = place(20 + 110 * i, 100, names[i]);
        b->data = std::string(names[i]);
        buttons.push_back(b);
    }
    int changes = 0;
    auto sub =
        group.addEventListener(game::MainGameEvent::BUTTON_GROUP_CHANGE, [&](engine::Event&) { ++changes; });
    // Adding the buttons selects the first one without sending a change, so a listener set up
    // earlier hears nothing yet.
    group.addButtons(buttons);
    EXPECT_EQ(group.selectedButton(), buttons[0]);
    EXPECT_EQ(buttons[0]->labelTF()->color(), 0xFFFFFFu);
    EXPECT_EQ(buttons[1]->labelTF()->color(), 0u);
    EXPECT_EQ(buttons[2]->labelTF()->color(), 0u);
    EXPECT_EQ(changes, 0);

    // Tapping the button that is already selected is no change.
    scene.tap(30, 110); // the selected one
    EXPECT_EQ(changes, 0);
    scene.tap(140, 110);
    EXPECT_EQ(changes, 1); // at once, not after the bounce
    EXPECT_EQ(group.selectedButton(), buttons[1]);
    EXPECT_EQ(buttons[1]->labelTF()->color(), 0xFFFFFFu);
    EXPECT_EQ(buttons[0]->labelTF()->color(), 0u);

    // No button has this name: the selection stays and no event is sent.
    group.selectButtonByName("month");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(group.selectedButton(), buttons[1]);
    // A selection made by code is announced just like a tap.
    group.selectButtonByName("all");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(group.selectedButton(), buttons[2]);
}

TEST_F(BaseButtonTest, MainMenuButtonCarriesItsScreenCallbackAndPlace) {
    int called = 0;
    game::MainMenuButton button(
        engine::ViewClass::of<engine::Sprite>(), [&](engine::Event&) { ++called; },
        scene.assets().getImage("close_button"), 3);
    EXPECT_TRUE(button.view.is<engine::Sprite>());
    EXPECT_EQ(button.id, 3);
    // The callback takes its event by reference, so a named one is needed; its type plays no part
    // here.
    engine::Event e("x");
    button.callback(e);
    EXPECT_EQ(called, 1);
}

} // namespace
