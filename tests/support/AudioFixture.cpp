/*
 * Builds sine tones as complete WAV files in memory, and ticks a test's clock in real time until a
 * condition holds or the time runs out.
 */
#include "tests/support/AudioFixture.hpp"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace testing_support {

std::shared_ptr<const engine::Sound> toneSound(const std::string& name, int ms, double amplitude,
                                               double step) {
    const int rate = 22050;
    // Integer division drops the partial sample: 1 ms gives 22 samples, so 44 data bytes after the
    // 44-byte header.
    const int samples = rate * ms / 1000;
    std::vector<uint8_t> bytes(44 + samples * 2);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&bytes[at], &v, 2); };
    std::memcpy(&bytes[0], "RIFF", 4);
    // The RIFF size leaves out the file's first 8 bytes: for 22 samples, 36 + 44 = 80 of 88.
    put32(4, static_cast<uint32_t>(36 + samples * 2));
    std::memcpy(&bytes[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&bytes[36], "data", 4);
    put32(40, static_cast<uint32_t>(samples * 2));
    for (int i = 0; i < samples; ++i)
        put16(44 + i * 2, static_cast<uint16_t>(static_cast<int16_t>(amplitude * std::sin(i * step))));
    return std::make_shared<engine::Sound>(name, name + ".wav", std::move(bytes));
}

bool AudioFixture::frameUntil(const std::function<bool()>& done) {
    Uint64 deadline = SDL_GetTicks64() + 10000;
    // The condition is asked before the deadline, so one that already holds returns true without a
    // tick.
    while (!done()) {
        if (SDL_GetTicks64() > deadline) return false;
        clock.tick();
        SDL_Delay(2);
    }
    return true;
}

} // namespace testing_support
