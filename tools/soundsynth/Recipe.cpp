/*
 * Turns recipe text into a Recipe whose times are in seconds and pitches in Hz. parseRecipe strips
 * comments, finds the tempo in a first pass, then handles one statement per line in a second,
 * using the small helpers above it to split and convert words. Helpers report a mistake by
 * throwing RecipeError, and the second pass adds the line number. An instrument must be defined
 * above the notes or tone lines that use it, because names are looked up as the lines are read.
 */
#include "Recipe.hpp"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace tools {

namespace {

// Splits on runs of whitespace, so no word is ever empty and callers may read its first character
// unchecked.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

double number(const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Accepts the text only if strtod used all of it: "1.5s" stops at the s and fails. Empty text
    // needs its own test because its end pointer already sits on the terminator. "inf", "nan" and
    // overflowing values fail isfinite.
    if (text.empty() || *end != '\0' || !std::isfinite(v)) throw RecipeError("not a number: '" + text + "'");
    return v;
}

// Splits each word from index from on at its first '=', so a value may itself contain one. "=5" is
// rejected, "vol=" yields an empty value that number then refuses, and a repeated key keeps its
// last value.
std::map<std::string, std::string> keyValues(const std::vector<std::string>& w, size_t from) {
    std::map<std::string, std::string> kv;
    for (size_t i = from; i < w.size(); ++i) {
        auto eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0) throw RecipeError("expected key=value, got '" + w[i] + "'");
        kv[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
    return kv;
}

Wave waveNamed(const std::string& name) {
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::Sine},         {"square", Wave::Square}, {"saw", Wave::Saw},
        {"triangle", Wave::Triangle}, {"noise", Wave::Noise},   {"pluck", Wave::Pluck},
        {"kick", Wave::Kick},         {"snare", Wave::Snare},   {"hat", Wave::Hat}};
    auto it = waves.find(name);
    if (it == waves.end()) throw RecipeError("unknown wave '" + name + "'");
    return it->second;
}

// Starts from the defaults in Instrument and overrides only the keys given. An unknown key is an
// error, so a typo can't silently leave a default in place.
Instrument parseInstrument(const std::vector<std::string>& w) {
    if (w.size() < 2) throw RecipeError("inst needs a name");
    Instrument inst;
    inst.name = w[1];
    for (auto& [k, v] : keyValues(w, 2)) {
        if (k == "wave")
            inst.wave = waveNamed(v);
        else if (k == "vol")
            inst.volume = number(v);
        else if (k == "a")
            inst.attack = number(v);
        else if (k == "d")
            inst.decay = number(v);
        else if (k == "s")
            inst.sustain = number(v);
        else if (k == "r")
            inst.release = number(v);
        else if (k == "lp")
            inst.lowpass = number(v);
        else if (k == "det")
            inst.detune = number(v);
        else if (k == "pw")
            inst.pulseWidth = number(v);
        else if (k == "vib") {
            auto colon = v.find(':');
            if (colon == std::string::npos) throw RecipeError("vib needs HZ:DEPTH");
            inst.vibratoHz = number(v.substr(0, colon));
            inst.vibratoDepth = number(v.substr(colon + 1));
        } else
            throw RecipeError("unknown instrument key '" + k + "'");
    }
    // Only these four are checked for sign; the other settings are taken as given.
    if (inst.attack < 0 || inst.decay < 0 || inst.release < 0 || inst.volume < 0)
        throw RecipeError("instrument " + inst.name + " has a negative setting");
    return inst;
}

} // namespace

