#pragma once
// The sound synthesizer: every clip in the collection (clicks, slides, bells, rolls, jingles,
// background music) is made from a named recipe at start-up, so nothing is ever silent or
// missing. Output is 16-bit PCM, the same samples for the same recipe and seed on every machine.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct PcmClip {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved when channels > 1

    float Seconds() const;
};

// An unknown recipe name is logged and gives "click". The seed varies the noise and the small
// random details; the same seed gives the same samples.
PcmClip Synthesize(std::string_view recipe, unsigned seed = 1);

// Every recipe name, in a fixed order.
std::vector<std::string> SynthRecipes();

// Recipes that are meant to play on repeat: their last sample runs on into their first.
bool IsLoopingRecipe(std::string_view recipe);

// Writes a 16-bit PCM WAV file. False, with a logged error, when it cannot.
bool WriteWav(const PcmClip& clip, const std::string& path);

}  // namespace Velmora
