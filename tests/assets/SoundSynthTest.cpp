// The sound synthesiser: recipes become WAV files; loops have their exact length and carry
// their tail into their start; bad recipes are refused with the line named.
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

fs::path synthExe() {
    return testing_support::buildDir() / "tools" / "soundsynth" / "soundsynth";
}

// `ok` turns true as the last step of reading, so the other fields mean something only after it
// has been checked.
struct Wav {
    bool ok = false;
    int rate = 0, channels = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Reads four bytes, lowest first; the caller ensures that they exist. Bytes 68, 172, 0, 0 give 68
// + 172 * 256 = 44100. The top byte is widened before its shift because 128 or more shifted by 24
// would not fit a signed int.
uint32_t le32(const std::string& s, size_t at) {
    return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8 |
           static_cast<uint8_t>(s[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
}

Wav readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string s = all.str();
    Wav w;
    // Accepts just the plain layout with the data chunk at byte 36. The size test stands first
    // because the fixed offsets below reach byte 43.
    if (s.size() < 44 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 8, "WAVEfmt ") != 0 ||
        s.compare(36, 4, "data") != 0)
        return w;
    w.channels = static_cast<uint8_t>(s[22]);
    w.rate = static_cast<int>(le32(s, 24));
    w.bits = static_cast<uint8_t>(s[34]);
    uint32_t bytes = le32(s, 40);
    // The data must fill the rest of the file exactly: 4 s of 16-bit mono is 352800 bytes in a
    // file of 352844. A cut or padded file stays not ok.
    if (bytes + 44 != s.size()) return w;
    w.samples.resize(bytes / 2);
    for (size_t i = 0; i < w.samples.size(); ++i)
        w.samples[i] = static_cast<int16_t>(static_cast<uint8_t>(s[44 + 2 * i]) |
                                            static_cast<uint8_t>(s[45 + 2 * i]) << 8);
    w.ok = true;
    return w;
}

int synth(const TempDir& dir, const std::string& recipe, const fs::path& wav) {
    fs::path file = dir.path() / "r.snd";
    std::ofstream(file) << recipe;
    return testing_support::runProcess({synthExe().string(), file.string(), wav.string()}, {},
                                       dir.path() / "err.txt");
}

// Sums absolute values scaled to 1, without averaging, so a threshold depends on the length of the
// range: 100 over 4410 samples is a mean of about 0.023. The range is cut at the end of the sound.
double energy(const Wav& w, size_t from, size_t to) {
    double e = 0;
    for (size_t i = from; i < to && i < w.samples.size(); ++i) e += std::fabs(w.samples[i] / 32768.0);
    return e;
}

} // namespace

TEST(SoundSynth, LoopHasItsExactLengthAndItsTailWrapsIntoTheStart) {
    TempDir dir;
    // 2 bars at 120 bpm = 4 s; one note starts on the last beat and rings past the end.
    const std::string body = "tempo 120\nbars 2\ninst bell wave=sine vol=0.5 a=0.001 d=0.2 s=0.8 r=0.8\n"
                             "notes bell @7 A4:1\n";
    ASSERT_EQ(synth(dir, body + "loop\n", dir.path() / "loop.wav"), 0);
    Wav loop = readWav(dir.path() / "loop.wav");
    ASSERT_TRUE(loop.ok);
    EXPECT_EQ(loop.rate, 44100);
    EXPECT_EQ(loop.channels, 1);
    EXPECT_EQ(loop.bits, 16);
    EXPECT_EQ(loop.samples.size(), 4u * 44100u);
    // Beats last 0.5 s, so the note runs from 3.5 s to 4 s and its release alone can reach these
    // first 0.1 s.
    EXPECT_GT(energy(loop, 0, 4410), 100.0) << "the release of the last note is heard at the start";

    // The same recipe without "loop", so any difference comes from that one word.
    ASSERT_EQ(synth(dir, body, dir.path() / "once.wav"), 0);
    Wav once = readWav(dir.path() / "once.wav");
    ASSERT_TRUE(once.ok);
    EXPECT_GT(once.samples.size(), 4u * 44100u) << "a one-shot keeps its ringing tail";
    EXPECT_LT(energy(once, 0, 4410), 1.0) << "nothing plays before the note";
}

TEST(SoundSynth, SamplesStayInRangeAndTonesSoundWhereTheyAreScheduled) {
    TempDir dir;
    ASSERT_EQ(synth(dir,
                    "inst loud wave=square vol=3 a=0 d=0 s=1 r=0\n"
                    "tone loud at=0.5 dur=0.5 f=440\nlength 1.5\n",
                    dir.path() / "t.wav"),
              0);
    Wav w = readWav(dir.path() / "t.wav");
    ASSERT_TRUE(w.ok);
    // The tone covers samples 22050 to 44100. Both ranges keep clear of its edges, so a slightly
    // soft start or end does not matter.
    EXPECT_LT(energy(w, 0, 22000), 1.0);
    EXPECT_GT(energy(w, 23000, 43000), 1000.0);
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The bound works out at 31456, a little below full scale, although vol=3 asks for far more.
    EXPECT_LE(peak, 32767 * 96 / 100) << "a loud recipe is limited, not clipped";
}

TEST(SoundSynth, RefusesBadRecipesNamingTheLine) {
    // Each recipe is paired with text its message must contain. The last two faults are recognised
    // by a word instead of a line number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tempo 120\nbogus 3\n", "line 2"},
        {"inst a wave=sine\nnotes b @0 C4:1\n", "line 2"},
        {"inst a wave=kazoo\n", "line 1"},
        {"inst a wave=sine\nnotes a @0 H4:1\n", "line 2"},
        {"inst a wave=sine\nnotes a @0 C4:-1\n", "line 2"},
        {"inst a wave=sine\ntone a at=0 dur=0 f=440\n", "line 2"},
        {"inst a wave=sine\ninst a wave=saw\n", "line 2"},
        {"echo 0.2 1.5\n", "line 1"},
        {"tempo 0\n", "tempo"},
        {"inst a\n", "length"},
    };
    for (const auto& [recipe, expected] : cases) {
        // A fresh folder for each case, so neither an output file nor a message can be left from
        // the one before.
        TempDir dir;
        EXPECT_EQ(synth(dir, recipe, dir.path() / "out.wav"), 1) << recipe;
        std::ifstream err(dir.path() / "err.txt");
        std::stringstream text;
        text << err.rdbuf();
        EXPECT_NE(text.str().find(expected), std::string::npos) << recipe << " -> " << text.str();
        EXPECT_FALSE(fs::exists(dir.path() / "out.wav")) << recipe;
    }
}
