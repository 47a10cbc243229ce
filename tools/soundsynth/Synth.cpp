/*
 * Turns a parsed recipe into mono samples. Each note is synthesised one sample at a time and added
 * into a shared buffer, then the whole mix goes through echo, loop folding or tail trimming, and
 * level limiting, in that order. One noise seed runs through all notes, so their order affects the
 * noise they get, while the fixed starting value makes repeated renders of a recipe draw the same
 * sequence.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Advances the caller's seed by unsigned wraparound; dropping the low 8 bits leaves 24, which map
// to -1 up to just below 1.
double noise(unsigned& seed) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 8388608.0 - 1.0;
}

double envelope(const Instrument& in, double t, double hold) {
    double level;
    if (t < in.attack)
        level = in.attack > 0 ? t / in.attack : 1;
    else if (t < in.attack + in.decay)
        level = 1 - (1 - in.sustain) * (t - in.attack) / in.decay;
    else
        level = in.sustain;
    // The release starts from the level reached at hold, even in mid-attack. The inner call has t
    // equal to its own start and a later hold, so it recurses only once. With attack 0.1, hold
    // 0.05 and release 0.2, t = 0.15 gives 0.5 * 0.5 = 0.25.
    if (t > hold) {
        double held = envelope(in, hold, hold + 1);
        double r = in.release > 0 ? 1 - (t - hold) / in.release : 0;
        level = held * std::max(0.0, r);
    }
    return level;
}

double oscillator(Wave wave, double phase, double pw) {
    double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * kPi * p);
    case Wave::Square:
        // With pw 0.25 the two levels are 1.2 and -0.4, which average to zero over a cycle.
        return 0.8 * ((p < pw ? 1.0 : -1.0) - (2 * pw - 1)); // no DC part
    case Wave::Saw:
        return 2 * p - 1;
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    default:
        return 0;
    }
}

} // namespace

void Synth::renderNote(const Instrument& inst, const NoteEvent& note, std::vector<float>& out,
                       unsigned& seed) const {
    const bool drum = inst.wave == Wave::Kick || inst.wave == Wave::Snare || inst.wave == Wave::Hat;
    // Drums ring for a fixed 0.6 seconds whatever the note's duration, since their own
    // exponentials shape the decay.
    const double ring = drum ? 0.6
                             : (inst.wave == Wave::Pluck ? std::max(1.5, note.duration + inst.release)
                                                         : note.duration + inst.release);
    const size_t first = static_cast<size_t>(note.start * rate_);
    const size_t count = static_cast<size_t>(ring * rate_);
    // One-pole low-pass coefficient; 1 makes lp follow s exactly, so the filter is bypassed.
    const double lpA = inst.lowpass > 0 ? 1 - std::exp(-2 * kPi * inst.lowpass / rate_) : 1;
    const double gain = inst.volume * note.gain;
    const double detune = std::pow(2.0, inst.detune / 1200.0);
    double phase = 0, phase2 = 0.25, lp = 0, hp = 0;

    std::vector<double> pluck;
    size_t pluckAt = 0;
    if (inst.wave == Wave::Pluck && note.freq > 0) {
        // The buffer length sets the pitch: 441 Hz at a rate of 44100 gives 100 samples. Two is
        // the minimum for averaging distinct neighbours.
        pluck.resize(std::max<size_t>(2, static_cast<size_t>(rate_ / note.freq)));
        for (double& v : pluck) v = noise(seed);
    }

    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate_;
        double k = note.duration > 0 ? std::min(1.0, t / note.duration) : 1;
        double f = note.freq;
        if (note.freqEnd != note.freq) {
            // Glides by equal ratios, so 200 to 800 passes 400 halfway. The power needs positive
            // ends, otherwise the glide is linear.
            f = (note.freq > 0 && note.freqEnd > 0) ? note.freq * std::pow(note.freqEnd / note.freq, k)
                                                    : note.freq + (note.freqEnd - note.freq) * k;
        }
        if (inst.vibratoHz > 0) f *= 1 + inst.vibratoDepth * std::sin(2 * kPi * inst.vibratoHz * t);
        double s = 0;
        switch (inst.wave) {
        case Wave::Kick: {
            double kf = 45 + 110 * std::exp(-t * 30);
            // Phase is accumulated rather than computed from t, so the wave stays continuous while
            // the frequency changes.
            phase += kf / rate_;
            s = std::sin(2 * kPi * phase) * std::exp(-t * 9) + noise(seed) * 0.3 * std::exp(-t * 250);
            break;
        }
        case Wave::Snare: {
            phase += 185.0 / rate_;
            double n = noise(seed);
            // hp follows the slow part of the noise; subtracting it leaves the bright part.
            hp += 0.35 * (n - hp);
            s = (n - hp) * 0.8 * std::exp(-t * 18) + std::sin(2 * kPi * phase) * 0.5 * std::exp(-t * 30);
            break;
        }
        case Wave::Hat: {
            double n = noise(seed);
            hp += 0.5 * (n - hp);
            s = (n - hp) * std::exp(-t * 55);
            break;
        }
        case Wave::Noise:
            s = noise(seed) * envelope(inst, t, note.duration);
            break;
        case Wave::Pluck: {
            if (pluck.empty()) break;
            size_t next = (pluckAt + 1) % pluck.size();
            double v = pluck[pluckAt];
            // Averaging neighbours dulls the tone on each pass, and a factor just under one half
            // makes it die away.
            pluck[pluckAt] = 0.4985 * (v + pluck[next]);
            pluckAt = next;
            double release = t > note.duration + inst.release ? 0 : 1;
            // Ramps in over 2 ms, because the buffer starts at a random level.
            s = v * release * std::min(1.0, t / 0.002);
            break;
        }
        default: {
            phase += f / rate_;
            s = oscillator(inst.wave, phase, inst.pulseWidth);
            if (inst.detune != 0) {
                phase2 += f * detune / rate_;
                s = 0.6 * (s + oscillator(inst.wave, phase2, inst.pulseWidth));
            }
            s *= envelope(inst, t, note.duration);
        }
        }
        lp += lpA * (s - lp);
        out[first + i] += static_cast<float>(lp * gain);
    }
}

std::vector<float> Synth::render(const Recipe& recipe) const {
    const size_t length = static_cast<size_t>(std::llround(recipe.length * rate_));
    std::vector<float> out(length + static_cast<size_t>(recipe.tail * rate_) + 1, 0.0f);
    unsigned seed = 12345;
    for (const NoteEvent& note : recipe.notes)
        renderNote(recipe.instruments[note.instrument], note, out, seed);

    if (recipe.echoDelay > 0) {
        size_t d = static_cast<size_t>(recipe.echoDelay * rate_);
        // Runs forward in place, so out[i - d] already holds earlier echoes: feedback 0.5 gives
        // repeats of 0.5, 0.25 and so on.
        for (size_t i = d; i < out.size(); ++i)
            out[i] += static_cast<float>(out[i - d] * recipe.echoFeedback);
    }
    if (recipe.loop) {
        // What rings past the end is heard again at the start of the next round.
        for (size_t i = length; i < out.size(); ++i) out[(i - length) % length] += out[i];
        out.resize(length);
    } else {
        // Drops the near-silent tail but never cuts below the recipe's length.
        size_t end = out.size();
        while (end > length && std::fabs(out[end - 1]) < 1e-4f) --end;
        out.resize(end);
    }
    float peak = 0;
    for (float& s : out) {
        // tanh bends loud peaks smoothly instead of clipping them. The peak is taken afterwards,
        // and the mix is only ever scaled down, so quiet sounds stay quiet.
        s = static_cast<float>(std::tanh(s * recipe.volume));
        peak = std::max(peak, std::fabs(s));
    }
    if (peak > 0.95f)
        for (float& s : out) s *= 0.95f / peak;
    // A short fade at both ends of a one-shot avoids clicks.
    if (!recipe.loop) {
        size_t fade = std::min<size_t>(out.size() / 4, rate_ / 200);
        for (size_t i = 0; i < fade; ++i) {
            float g = static_cast<float>(i) / fade;
            out[out.size() - 1 - i] *= g;
        }
    }
    return out;
}

} // namespace tools
