// The built sounds decode with the game's mixer and fit the moments they are played in.
#include "tests/support/TestPaths.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

fs::path builtAssets() {
    return testing_support::buildDir() / "assets";
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); // no sound card needed
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels);
        bytesPerSecond_ = rate_ * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Length in seconds of a decoded sound, or -1 when it does not decode.
    double seconds(const fs::path& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return -1;
        double s = static_cast<double>(chunk->alen) / bytesPerSecond_;
        Mix_FreeChunk(chunk);
        return s;
    }

    int rate_ = 0;
    int bytesPerSecond_ = 1;
};

} // namespace

TEST_F(SoundFiles, EverySoundDecodesAndFitsItsMoment) {
    // Shortest and longest lengths in seconds where the game's timing asks for them.
    const std::map<std::string, std::pair<double, double>> limits = {
        {"wheelClick", {0.005, 0.1}},    // repeated every 0.1 s while the wheel spins
        {"timeRunOut", {2.5, 3.5}},      // the last three seconds of a question
        {"knightRecruited", {1.0, 6.0}}, // the music is muted for 6 s
        {"territoryWon", {0.5, 5.0}},    // results mute the music for 5 s
        {"territoryLost", {0.5, 5.0}},
        {"capitalWon", {0.5, 5.0}},
        {"capitalLost", {0.5, 5.0}},
        {"clickSnd", {0.005, 0.5}},
        {"numButClickSnd", {0.005, 0.3}},
        {"battleMusic", {8, 120}}, // music loops: long enough not to nag
        {"attackPhaseQuestionMusic", {4, 120}},
        {"distribPhaseQuestionMusic", {8, 120}},
        {"selectionMusic", {8, 120}},
    };
    int checked = 0;
    for (const auto& f : fs::directory_iterator(builtAssets() / "sound")) {
        if (f.path().extension() != ".ogg") continue;
        ++checked;
        std::string id = f.path().stem().string();
        double s = seconds(f.path());
        ASSERT_GT(s, 0) << id << " does not decode: " << Mix_GetError();
        if (auto it = limits.find(id); it != limits.end()) {
            EXPECT_GE(s, it->second.first) << id;
            EXPECT_LE(s, it->second.second) << id;
        } else {
            EXPECT_LE(s, 8.0) << id << " is long for an effect";
        }
    }
    EXPECT_GT(checked, 0) << "no sounds were built";
    double theme = seconds(builtAssets() / "embedded" / "LoadingMusic.ogg");
    EXPECT_GE(theme, 20.0) << "the title theme";
    EXPECT_EQ(seconds(builtAssets() / "smallEmbedded" / "LoadingMusic.ogg"), theme);
}
