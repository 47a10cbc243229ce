#pragma once
#include "engine/core/Clock.hpp"
#include "engine/system/Audio.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A mono 16-bit WAV file of a quiet tone, `ms` long: a sine of `amplitude` that moves on `step`
// radians a sample.
std::shared_ptr<const engine::Sound> toneSound(const std::string& name, int ms, double amplitude = 2000,
                                               double step = 0.06);

// The audio device on a test's own main clock; its reports are collected.
struct AudioFixture : ::testing::Test {
    engine::Clock clock;
    engine::Clock::MainScope scope{clock};
    std::vector<std::string> reports;
    engine::Audio audio{clock, [this](const engine::ErrorReport& r) { reports.push_back(r.message); }};

    void SetUp() override { ASSERT_TRUE(audio.isOpen()) << (reports.empty() ? "" : reports[0]); }

    // Runs frames (audio plays in real time) until the condition holds; false after 10 s.
    bool frameUntil(const std::function<bool()>& done);
};

} // namespace testing_support
