/*
 * Checks that the window controller keeps its own record of shown windows, apart from the children
 * of the main layer. Tests show and hide plain sprites and compare activeWindow() with the layer
 * and each sprite's parent.
 */
#include "NavigationFixture.hpp"

namespace {

class WindowControllerTest : public NavigationFixture {};

TEST_F(WindowControllerTest, WindowsLieNewestOnTopAndOneShownTwiceIsAddedOnce) {
    auto first = std::make_shared<engine::Sprite>();
    auto second = std::make_shared<engine::Sprite>();
    windows->displayWindow(first);
    windows->displayWindow(second);
    // Showing a window again neither adds nor raises it, but makes it the active one. Layer order
    // and active window can therefore differ: second lies on top while first is active.
    windows->displayWindow(first);
    EXPECT_EQ(scene.mainLayer->numChildren(), 2u);
    EXPECT_EQ(scene.mainLayer->childAt(1), second); // the layer is left as it was
    EXPECT_EQ(windows->activeWindow(), first);
    windows->hideWindow(first.get());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(windows->activeWindow(), second);
    windows->hideWindow(second.get());
    EXPECT_EQ(windows->activeWindow(), nullptr);
    EXPECT_EQ(scene.mainLayer->numChildren(), 0u);
}

TEST_F(WindowControllerTest, HidingAWindowThatWasNeverShownChangesNothing) {
    auto shown = std::make_shared<engine::Sprite>();
    auto elsewhere = std::make_shared<engine::Sprite>(); // placed by a screen, not through the layer
    auto menu = std::make_shared<engine::Sprite>();      // on the layer, but not a shown window
    windows->displayWindow(shown);
    scene.subLayer->addChild(elsewhere);
    scene.mainLayer->addChild(menu);
    // Being on some layer is not enough for a window to be hidden; it must have come through
    // displayWindow().
    windows->hideWindow(elsewhere.get());
    windows->hideWindow(menu.get());
    windows->hideWindow(nullptr);
    EXPECT_EQ(elsewhere->parent(), scene.subLayer.get());
    EXPECT_EQ(menu->parent(), scene.mainLayer.get());
    EXPECT_EQ(shown->parent(), scene.mainLayer.get());
    EXPECT_EQ(windows->activeWindow(), shown);
}

TEST_F(WindowControllerTest, AWindowThatClosedItselfIsNoLongerActive) {
    auto window = std::make_shared<engine::Sprite>();
    windows->displayWindow(window);
    windows->hideWindow(window.get());
    windows->hideWindow(window.get());
    window.reset();
    EXPECT_EQ(windows->activeWindow(), nullptr);
    windows->displayWindow(nullptr);
    // The one report belongs to the null window, so the repeated hide above was silent.
    EXPECT_EQ(reports.size(), 1u);
}

} // namespace
