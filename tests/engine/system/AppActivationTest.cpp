/*
 * Feeds a fixed run of SDL window and application events to one AppActivation and checks, after
 * each, which activate or deactivate event its listeners heard. The steps share that one object,
 * so every expectation rests on the state the earlier steps left behind. Two small builders make
 * the SDL events.
 */
#include "engine/system/AppActivation.hpp"

#include <gtest/gtest.h>

using engine::AppActivation;

namespace {

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event appEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

} // namespace

TEST(AppActivation, SendsEachChangeOnce) {
    struct Step {
        SDL_Event event;
        const char* heard; // nullptr: no event
    };
    // Order matters: minimized and hidden count separately. After MINIMIZED and HIDDEN, RESTORED
    // undoes just the first, so the window becomes active at SHOWN and not before.
    const Step steps[] = {
        {windowEvent(SDL_WINDOWEVENT_SHOWN), nullptr},        // already active at start
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), nullptr},   // an unfocused window keeps running
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), "deactivate"},
        {windowEvent(SDL_WINDOWEVENT_HIDDEN), nullptr},       // still inactive
        {windowEvent(SDL_WINDOWEVENT_RESTORED), nullptr},     // restored but hidden
        {windowEvent(SDL_WINDOWEVENT_SHOWN), "activate"},
        {windowEvent(SDL_WINDOWEVENT_MOVED), nullptr},
        {appEvent(SDL_APP_WILLENTERBACKGROUND), "deactivate"},
        {appEvent(SDL_APP_DIDENTERFOREGROUND), "activate"},
        {appEvent(SDL_MOUSEMOTION), nullptr},
    };
    AppActivation activation;
    std::vector<std::string> heard;
    auto onActivate = activation.addEventListener(AppActivation::ACTIVATE,
                                                  [&](engine::Event& e) { heard.push_back(e.type()); });
    auto onDeactivate = activation.addEventListener(AppActivation::DEACTIVATE,
                                                    [&](engine::Event& e) { heard.push_back(e.type()); });
    EXPECT_TRUE(activation.isActive());
    for (size_t i = 0; i < std::size(steps); ++i) {
        // Emptied per step, so the comparison below also fails when one change is announced twice.
        heard.clear();
        activation.handle(steps[i].event);
        if (steps[i].heard) {
            EXPECT_EQ(heard, std::vector<std::string>{steps[i].heard}) << "step " << i;
        } else {
            EXPECT_TRUE(heard.empty()) << "step " << i;
        }
    }
    EXPECT_TRUE(activation.isActive());
}
