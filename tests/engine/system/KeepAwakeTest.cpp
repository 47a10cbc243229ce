/*
 * Switches KeepAwake on and off and reads SDL's global screen saver state after each change, using
 * the dummy video driver so that no display is needed.
 */
#include "engine/system/KeepAwake.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(KeepAwake, SwitchesTheScreenSaverOffAndBack) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        engine::KeepAwake awake;
        EXPECT_FALSE(awake.isOn());
        EXPECT_TRUE(SDL_IsScreenSaverEnabled()); // normal idling from the start
        awake.setOn(true);
        EXPECT_FALSE(SDL_IsScreenSaverEnabled());
        awake.setOn(true);
        awake.setOn(false);
        EXPECT_TRUE(SDL_IsScreenSaverEnabled());
        // Left on deliberately: the destructor has to restore the screen saver.
        awake.setOn(true);
    }
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()); // leaving does not keep the screen awake
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
