// soundsynth RECIPE.snd OUT.wav: renders a sound recipe (format in Recipe.hpp).
#include "Recipe.hpp"
#include "Synth.hpp"
#include "WavFile.hpp"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    // Wrong usage exits with 2, failures while working with 1, so scripts can tell them apart.
    if (argc != 3) {
        std::fputs("usage: soundsynth RECIPE.snd OUT.wav\n", stderr);
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::stringstream text;
        text << in.rdbuf();
        tools::Recipe recipe = tools::parseRecipe(text.str());
        tools::Synth synth;
        // Rendering finishes before writeWav opens the output, so a recipe that fails to parse
        // leaves an existing file untouched.
        tools::writeWav(argv[2], synth.render(recipe), synth.sampleRate());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundsynth: %s: %s\n", argv[1], e.what());
        return 1;
    }
}
