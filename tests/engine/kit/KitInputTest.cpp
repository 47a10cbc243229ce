/*
 * Passes SDL events to KitInput::handle() and checks which control receives them and whether the
 * event is reported as used. Wheel events go to the scroller under the last known pointer
 * position, which comes from the scene's touches, so a hover has to come first. Text composition
 * goes to whichever input has the keyboard focus.
 */
#include "engine/kit/KitInput.hpp"
#include "KitTestSupport.hpp"
#include "engine/kit/KeyboardFocus.hpp"
#include "engine/kit/ScrollContainer.hpp"
#include "engine/kit/TextInput.hpp"
#include "engine/kit/VerticalLayout.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using kittest::box;
using kittest::Scene;

namespace {

// A negative y moves the scroll position forward, as the tests below show.
SDL_Event wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

} // namespace

TEST(KitInput, TheWheelScrollsTheScrollerUnderThePointer) {
    Scene s;
    auto make = [&](double x) {
        auto c = std::make_shared<ScrollContainer>();
        c->setSize(100, 100);
        c->setLayout(std::make_shared<VerticalLayout>());
        c->addItem(box(100, 400));
        c->setX(x);
        c->setWheelStep(20);
        s.stage->addChild(c);
        return c;
    };
    // The scrollers cover x 0 to 100 and 200 to 300, so a hover at 250 is on the right one and 350
    // is past both.
    auto left = make(0), right = make(200);
    s.frames();
    KitInput input(s.stage, s.touches);
    EXPECT_FALSE(input.handle(wheel(-1))) << "no pointer seen yet";
    s.touch(TouchPhase::Hover, 250, 50, 0);
    EXPECT_TRUE(input.handle(wheel(-3)));
    // Three notches of 20 each, out of the 300 that can be scrolled.
    EXPECT_DOUBLE_EQ(right->verticalScrollPosition(), 60);
    EXPECT_DOUBLE_EQ(left->verticalScrollPosition(), 0);
    s.touch(TouchPhase::Hover, 350, 50, 0); // over nothing that scrolls
    EXPECT_FALSE(input.handle(wheel(-1)));
}

TEST(KitInput, TheCompositionGoesToTheFocusedInput) {
    Scene s;
    auto field = std::make_shared<TextInput>();
    field->setSize(100, 20);
    s.stage->addChild(field);
    s.frames();
    KitInput input(s.stage, s.touches);
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strcpy(e.edit.text, "ka");
    // Nothing has the focus yet, so the same event is left unused until setFocus().
    EXPECT_FALSE(input.handle(e));
    field->setFocus();
    EXPECT_TRUE(input.handle(e));
    EXPECT_EQ(field->composition(), "ka");
    KeyboardFocus::instance().clear();
    EXPECT_EQ(field->composition(), "") << "dropped with the focus";
}
