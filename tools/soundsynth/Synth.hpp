#pragma once
#include "Recipe.hpp"

#include <vector>

namespace tools {

// Renders a recipe into mono samples in -1..1.
class Synth {
public:
    explicit Synth(int sampleRate = 44100) : rate_(sampleRate) {}

    std::vector<float> render(const Recipe& recipe) const;
    int sampleRate() const { return rate_; }

private:
    void renderNote(const Instrument& inst, const NoteEvent& note, std::vector<float>& out,
                    unsigned& seed) const;

    int rate_;
};

} // namespace tools
