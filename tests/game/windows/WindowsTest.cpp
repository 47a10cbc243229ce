/*
 * Runs the game's windows in a 480 x 320 test scene and checks their layout, opening, closing,
 * touches and events. A window reaches its layer through the window controller or by addChild, is
 * built by create(), grows in, and fades out after close(). Alert, confirm and no-net windows are
 * built and destroyed by their mediators, whereas the tests call create() themselves for
 * RowsWindow and plain BaseWindow. Time passes only through scene.advance(), so a test has to wait
 * out an animation before it measures or taps.
 */
#include "game/views/windows/AlertWindow.hpp"
#include "game/views/windows/BaseWindow.hpp"
#include "game/views/windows/ConfirmWindow.hpp"
#include "game/views/windows/NoNetWindow.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/models/GameModel.hpp"
#include "game/views/components/BaseButton.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using engine::Rectangle;

namespace {

// A window of plain rows: each size is one row holding a quad of that size.
class RowsWindow : public game::BaseWindow {
public:
    explicit RowsWindow(std::vector<std::pair<double, double>> sizes, bool modal = true)
        : BaseWindow(modal, "rankingsBackground"), sizes_(std::move(sizes)) {}
    // The order matters: the base builds the containers that the rows go into, and the close
    // button is placed by the panel's width, which is settled once finishDrawing() has measured
    // the rows.
    void create() override {
        BaseWindow::create();
        for (auto [w, h] : sizes_) {
            addRow();
            addElement(std::make_shared<engine::Quad>(w, h));
        }
        finishDrawing();
        drawCloseButton();
        fadeIn();
    }

private:
    std::vector<std::pair<double, double>> sizes_;
};

// Builds a text table from pairs of id and text. An id given twice keeps its last text.
game::LocaleController::Table texts(std::initializer_list<std::pair<const char*, const char*>> entries) {
    game::LocaleController::Table table;
    for (const auto& [id, text] : entries) table[id].text = text;
    return table;
}

class WindowsTest : public ::testing::Test {
protected:
    // The scene is a member, so it is complete before this body runs. The texts differ from their
    // ids ("OK" becomes "Okay"), so a label that skipped the look-up would be noticed.
    WindowsTest() {
        scene.locale().setTexts("en", texts({{"OK", "Okay"},
                                             {"Yes", "Yes!"},
                                             {"No", "No!"},
                                             {"LOC_Leave", "Leave the match?"},
                                             {"LOC_NoConnection", "No connection"},
                                             {"LOC_Title", "Rankings"}}));
    }

