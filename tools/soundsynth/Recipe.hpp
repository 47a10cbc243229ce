#pragma once
// A sound recipe: a small text file, one statement a line; '#' at a line's start or after a
// space starts a comment.
//
//   tempo 100              beats (quarter notes) per minute, default 120
//   bars 8                 length in 4-beat bars        (or: length SECONDS)
//   tail 1.5               seconds rendered past the end for ringing notes (default 1)
//   loop                   music: the tail is mixed into the start, so the sound repeats seamlessly
//   volume 0.8             master gain (default 0.8)
//   echo 0.3 0.35          echo delay in seconds and feedback
//   inst NAME key=value... an instrument:
//        wave=sine|square|saw|triangle|noise|pluck|kick|snare|hat
//        vol=0.3 a=0.01 d=0.1 s=0.7 r=0.2 (ADSR, seconds; s is a level)
//        lp=HZ (low-pass)  det=CENTS (second, detuned voice)  vib=HZ:DEPTH  pw=0.5 (square)
//   notes NAME @BEAT [*N] NOTE:BEATS ...
//        notes from a beat on, the list played N times; NOTE is C4, F#5, Bb3, a chord C4+E4+G4,
//        'x' (the instrument's own pitch, for drums) or 'r' (rest); BEATS may be fractional.
//   tone NAME at=SEC dur=SEC f=HZ [to=HZ] [vol=GAIN]
//        one tone at a time in seconds, gliding from f to 'to'.
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pluck, Kick, Snare, Hat };

struct Instrument {
    std::string name;
    Wave wave = Wave::Sine;
    double volume = 0.3;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double lowpass = 0; // Hz, 0 = off
    double detune = 0;  // cents of a second voice, 0 = none
    double vibratoHz = 0, vibratoDepth = 0;
    double pulseWidth = 0.5;
};

struct NoteEvent {
    int instrument = 0;
    double start = 0;    // seconds
    double duration = 0; // seconds the note is held
    double freq = 0;     // Hz at the start
    double freqEnd = 0;  // Hz at the end of the hold (glide), = freq when steady
    double gain = 1;
};

struct Recipe {
    double tempo = 120;
    double length = 1;
    double tail = 1;
    bool loop = false;
    double volume = 0.8;
    double echoDelay = 0, echoFeedback = 0;
    std::vector<Instrument> instruments;
    std::vector<NoteEvent> notes;
};

struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses a recipe; throws RecipeError naming the line of the first mistake.
Recipe parseRecipe(const std::string& text);

// Frequency of a note name such as "A4" (440 Hz), "C#5", "Bb3"; throws RecipeError.
double noteFrequency(const std::string& name);

} // namespace tools
