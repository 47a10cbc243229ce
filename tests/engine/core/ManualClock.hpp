#pragma once
#include "engine/core/Clock.hpp"

#include <gtest/gtest.h>

// A test's own clock, installed as the main one: Juggler::main(), Timer and Timeline default to it.
class ManualClockTest : public ::testing::Test {
protected:
    engine::Clock clock;
    engine::Clock::MainScope useClock{clock};
    engine::Juggler& juggler = clock.juggler();

    void advance(double seconds) { clock.advance(seconds); }
};