    // Shows the window through the window controller.
    template <class W>
    std::shared_ptr<W> show(std::shared_ptr<W> window) {
        scene.windows().displayWindow(window);
        return window;
    }
    // Bounds taken against nullptr are in stage coordinates, the ones tap() expects. They are read
    // at the moment of the tap, so this also hits a button whose window is being animated.
    void tapCentreOf(const engine::DisplayObject& o) {
        Rectangle b = o.getBounds(nullptr);
        scene.tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    bool onLayer(const engine::DisplayObject* window) const { return scene.mainView->holds(window); }

    // Registers the mediators that build a window when it reaches the layer and destroy it when it
    // leaves. Without them a shown AlertWindow would have no message or buttons to look at.
    test_support::UiScene scene{[](engine::Container& c) { c.make<game::MiniMediators>(); }};
};

TEST_F(WindowsTest, PanelIsItsRowsPlusTheMarginsCentredInTheViewport) {
    auto window =
        std::make_shared<RowsWindow>(std::vector<std::pair<double, double>>{{100, 20}, {200, 30}, {50, 10}});
    scene.mainLayer->addChild(window);
    window->create();
    // Lets the opening finish, since bounds measured while the panel is still growing would be too
    // small or too large.
    scene.advance(0.4);
    // Rows are 0.015 of the stage height apart, here 4.8. Three rows have two gaps, so the content
    // is 60 + 9.6 = 69.6 high. With margins of 14.4 at the sides and 19.2 above and below, the
    // panel becomes 228.8 x 108.
    const double gap = 0.015 * 320;
    EXPECT_NEAR(window->currentWidth, 200, 1e-9);
    EXPECT_NEAR(window->currentHeight, 20 + 30 + 10 + 2 * gap, 1e-9);
    Rectangle panel = window->windowBackground->getBounds(nullptr);
    EXPECT_NEAR(panel.width, 200 + 2 * 0.03 * 480, 1e-9);
    EXPECT_NEAR(panel.height, 60 + 2 * gap + 2 * 0.06 * 320, 1e-9);
    EXPECT_NEAR(panel.x + panel.width / 2, 240, 1e-9);
    EXPECT_NEAR(panel.y + panel.height / 2, 160, 1e-9);
    // Rows stack from the top margin, each centred on the widest.
    Rectangle first = window->rows[0]->getBounds(nullptr), second = window->rows[1]->getBounds(nullptr);
    EXPECT_NEAR(first.y, panel.y + 0.06 * 320, 1e-9);
    EXPECT_NEAR(first.x + first.width / 2, 240, 1e-9);
    EXPECT_NEAR(second.y, first.bottom() + gap, 1e-9);
    // The second row is the widest, so it alone starts right at the side margin.
    EXPECT_NEAR(second.x, panel.x + 0.03 * 480, 1e-9);
}

TEST_F(WindowsTest, RowsWithASizeAreAtLeastThatBigAndAutoXPlacesElementsOneGapApart) {
    auto window = std::make_shared<game::BaseWindow>(true, "rankingsBackground");
    scene.mainLayer->addChild(window);
    window->create();
    // The arguments are least sizes. This row gets no element and still has to be 150 wide; the
    // next has to be 16 high although its quads are only 10.
    window->addRow(150, 0);
    window->addRow(1, 16);
    auto a = std::make_shared<engine::Quad>(30, 10), b = std::make_shared<engine::Quad>(40, 10);
    window->addElement(a, true);
    window->addElement(b, true);
    // The second element starts after the first one's 30 plus a gap of 9.6, at 39.6. That row ends
    // up 79.6 wide, so the empty row of 150 decides the window's width.
    EXPECT_DOUBLE_EQ(b->x(), 30 + 0.02 * 480);
    window->finishDrawing();
    EXPECT_NEAR(window->rows[0]->width(), 150, 1e-9);
    EXPECT_NEAR(window->rows[1]->height(), 16, 1e-9);
    // With no element added, child 0 is what gives the row its size, and it must not be seen.
    EXPECT_FALSE(window->rows[0]->childAt(0)->visible());
    EXPECT_NEAR(window->currentWidth, 150, 1e-9);
}

TEST_F(WindowsTest, OpeningGrowsThePanelAndAnnouncesItOnce) {
    auto window = std::make_shared<RowsWindow>(std::vector<std::pair<double, double>>{{100, 40}});
    int fadedIn = 0;
    // The listener is on the layer and not on the window, so it hears the event only if that
    // bubbles up.
    auto sub = scene.mainLayer->addEventListener(game::BaseWindow::WINDOW_FADEIN_COMPLETE,
                                                 [&](engine::Event&) { ++fadedIn; });
    scene.mainLayer->addChild(window);
    window->create();
    // Only the container is scaled and faded. The shade is not part of it, or it would be small
    // and invisible at the start too.
    EXPECT_DOUBLE_EQ(window->windowContainer->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(window->windowContainer->alpha(), 0);
    EXPECT_DOUBLE_EQ(window->windowShade->alpha(), 0.65); // the shade shows at once
    scene.advance(0.2);
    EXPECT_GT(window->windowContainer->scaleX(), 1); // the back ease overshoots
    // 0.35 seconds in all, by which time the overshoot has settled back to full size.
    scene.advance(0.15);
    EXPECT_NEAR(window->windowContainer->scaleX(), 1, 1e-9);
    EXPECT_NEAR(window->windowContainer->alpha(), 1, 1e-9);
    EXPECT_EQ(fadedIn, 1);
    // The extra second would reveal a second announcement.
    scene.advance(1);
    EXPECT_EQ(fadedIn, 1);
}

TEST_F(WindowsTest, CloseButtonSitsInTheTopRightCornerAndCloses) {
    auto window = show(std::make_shared<RowsWindow>(std::vector<std::pair<double, double>>{{200, 60}}));
    window->create();
    scene.advance(0.4);
    auto& close = *window->closeButton;
    EXPECT_NEAR(close.height(), 0.06 * 320, 1e-9);
    double side = close.width();
    double panelWidth = window->windowBackground->width();
    // Two button widths back from the right edge leaves one button width free beside it, the same
    // distance as above it.
    EXPECT_NEAR(close.x(), panelWidth - 2 * side, 1e-9);
    EXPECT_NEAR(close.y(), side, 1e-9);
    tapCentreOf(close);
    scene.advance(0.3);
    EXPECT_FALSE(onLayer(window.get()));
}

TEST_F(WindowsTest, ModalShadeTakesTheTouchesANonModalWindowLetsThemThrough) {
    auto below = std::make_shared<engine::Quad>(480, 320);
    int touched = 0;
    auto sub = below->addEventListener("touch", [&](engine::Event&) { ++touched; });
    scene.subLayer->addChild(below);
    for (bool modal : {true, false}) {
        // Reset for each round, so that the touches of one window do not count for the next.
        touched = 0;
        auto window =
            show(std::make_shared<RowsWindow>(std::vector<std::pair<double, double>>{{100, 40}}, modal));
        window->create();
        scene.advance(0.4);
        EXPECT_EQ(window->windowShade != nullptr, modal);
        // The panel here is 128.8 x 78.4 around the centre and starts at about x 175.6 and y
        // 120.8, so this point can only meet the shade or the quad below.
        scene.tap(10, 10); // outside the panel
        EXPECT_EQ(touched > 0, !modal) << "modal " << modal;
        // The window has to be gone before the next round, or its shade would still take the
        // touches meant to pass the non-modal one.
        window->close();
        scene.advance(0.3);
    }
}

TEST_F(WindowsTest, AClosedWindowThatAScreenHoldsNoLongerTakesTouches) {
    auto below = std::make_shared<engine::Quad>(480, 320);
    int touched = 0;
    auto sub = below->addEventListener("touch", [&](engine::Event&) { ++touched; });
    scene.subLayer->addChild(below);
    auto window = std::make_shared<RowsWindow>(std::vector<std::pair<double, double>>{{100, 40}});
    // Nobody takes the window off this layer when it closes, so it has to stop catching touches by
    // itself; otherwise its faded shade would go on blocking the screen below.
    scene.subLayer->addChild(window); // not through the window controller
    window->create();
    scene.advance(0.4);
    scene.tap(10, 10);
    EXPECT_EQ(touched, 0);
    window->close();
    scene.advance(0.3);
    EXPECT_EQ(window->parent(), scene.subLayer.get()); // left where it is
    scene.tap(10, 10);
    EXPECT_GT(touched, 0);
}

TEST_F(WindowsTest, FadeOutListenersRunWhileTheWindowIsStillOnItsLayer) {
    // The shared pointer keeps the alert alive after it has left the layer, so it can still be
    // asked about its state below.
    auto alert = show(std::make_shared<game::AlertWindow>("OK"));
    scene.advance(0.4);
    std::vector<bool> onLayerWhenHeard;
    auto sub = alert->addEventListener(game::BaseWindow::WINDOW_FADEOUT_COMPLETE, [&](engine::Event&) {
        onLayerWhenHeard.push_back(onLayer(alert.get()));
    });
    alert->close();
    scene.advance(0.1);
    EXPECT_TRUE(onLayer(alert.get()));
    // A wide band, from below 0 up to 0.55: it only asks that the fade is well under way after
    // half of its 0.2 seconds.
    EXPECT_NEAR(alert->alpha(), 0.25, 0.3);
    scene.advance(0.1);
    // One entry, and it is true: the event came once, before the window was removed. Listeners may
    // therefore still rely on its place on the layer.
    EXPECT_EQ(onLayerWhenHeard, std::vector<bool>{true});
    EXPECT_FALSE(onLayer(alert.get()));
    EXPECT_TRUE(alert->isDestroyed());
    EXPECT_EQ(alert->numChildren(), 0u);
}

TEST_F(WindowsTest, AlertTextIsLocalisedOrShownAsItStands) {
    struct Case {
        const char* text;
        bool localize;
        const char* shown;
    };
    // An id with no entry in the table comes back as it is, so "LOC_Unknown" shows its own name
    // and not an empty message.
    const Case cases[] = {
        {"LOC_Leave", true, "Leave the match?"},
        {"LOC_Leave", false, "LOC_Leave"},
        {"Plain words", false, "Plain words"},
        {"LOC_Unknown", true, "LOC_Unknown"},
    };
    for (const Case& c : cases) {
        auto alert = show(std::make_shared<game::AlertWindow>(c.text, true, c.localize));
        EXPECT_EQ(alert->messageTF->text(), c.shown) << c.text;
        EXPECT_EQ(alert->okButton->labelTF()->text(), "Okay");
        auto panel = std::dynamic_pointer_cast<engine::Scale9Image>(alert->windowBackground);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->textures().texture, scene.store->getTexture("rankingsBackground"));
        alert->close();
        scene.advance(0.3);
    }
}

TEST_F(WindowsTest, AlertOkSendsOneTriggeredEvenWhenPressedAgainWhileClosing) {
    auto alert = show(std::make_shared<game::AlertWindow>("LOC_Leave"));
    scene.advance(0.4);
    int triggered = 0, fadedOut = 0;
    auto a = alert->addEventListener(engine::KitEvent::TRIGGERED, [&](engine::Event&) { ++triggered; });
    auto b = alert->addEventListener(game::BaseWindow::WINDOW_FADEOUT_COMPLETE,
                                     [&](engine::Event&) { ++fadedOut; });
    tapCentreOf(*alert->okButton);
    // The event goes out with the press itself and does not wait for the fade, unlike the events
    // of ConfirmWindow.
    EXPECT_EQ(triggered, 1);
    scene.advance(0.1);
    // At 0.1 seconds the window is still on its layer and the button can be hit, so it is the
    // closing state that has to swallow this press and the close() after it.
    tapCentreOf(*alert->okButton);
    alert->close();
    scene.advance(0.5);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_FALSE(onLayer(alert.get()));
}

TEST_F(WindowsTest, ConfirmSendsItsEventsAFifthOfASecondAfterThePress) {
    struct Case {
        const char* what;
        bool yes;
        const char* confirm;
        const char* cancel;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"yes", true, "QUIT_CONQUEST", "", {"QUIT_CONQUEST"}},
        {"no without a cancel event", false, "QUIT_CONQUEST", "", {}},
        {"no with a cancel event", false, "QUIT_CONQUEST", "STAY", {"STAY"}},
        {"yes without a confirm event", true, "", "STAY", {}},
    };
    for (const Case& c : cases) {
        // Declared before the subscriptions and so destroyed after them, because their listeners
        // write into it by reference. A new pair for each case keeps the cases apart.
        std::vector<std::string> sent;
        std::vector<engine::Subscription> subs;
        for (const char* type : {"QUIT_CONQUEST", "STAY"})
            subs.push_back(scene.dispatcher().addEventListener(
                type, [&](engine::Event& e) { sent.push_back(e.type()); }));
        auto confirm = show(std::make_shared<game::ConfirmWindow>("LOC_Leave", true, c.confirm, c.cancel));
        scene.advance(0.4);
        auto& button = c.yes ? *confirm->yesButton : *confirm->noButton;
        tapCentreOf(button);
        scene.advance(0.1);
        tapCentreOf(button); // a second press while closing does nothing
        // Half-way through the fade nothing has been sent yet; the event comes at 0.2 seconds,
        // together with the removal from the layer.
        EXPECT_TRUE(sent.empty()) << c.what;
        scene.advance(0.1);
        EXPECT_EQ(sent, c.sent) << c.what;
        // The window closes even in the cases where the pressed button has no event to send.
        EXPECT_FALSE(onLayer(confirm.get())) << c.what;
        scene.advance(1);
        EXPECT_EQ(sent, c.sent) << c.what;
    }
}

TEST_F(WindowsTest, ConfirmButtonsStandSideBySideInTheirColours) {
    auto confirm = show(std::make_shared<game::ConfirmWindow>("LOC_Leave", true, "QUIT_CONQUEST"));
    scene.advance(0.4);
    EXPECT_EQ(confirm->questionTF->text(), "Leave the match?");
    auto& yes = *confirm->yesButton;
    auto& no = *confirm->noButton;
    EXPECT_EQ(yes.labelTF()->text(), "Yes!");
    EXPECT_EQ(no.labelTF()->text(), "No!");
    EXPECT_EQ(yes.labelTF()->color(), 0x336F0Eu);
    EXPECT_EQ(no.labelTF()->color(), 0xAB3304u);
    EXPECT_EQ(yes.labelTF()->fontName(), "MyriadBold");
    auto yesSkin = std::dynamic_pointer_cast<engine::Scale9Image>(yes.currentSkin());
    ASSERT_TRUE(yesSkin);
    EXPECT_EQ(yesSkin->textures().texture, scene.store->getTexture("YesButton"));
    Rectangle y = yes.getBounds(nullptr), n = no.getBounds(nullptr);
    // The buttons are 9.6 apart, and it is the pair as a whole that is centred at x 240, so their
    // widths may differ.
    EXPECT_NEAR(n.x - y.right(), 0.02 * 480, 1e-6);
    EXPECT_NEAR((y.x + n.right()) / 2, 240, 1e-6);
}

TEST_F(WindowsTest, NoNetWindowHasTheLogoCharactersOnlyOnceTheAssetsAreLoaded) {
    for (bool assetsLoaded : {false, true}) {
        // Set before the window is shown, because the window is built on reaching the layer and
        // decides then whether to make the logo.
        scene.gameModel().assetsLoaded = assetsLoaded;
        auto window = show(std::make_shared<game::NoNetWindow>("Connect to internet and play", true, false));
        EXPECT_EQ(window->messageTF->text(), "Connect to internet and play");
        EXPECT_EQ(window->retryButton->labelTF()->text(), "Retry");
        EXPECT_NEAR(window->retryButton->width(), 96, 1e-9);  // 20 % of the width
        EXPECT_NEAR(window->retryButton->height(), 48, 1e-9); // 10 % of the width
        auto panel = std::dynamic_pointer_cast<engine::Scale9Image>(window->windowBackground);
        ASSERT_TRUE(panel);
        EXPECT_NE(panel->textures().texture, scene.store->getTexture("rankingsBackground")); // shipped art
        EXPECT_EQ(panel->textures().grid, Rectangle(24.5, 5.5, 58, 193));
        EXPECT_EQ(window->logoChars != nullptr, assetsLoaded);
        if (assetsLoaded) {
            auto& logo = *window->logoChars;
            EXPECT_EQ(window->childIndex(&logo), 1); // above the shade, below the panel
            EXPECT_FALSE(logo.visible());
            // The logo comes in late: still hidden after 0.9 seconds, fully opaque after 2.1 in
            // all.
            scene.advance(0.9);
            EXPECT_FALSE(logo.visible());
            scene.advance(1.2);
            EXPECT_TRUE(logo.visible());
            EXPECT_NEAR(logo.alpha(), 1, 1e-9);
            Rectangle b = logo.getBounds(nullptr);
            Rectangle p = window->windowBackground->getBounds(nullptr);
            // The logo's foot reaches 6.4 below the panel's top edge. As it lies under the panel,
            // that strip is covered and the figures seem to stand behind it.
            EXPECT_NEAR(b.bottom(), p.y + 0.02 * 320, 1e-6);
            EXPECT_NEAR(b.x + b.width / 2, 240, 1e-6);
            // The logo has to fit into a box of 192 x 80, whichever side reaches its limit first.
            EXPECT_LE(b.width, 0.4 * 480 + 1e-6);
            EXPECT_LE(b.height, 0.25 * 320 + 1e-6);
        }
        int triggered = 0;
        auto sub =
            window->addEventListener(engine::KitEvent::TRIGGERED, [&](engine::Event&) { ++triggered; });
        // In the round without assets no time has passed yet, so this lets the opening finish
        // before the tap.
        scene.advance(0.4);
        tapCentreOf(*window->retryButton);
        EXPECT_EQ(triggered, 1);
        scene.advance(0.3);
        EXPECT_FALSE(onLayer(window.get()));
        EXPECT_TRUE(window->isDestroyed());
    }
}

TEST_F(WindowsTest, MiniMediatorsBuildAndDestroyEachWindowOnce) {
    auto first = show(std::make_shared<game::AlertWindow>("LOC_Leave"));
    auto second = show(std::make_shared<game::ConfirmWindow>("LOC_Leave"));
    auto third = show(std::make_shared<game::AlertWindow>("OK"));
    for (auto* w : {static_cast<game::BaseWindow*>(first.get()), static_cast<game::BaseWindow*>(second.get()),
                    static_cast<game::BaseWindow*>(third.get())})
        EXPECT_TRUE(w->windowContainer) << "built when it reached the layer";
    // Building again would make a new container, so comparing the pointer shows that the second
    // display left the window as it was.
    auto builtPanel = first->windowContainer;
    scene.windows().displayWindow(first); // shown twice: added and built once
    EXPECT_EQ(first->windowContainer, builtPanel);

    first->close();
    scene.advance(0.3);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(second->isDestroyed());
    EXPECT_FALSE(third->isDestroyed());
    // Closing a window further down does not change which one is active: the last one shown stays
    // it.
    EXPECT_EQ(scene.windows().activeWindow(), third);
    // Closed in the same moment, with no time in between, so two fades run side by side and each
    // must end with its own window destroyed.
    third->close();
    second->close();
    scene.advance(0.3);
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_TRUE(third->isDestroyed());
    EXPECT_EQ(scene.mainLayer->numChildren(), 0u);
}

TEST_F(WindowsTest, AWindowDestroyedWhileItFadesLeavesNothingBehind) {
    auto window = show(std::make_shared<game::AlertWindow>("OK"));
    int fadedIn = 0, fadedOut = 0;
    auto a = scene.mainLayer->addEventListener(game::BaseWindow::WINDOW_FADEIN_COMPLETE,
                                               [&](engine::Event&) { ++fadedIn; });
    auto b = scene.mainLayer->addEventListener(game::BaseWindow::WINDOW_FADEOUT_COMPLETE,
                                               [&](engine::Event&) { ++fadedOut; });
    // Short enough that the opening is still running when close() starts the fade-out.
    scene.advance(0.1);
    window->close();
    scene.windows().hideWindow(window.get()); // taken away mid-fade: destroyed by its mediator
    // Destroyed at once, without any time passing. From here on neither animation may touch the
    // window or announce its end.
    EXPECT_TRUE(window->isDestroyed());
    scene.advance(1);
    // The opening was cut off by close() and the closing by the removal, so neither counts as
    // complete, even a second later.
    EXPECT_EQ(fadedIn, 0);
    EXPECT_EQ(fadedOut, 0);
}

TEST_F(WindowsTest, TitleIsLocalisedInItsBox) {
    auto window = std::make_shared<game::BaseWindow>();
    scene.mainLayer->addChild(window);
    window->create();
    // The title is drawn after a row has been added, the same order in which RowsWindow adds its
    // elements.
    window->addRow();
    window->drawTitle("LOC_Title");
    ASSERT_TRUE(window->title);
    EXPECT_EQ(window->title->text(), "Rankings");
    EXPECT_EQ(window->title->fontName(), "MyriadBold");
    EXPECT_DOUBLE_EQ(window->title->boxWidth(), 192);
    EXPECT_DOUBLE_EQ(window->title->boxHeight(), 19);
}

} // namespace