// Converts the name to a MIDI note number and from there to equal temperament. A4 is 9 semitones
// above C, so (4 + 1) * 12 + 9 = 69 and the result is 440 Hz. Bb3 is 48 + 11 - 1 = 58, about
// 233.08 Hz.
double noteFrequency(const std::string& name) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw RecipeError("bad note '" + name + "'");
    int semis = steps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semis += 1, ++i;
    else if (name[i] == 'b')
        semis -= 1, ++i;
    // Catches a name that ends after its accidental, such as "A#", before the octave is read.
    if (i >= name.size()) throw RecipeError("bad note '" + name + "'");
    char* end = nullptr;
    long octave = std::strtol(name.c_str() + i, &end, 10);
    if (*end != '\0' || octave < 0 || octave > 9) throw RecipeError("bad note '" + name + "'");
    int midi = static_cast<int>((octave + 1) * 12 + semis);
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Recipe parseRecipe(const std::string& text) {
    Recipe r;
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // '#' starts a comment at the line's start or after a space ("F#5" is a note).
            for (size_t i = 0; i < line.size(); ++i)
                if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                    line.erase(i);
                    break;
                }
            // Blank and comment-only lines are kept as well, so an index plus one is the line
            // number in error messages.
            lines.push_back(line);
        }
    }
    // Tempo first: beats become seconds with it.
    for (const auto& line : lines) {
        auto w = words(line);
        // A later tempo line replaces an earlier one, and the final value applies to the whole
        // recipe, including lines above it.
        if (w.size() == 2 && w[0] == "tempo") r.tempo = number(w[1]);
    }
    if (r.tempo <= 0) throw RecipeError("tempo must be positive");
    // At tempo 100 a beat lasts 0.6 s, so "bars 8" becomes 8 * 4 * 0.6 = 19.2 s.
    const double beat = 60.0 / r.tempo;
    std::map<std::string, int> byName;
    bool haveLength = false;

    for (size_t n = 0; n < lines.size(); ++n) {
        try {
            auto w = words(lines[n]);
            if (w.empty()) continue;
            const std::string& cmd = w[0];
            // Already read in the first pass; the empty branch keeps it from reaching the
            // unknown-statement error.
            if (cmd == "tempo") {
            } else if (cmd == "bars" && w.size() == 2) {
                r.length = number(w[1]) * 4 * beat;
                haveLength = true;
            } else if (cmd == "length" && w.size() == 2) {
                r.length = number(w[1]);
                haveLength = true;
            } else if (cmd == "tail" && w.size() == 2) {
                r.tail = number(w[1]);
            } else if (cmd == "loop" && w.size() == 1) {
                r.loop = true;
            } else if (cmd == "volume" && w.size() == 2) {
                r.volume = number(w[1]);
            } else if (cmd == "echo" && w.size() == 3) {
                r.echoDelay = number(w[1]);
                r.echoFeedback = number(w[2]);
                // A feedback of 1 or more would give an echo that never dies away.
                if (r.echoDelay <= 0 || r.echoFeedback < 0 || r.echoFeedback >= 1)
                    throw RecipeError("echo needs a positive delay and a feedback below 1");
            } else if (cmd == "inst") {
                Instrument inst = parseInstrument(w);
                if (byName.count(inst.name)) throw RecipeError("instrument " + inst.name + " defined twice");
                // Notes refer to instruments by index, so the size before the push is the new
                // one's index. Refusing duplicate names keeps a name tied to one index.
                byName[inst.name] = static_cast<int>(r.instruments.size());
                r.instruments.push_back(inst);
            } else if (cmd == "notes") {
                // The size tests come first so the later indexing stays in range, and count is
                // used because operator[] would add the missing name.
                if (w.size() < 3 || !byName.count(w[1]) || w[2].size() < 2 || w[2][0] != '@')
                    throw RecipeError("notes needs a defined instrument and @BEAT");
                int inst = byName[w[1]];
                double at = number(w[2].substr(1));
                size_t first = 3;
                int times = 1;
                if (w.size() > 3 && w[3][0] == '*') {
                    times = static_cast<int>(number(w[3].substr(1)));
                    if (times < 1 || times > 1000) throw RecipeError("bad repeat count");
                    first = 4;
                }
                // at carries over between repeats, so they follow one another. "@4 *2 C4:1 r:1"
                // plays C4 at beats 4 and 6.
                for (int t = 0; t < times; ++t) {
                    for (size_t i = first; i < w.size(); ++i) {
                        auto colon = w[i].find(':');
                        if (colon == std::string::npos)
                            throw RecipeError("expected NOTE:BEATS, got '" + w[i] + "'");
                        std::string pitch = w[i].substr(0, colon);
                        double beats = number(w[i].substr(colon + 1));
                        if (beats <= 0) throw RecipeError("a note needs a positive length");
                        // A rest adds no event and only moves at forward.
                        if (pitch != "r") {
                            std::istringstream chord(pitch);
                            std::string one;
                            while (std::getline(chord, one, '+')) {
                                double f = one == "x" ? 0 : noteFrequency(one);
                                // A note is held for 92% of its length while at moves on by all of
                                // it, which leaves a small gap. At tempo 120 a one-beat note is
                                // held 0.46 s and the next starts at 0.5 s. Chord members share
                                // the same start.
                                r.notes.push_back({inst, at * beat, beats * beat * 0.92, f, f, 1});
                            }
                        }
                        at += beats;
                    }
                }
            } else if (cmd == "tone") {
                if (w.size() < 2 || !byName.count(w[1])) throw RecipeError("tone needs a defined instrument");
                NoteEvent e;
                e.instrument = byName[w[1]];
                auto kv = keyValues(w, 2);
                for (auto& [k, v] : kv) {
                    if (k == "at")
                        e.start = number(v);
                    else if (k == "dur")
                        e.duration = number(v);
                    else if (k == "f")
                        e.freq = number(v);
                    else if (k == "to")
                        e.freqEnd = number(v);
                    else if (k == "vol")
                        e.gain = number(v);
                    else
                        throw RecipeError("unknown tone key '" + k + "'");
                }
                // Tests whether the key was given, not whether the value is 0, because to=0 is a
                // valid glide target.
                if (!kv.count("to")) e.freqEnd = e.freq;
                if (e.duration <= 0 || e.start < 0 || e.freq < 0 || e.freqEnd < 0)
                    throw RecipeError("tone needs at >= 0, dur > 0 and frequencies >= 0");
                r.notes.push_back(e);
            } else {
                throw RecipeError("unknown statement '" + cmd + "'");
            }
        } catch (const RecipeError& e) {
            throw RecipeError("line " + std::to_string(n + 1) + ": " + e.what());
        }
    }
    // Without bars or length, the sound ends when the last hold ends: a tone at 1 s lasting 0.5 s
    // gives 1.5 s. A recipe with no notes gets 0 and is rejected by the next check.
    if (!haveLength) {
        double end = 0;
        for (const auto& e : r.notes) end = std::max(end, e.start + e.duration);
        r.length = end;
    }
    if (r.length <= 0 || r.length > 600) throw RecipeError("length must be between 0 and 600 seconds");
    if (r.tail < 0) throw RecipeError("tail must not be negative");
    return r;
}

} // namespace tools
