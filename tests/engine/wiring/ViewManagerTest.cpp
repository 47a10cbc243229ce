/*
 * Drives a ViewManager over a real layer sprite and reads the layer's children back to see what
 * was attached, in which order, and what was left alone. The manager keeps one screen, made from a
 * ViewClass, apart from the views added over it. Replacing the screen also takes those views off
 * the layer.
 */
#include "engine/wiring/ViewManager.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Empty types that differ only in their class, which is what ViewClass compares.
struct ScreenA : Sprite {};
struct ScreenB : Sprite {};

} // namespace

TEST(ViewManager, AddsOnceOnTopAndRemovesOnlyWhatItAdded) {
    auto layer = std::make_shared<Sprite>();
    ViewManager manager(layer);
    auto menu = std::make_shared<Sprite>(), window = std::make_shared<Sprite>(),
         stranger = std::make_shared<Sprite>();
    layer->addChild(stranger);
    manager.addView(menu);
    manager.addView(window);
    manager.addView(menu); // already held: stays where it is
    EXPECT_EQ(layer->children(), (std::vector<std::shared_ptr<DisplayObject>>{stranger, menu, window}));

    // Being a child of the layer is not enough: stranger was attached directly, so the manager
    // leaves it there.
    manager.removeView(stranger.get()); // never added by this manager
    auto never = std::make_shared<Sprite>();
    manager.removeView(never.get());
    EXPECT_EQ(layer->numChildren(), 3u);

    manager.removeView(window.get());
    EXPECT_EQ(layer->children(), (std::vector<std::shared_ptr<DisplayObject>>{stranger, menu}));

    // A view that left the layer by itself is no longer held; adding it again puts it back.
    menu->removeFromParent();
    EXPECT_FALSE(manager.holds(menu.get()));
    manager.addView(menu);
    // Index 0 is stranger and window is gone, so menu lands at 1, on top again.
    EXPECT_EQ(layer->childIndex(menu.get()), 1);
}

TEST(ViewManager, SetScreenReplacesTheScreenAndClearsAddedViews) {
    auto layer = std::make_shared<Sprite>();
    ViewManager manager(layer);
    auto first = manager.setScreen(ViewClass::of<ScreenA>());
    auto window = std::make_shared<Sprite>();
    manager.addView(window);
    EXPECT_EQ(layer->numChildren(), 2u);

    auto again = manager.setScreen(ViewClass::of<ScreenA>()); // the same class: a new instance
    // first is still held here, so the new instance cannot reuse its address and the comparison is
    // reliable.
    EXPECT_NE(again, first);
    EXPECT_EQ(first->parent(), nullptr);
    // The old screen is detached but not disposed, so whoever still holds it can go on using it.
    EXPECT_FALSE(first->isDisposed());
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(layer->children(), (std::vector<std::shared_ptr<DisplayObject>>{again}));
    EXPECT_TRUE(manager.screenClass().is<ScreenA>());

    manager.removeView(again.get()); // the screen is not one of the added views
    EXPECT_EQ(layer->numChildren(), 1u);

    auto b = manager.setScreen(ViewClass::of<ScreenB>());
    EXPECT_NE(dynamic_cast<ScreenB*>(b.get()), nullptr);
    EXPECT_EQ(layer->numChildren(), 1u);
    // An empty ViewClass clears the screen without making another, hence the null result.
    EXPECT_EQ(manager.setScreen(ViewClass()), nullptr);
    EXPECT_EQ(layer->numChildren(), 0u);
}

TEST(ViewClass, ComparesByClass) {
    EXPECT_EQ(ViewClass::of<ScreenA>(), ViewClass::of<ScreenA>());
    EXPECT_FALSE(ViewClass::of<ScreenA>() == ViewClass::of<ScreenB>());
    EXPECT_FALSE(ViewClass());
    EXPECT_TRUE(ViewClass::of<ScreenA>());
    // Looks for a part of the name, since a class name may come with its namespace or other
    // decoration.
    EXPECT_NE(ViewClass::of<ScreenA>().name().find("ScreenA"), std::string::npos);
}
