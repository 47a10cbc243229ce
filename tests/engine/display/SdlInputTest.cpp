/*
 * Hand-made SDL events go into the touch and key adapters, and listeners on a stage record what
 * comes out. Touches take two steps: the adapter turns window positions into stage units and
 * queues them, and a call to process on the TouchProcessor brings them to the listeners. Keys and
 * text need no second step, since handle has dispatched them by the time it returns.
 */
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/KeyboardEvent.hpp"
#include "engine/display/SdlKeyInput.hpp"
#include "engine/display/SdlTouchInput.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/display/TouchProcessor.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e;
    // SDL_Event is a union, so clearing all of it keeps leftover stack bytes out of the fields the
    // helper does not set.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

TEST(SdlTouchInput, MouseBecomesTouchZeroInStageUnits) {
    auto stage = std::make_shared<Stage>();
    // 960 / 480 is 2 and 540 / 320 is about 1.69; the larger one wins, so 270 of the 320 units
    // show and 25 are lost at each end.
    stage->setViewport(960, 540); // scale 2, the stage's top 25 units cropped
    TouchProcessor touches(stage);
    SdlTouchInput input(touches, *stage);
    input.setWindowSize(480, 270, 960, 540); // a high-density window: 2 pixels a window unit
    std::vector<Touch> seen;
    auto sub =
        stage->on<TouchEvent>(DisplayEvent::TOUCH, [&](TouchEvent& e) { seen.push_back(e.touches()[0]); });

    // With no button down a motion is a hover; the same event type after the press counts as a
    // move.
    input.handle(mouse(SDL_MOUSEMOTION, 10, 10));
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 120, 80));
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)); // made up from a finger
    input.handle(mouse(SDL_MOUSEMOTION, 130, 80));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 130, 80));
    touches.process(0);
    // Five events give four touches, because the press marked SDL_TOUCH_MOUSEID is dropped.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Hover);
    EXPECT_EQ(seen[1].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].id, 0);
    EXPECT_DOUBLE_EQ(seen[1].globalX, 120); // 240 pixels at 2 a unit
    EXPECT_DOUBLE_EQ(seen[1].globalY, 105); // 160 pixels, plus the 25 cropped units
    EXPECT_EQ(seen[2].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
}

TEST(SdlTouchInput, FingersGetTheirOwnIds) {
    auto stage = std::make_shared<Stage>();
    TouchProcessor touches(stage);
    SdlTouchInput input(touches, *stage);
    input.setWindowSize(480, 320, 480, 320);
    std::vector<std::pair<int, TouchPhase>> seen;
    auto sub = stage->on<TouchEvent>(DisplayEvent::TOUCH, [&](TouchEvent& e) {
        for (const auto& t : e.touches())
            if (t.phase != TouchPhase::Stationary) seen.emplace_back(t.id, t.phase);
    });
    // SDL gives finger positions as fractions of the window, so 0.5 here is 240 of 480 across.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    input.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f));
    touches.process(0);
    input.handle(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f)); // never pressed
    touches.process(0);
    ASSERT_EQ(seen.size(), 3u);
    // SDL's ids 77 and 78 become 1 and 2 in order of pressing, which leaves 0 to the mouse.
    EXPECT_EQ(seen[0], std::make_pair(1, TouchPhase::Began));
    EXPECT_EQ(seen[1], std::make_pair(2, TouchPhase::Began));
    EXPECT_EQ(seen[2], std::make_pair(1, TouchPhase::Ended));
}

TEST(SdlKeyInput, KeysAndTextGoToTheStage) {
    Stage stage;
    SdlKeyInput input(stage);
    std::vector<std::string> seen;
    auto down = stage.on<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        seen.push_back("down " + std::to_string(e.keyCode()));
    });
    auto text = stage.on<TextInputEvent>(TextInputEvent::TEXT_INPUT,
                                         [&](TextInputEvent& e) { seen.push_back(e.text()); });
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    // SDL key codes of printable keys are their ASCII values, hence "down 55" for the 7 key.
    e.key.keysym.sym = SDLK_7;
    EXPECT_TRUE(input.handle(e));
    e.key.keysym.sym = SDLK_BACKSPACE;
    input.handle(e);
    // Text and key data share the union's memory, so the key fields are wiped first.
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "Жар");
    input.handle(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 55", "down 8", "Жар"}));
    e.type = SDL_QUIT;
    // False tells the caller that the event was neither key nor text.
    EXPECT_FALSE(input.handle(e));
}

} // namespace
