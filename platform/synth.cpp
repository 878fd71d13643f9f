/*
 * Computes sound clips from sines and filtered noise. A recipe function creates a Track, mixes
 * voices into it with AddTone and AddNoise, may run AddReverb over the sum, and ends with Finish,
 * which scales the mix to a peak and converts it to 16-bit mono. Synthesize finds the recipe by
 * name and gives it a generator seeded for that call, so the same name and seed draw the same
 * random numbers. Reverb has to follow the voices and Finish has to come last, because both work
 * on the whole mix.
 */
#include "platform/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "platform/log.h"

namespace Velmora {
namespace {

constexpr int kRate = 44100;
constexpr double kPiD = 3.14159265358979323846;

// Our own generator: the standard distributions differ between standard libraries, and a
// clip must come out the same natively and in the browser.
class Random {
  public:
    explicit Random(unsigned seed)
        : state_(0x9E3779B97F4A7C15ull * (uint64_t(seed) + 1) ^ 0xD1B54A32D192ED03ull) {
        // A state of zero would stay zero through every shift and xor in Next, giving an endless
        // run of zeros.
        if (state_ == 0) state_ = 1;
        // Throws away the first output, so the seed has been mixed once more before a recipe draws
        // from it.
        Next();
    }
    uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is (2^24 - 1) /
    // 2^24 and 1 is not reached.
    float Uniform() { return float(Next() >> 40) / float(1u << 24); }  // [0, 1)
    float Signed() { return Uniform() * 2.f - 1.f; }                   // [-1, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    // n must be positive, since zero would be a division by zero. The result runs from 0 to n - 1.
    int Below(int n) { return int(Next() % uint64_t(n)); }

  private:
    uint64_t state_;
};

// A sine table: much cheaper than std::sin for the hundreds of partials a tune needs.
class SineTable {
  public:
    SineTable() {
        // The loop includes kSize itself: that extra entry repeats the start of the wave, so
        // interpolation from the last step has a right-hand neighbour to read.
        for (int i = 0; i <= kSize; ++i) table_[i] = float(std::sin(2.0 * kPiD * i / kSize));
    }
    // phase in turns (any real number)
    float operator()(double phase) const {
        // Only the fraction of a turn counts: phase 2.25 wraps to 0.25, lands on entry 1024 of
        // 4096 and gives 1. Between entries the value is interpolated linearly.
        double wrapped = phase - std::floor(phase);
        double pos = wrapped * kSize;
        int i = int(pos);
        float frac = float(pos - i);
        return table_[i] + (table_[i + 1] - table_[i]) * frac;
    }

  private:
    static constexpr int kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// Equal temperament around note 69 at 440 Hz; twelve notes double the frequency, so 81 gives 880
// Hz and 72 about 523 Hz. Fractional notes work too.
float MidiHz(float note) {
    return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

// The mix of one clip. A looping track wraps everything written past its end back to its
// start, so a note ringing over the loop point carries on seamlessly.
struct Track {
    std::vector<float> s;
    bool loop = false;

    // At least one sample is kept however short the time, so the modulo in Add and the s[0] in
    // Finish have something to work on.
    Track(double seconds, bool looping)
        : s(size_t(std::max(1.0, std::round(seconds * kRate)))), loop(looping) {}
    long size() const { return long(s.size()); }
    // Mixes by adding, so voices may overlap in any order. On a track that does not loop, samples
    // outside it are dropped.
    void Add(long i, float v) {
        if (loop) {
            i %= size();
            // The remainder keeps the sign of i in C++, so a voice starting before zero needs this
            // to land at the end: -1 becomes the last sample.
            if (i < 0) i += size();
        } else if (i < 0 || i >= size()) {
            return;
        }
        s[size_t(i)] += v;
    }
};

// Soft edges everywhere: raised-cosine attack and release, optional exponential decay.
struct Envelope {
    // Seconds, counted from the start of the voice. The attack lies inside the voice's length,
    // while the release is added after it, so a voice sounds for length + release.
    float attack = 0.005f;
    float decay = 0.f;  // time constant in seconds; 0 holds the level
    float release = 0.05f;
};

// Gives the attack and release factor at time t; the decay is applied by the callers. The two
// factors multiply when the attack is longer than the length, so rise and fall then overlap in one
// hump. A zero attack or release skips its cosine and with it the division.
float EdgeGain(const Envelope& e, double t, double length) {
    float g = 1.f;
    if (t < e.attack) g *= float(0.5 - 0.5 * std::cos(kPiD * t / e.attack));
    if (t > length) {
        if (e.release <= 0 || t >= length + e.release) return 0.f;
        g *= float(0.5 + 0.5 * std::cos(kPiD * (t - length) / e.release));
    }
    return g;
}

// One sine of a voice. The ratio multiplies the voice's frequency and need not be whole;
// decayScale multiplies the envelope's decay time and has no effect when that decay is 0. With
// kMallet and a decay of 0.03 s, the partial at 4.2 has a time constant of 0.006 s.
struct Partial {
    float ratio = 1, amp = 1;
    float decayScale = 1;  // higher partials die away sooner, as in struck things
};
using Timbre = std::vector<Partial>;

// Each entry is ratio, amp, decayScale. The amps need not add up to 1, because Finish rescales the
// whole mix.
const Timbre kPureSine{{1, 1, 1}};
const Timbre kMallet{{1, 1, 1}, {2, 0.3f, 0.5f}, {3, 0.12f, 0.3f}, {4.2f, 0.05f, 0.2f}};
const Timbre kBell{{0.5f, 0.2f, 1.3f},  {1, 1, 1},          {2, 0.5f, 0.7f},
                   {2.76f, 0.4f, 0.5f}, {5.4f, 0.2f, 0.3f}, {8.93f, 0.08f, 0.2f}};
const Timbre kPluck{{1, 1, 1},        {2, 0.5f, 0.6f},   {3, 0.3f, 0.45f}, {4, 0.2f, 0.35f},
                    {5, 0.12f, 0.3f}, {6, 0.08f, 0.25f}, {8, 0.04f, 0.2f}};
const Timbre kPad{{1, 1, 1}, {2, 0.22f, 1}, {3, 0.1f, 1}, {4, 0.04f, 1}};
const Timbre kFlute{{1, 1, 1}, {2, 0.16f, 1}, {3, 0.05f, 1}};
const Timbre kSoftSquare{{1, 1, 1}, {3, 0.28f, 0.8f}, {5, 0.12f, 0.6f}, {7, 0.05f, 0.5f}};
const Timbre kSoftBuzz{{1, 1, 1},    {2, 0.45f, 1}, {3, 0.28f, 1}, {4, 0.17f, 1},
                       {5, 0.1f, 1}, {6, 0.06f, 1}, {7, 0.035f, 1}};

// The description of one pitched voice for AddTone. Times are in seconds from the start of the
// track, and timbre is a borrowed pointer that must stay valid during that call.
struct Tone {
    double start = 0, length = 0.1;
    float hz = 440;
    float hzEnd = 0;  // glide target (0: none)
    float glide = 0;  // seconds to reach it
    float amp = 0.5f;
    const Timbre* timbre = &kPureSine;
    Envelope env;
    float vibratoCents = 0, vibratoRate = 5.5f, vibratoDelay = 0.15f;
    float detuneCents = 0;
};

// Adds one voice by summing its partials sample by sample. The pitch may change at each sample
// through glide and vibrato, so each partial carries a running phase instead of computing it from
// t; computing it from t would make the wave jump whenever the pitch moved.
void AddTone(Track& track, const Tone& tone) {
    const Timbre& timbre = *tone.timbre;
    const SineTable& sine = Sine();
    long first = long(std::lround(tone.start * kRate));
    long count = long((tone.length + std::max(tone.env.release, 0.f)) * kRate) + 1;
    // Cuts the voice at the end of a one-shot track. For a voice starting past the end the count
    // goes negative and the loop below does not run. A looping track keeps the full count, because
    // Track::Add wraps it.
    if (!track.loop) count = std::min(count, track.size() - first);
    std::vector<double> phases(timbre.size(), 0.0);
    double baseHz = tone.hz * std::pow(2.0, tone.detuneCents / 1200.0);
    double vibPhase = 0;
    for (long n = 0; n < count; ++n) {
        double t = double(n) / kRate;
        float gain = EdgeGain(tone.env, t, tone.length);
        double hz = baseHz;
        // The glide is exponential, so it covers equal musical intervals in equal times: 3200 to
        // 2000 Hz over 0.02 s passes about 2530 Hz half way. After the glide time the target pitch
        // is held. The ratio uses tone.hz, so any detuning carries through to the target.
        if (tone.hzEnd > 0 && tone.glide > 0)
            hz *= std::pow(double(tone.hzEnd) / tone.hz, std::min(t / tone.glide, 1.0));
        if (tone.vibratoCents > 0 && t > tone.vibratoDelay) {
            // Depth grows from nothing to full over 0.2 s after the delay, and the vibrato's phase
            // starts at zero then as well, so the pitch does not jump when it sets in.
            float depth = float(std::min(1.0, (t - tone.vibratoDelay) / 0.2));
            hz *= std::pow(2.0, tone.vibratoCents * depth * sine(vibPhase) / 1200.0);
            vibPhase += tone.vibratoRate / double(kRate);
        }
        float value = 0;
        for (size_t p = 0; p < timbre.size(); ++p) {
            const Partial& part = timbre[p];
            double partialHz = hz * part.ratio;
            // Advanced before the skip below, so a partial that glides back under the limit
            // resumes in step with the others.
            phases[p] += partialHz / kRate;
            // The limit is 19845 Hz, a little under half the sample rate. A bell at note 100,
            // about 2637 Hz, loses its 8.93 partial at 23.5 kHz but keeps the 5.4 one at 14.2 kHz.
            if (partialHz > kRate * 0.45) continue;  // would fold back as an off-key whistle
            float level = part.amp;
            // This decay runs from the start of the voice, attack included, and each partial has
            // its own time constant.
            if (tone.env.decay > 0) level *= float(std::exp(-t / (tone.env.decay * part.decayScale)));
            value += level * sine(phases[p]);
        }
        track.Add(first + n, value * gain * tone.amp);
    }
}

enum class FilterKind { Low, Band, High };

// The description of one noise voice for AddNoise, in the same seconds as Tone. A higher q narrows
// the band and sharpens the resonance at the cutoff.
struct Noise {
    double start = 0, length = 0.1;
    float amp = 0.5f;
    FilterKind kind = FilterKind::Band;
    float hzFrom = 1000, hzTo = 0;  // the filter sweeps exponentially when hzTo is set
    float q = 1;
    Envelope env;
};

// Filtered noise through a state-variable filter (stable under fast cutoff sweeps).
void AddNoise(Track& track, const Noise& noise, Random& rng) {
    long first = long(std::lround(noise.start * kRate));
    long count = long((noise.length + std::max(noise.env.release, 0.f)) * kRate) + 1;
    if (!track.loop) count = std::min(count, track.size() - first);
    // The filter's two integrator memories; starting at zero means it begins at rest.
    double ic1 = 0, ic2 = 0;
    // The damping, the inverse of q. The floor of 0.1 keeps k at 10 or below and avoids dividing
    // by zero.
    double k = 1.0 / std::max(noise.q, 0.1f);
    double total = std::max(1.0, double(count));
    for (long n = 0; n < count; ++n) {
        double t = double(n) / kRate;
        double hz = noise.hzFrom;
        // The sweep spans length and release together, not the length alone. Slide's 700 to 1600
        // Hz runs over 0.15 + 0.12 s and passes about 1058 Hz in the middle.
        if (noise.hzTo > 0) hz *= std::pow(double(noise.hzTo) / noise.hzFrom, n / total);
        // Keeps the tangent below finite: its argument stays under pi / 2 as long as the cutoff
        // stays under half the sample rate.
        hz = std::clamp(hz, 20.0, kRate * 0.45);
        // Recomputed for each sample because the cutoff may be moving; the three coefficients
        // after it follow from g and k.
        double g = std::tan(kPiD * hz / kRate);
        double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v0 = rng.Signed();
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Both memories are updated from this sample's outputs after v1 and v2 are known; updating
        // ic1 any earlier would feed the new value into v2.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        // v2 is the low-pass output and v1 the band-pass. Multiplying the band by k holds its gain
        // at the centre frequency to 1 whatever the q, and the high-pass is what remains of the
        // input once the other two are taken out.
        double out = noise.kind == FilterKind::Low    ? v2
                     : noise.kind == FilterKind::Band ? v1 * k
                                                      : v0 - k * v1 - v2;
        float level = noise.env.decay > 0 ? float(std::exp(-t / noise.env.decay)) : 1.f;
        track.Add(first + n, float(out) * level * EdgeGain(noise.env, t, noise.length) * noise.amp);
    }
}

// A small room: parallel damped combs into two all-passes. A looping track runs through it
// twice and keeps the second pass, so the tail of the end rings into the start.
void AddReverb(Track& track, float wet, float size = 1.f) {
    static constexpr std::array<double, 4> kCombMs{29.7, 37.1, 41.1, 43.7};
    static constexpr std::array<double, 2> kAllPassMs{5.0, 1.7};
    // A ring buffer used as a delay line, for both filter kinds. The slot at pos holds the oldest
    // sample, which is read before it is overwritten; store is the damping memory and only the
    // combs use it.
    struct Comb {
        std::vector<float> buf;
        size_t pos = 0;
        float store = 0;
    };
    std::vector<Comb> combs;
    // The lengths are unequal so the echoes do not pile up on common multiples: 29.7 ms is 1309
    // samples, 43.7 ms is 1927.
    for (double ms : kCombMs) combs.push_back({std::vector<float>(size_t(ms * size * kRate / 1000.0), 0.f)});
    std::vector<Comb> passes;
    for (double ms : kAllPassMs) passes.push_back({std::vector<float>(size_t(ms * kRate / 1000.0), 0.f)});
    const float feedback = 0.78f, damp = 0.3f;
    // A copy, because track.s is overwritten during the final pass while the input must stay dry.
    std::vector<float> dry = track.s;
    int passesOver = track.loop ? 2 : 1;
    long n = track.size();
    for (int pass = 0; pass < passesOver; ++pass) {
        for (long i = 0; i < n; ++i) {
            // A quarter, since four combs are summed below.
            float in = dry[size_t(i)] * 0.25f;
            float sum = 0;
            for (Comb& c : combs) {
                float out = c.buf[c.pos];
                // Blends the delayed sample with the previous blend, which dulls the highs a
                // little more on each trip round the comb.
                c.store = out * (1 - damp) + c.store * damp;
                c.buf[c.pos] = in + c.store * feedback;
                c.pos = (c.pos + 1) % c.buf.size();
                sum += out;
            }
            for (Comb& a : passes) {
                float delayed = a.buf[a.pos];
                // The all-pass spreads each echo in time without changing the balance of
                // frequencies. The two gains of 0.5 have to match, with opposite signs, for that
                // to hold.
                float out = -sum * 0.5f + delayed;
                a.buf[a.pos] = sum + delayed * 0.5f;
                a.pos = (a.pos + 1) % a.buf.size();
                sum = out;
            }
            // On a looping track the first pass only fills the delay lines; its output is
            // discarded.
            if (pass == passesOver - 1) track.s[size_t(i)] = dry[size_t(i)] + sum * wet;
        }
    }
}

// Level, edges and format of the finished clip.
PcmClip Finish(Track& track, float peak) {
    std::vector<float>& s = track.s;
    long n = track.size();
    if (track.loop) {
        // Removes any constant offset before the peak is measured and before the zero crossing is
        // searched for, since an offset would shift both.
        double mean = 0;
        for (float v : s) mean += v;
        mean /= double(n);
        for (float& v : s) v -= float(mean);
    } else {
        // Whatever the voices did, the clip starts and ends at rest: no click when it starts
        // or is cut off at its end.
        long in = std::min(n / 4, long(0.002 * kRate)), out = std::min(n / 4, long(0.012 * kRate));
        for (long i = 0; i < in; ++i) s[size_t(i)] *= float(0.5 - 0.5 * std::cos(kPiD * i / in));
        for (long i = 0; i < out; ++i) s[size_t(n - 1 - i)] *= float(0.5 - 0.5 * std::cos(kPiD * i / out));
    }
    float loudest = 0;
    for (float v : s) loudest = std::max(loudest, std::fabs(v));
    // A silent mix gets gain 0 instead of a division by zero, and stays silent.
    float gain = loudest > 1e-9f ? peak / loudest : 0.f;
    if (track.loop) {
        // Start the loop on an upward zero crossing near its beginning: it then also starts
        // and ends near silence, and turning it round a few samples changes nothing else.
        long best = 0;
        // Sample 0 is the starting candidate, so the loop stays as it is when no quieter crossing
        // turns up in the first 882 samples.
        float bestLevel = std::fabs(s[0]) + std::fabs(s[size_t(n - 1)]);
        for (long i = 1; i < std::min(n, long(0.02 * kRate)); ++i) {
            float level = std::fabs(s[size_t(i)]) + std::fabs(s[size_t(i - 1)]);
            if (s[size_t(i - 1)] <= 0 && s[size_t(i)] >= 0 && level < bestLevel) best = i, bestLevel = level;
        }
        // The track is a circle, so rotating it loses nothing and the old seam becomes an ordinary
        // pair of neighbours inside the clip.
        std::rotate(s.begin(), s.begin() + best, s.end());
    }
    PcmClip clip;
    clip.sampleRate = kRate;
    clip.channels = 1;
    clip.samples.resize(s.size());
    // A peak of 0.6 comes out as 19660. The clamp is symmetric, so -32768 is not produced.
    for (size_t i = 0; i < s.size(); ++i)
        clip.samples[i] = int16_t(std::clamp(std::lround(s[i] * gain * 32767.f), -32767l, 32767l));
    return clip;
}

constexpr float kEffectPeak = 0.6f;  // about -4.4 dBFS: loud enough, with room for several at once
constexpr float kMusicPeak = 0.42f;  // music sits under the effects

// ---- the recipes --------------------------------------------------------------------------

PcmClip Click(Random& rng) {
    Track t(0.06, false);
    AddTone(t, {.length = 0.02,
                .hz = 3200,
                .hzEnd = 2000,
                .glide = 0.02f,
                .amp = 0.5f,
                .env = {.attack = 0.001f, .decay = 0.008f, .release = 0.015f}});
    AddNoise(t,
             {.length = 0.015,
              .amp = 0.5f,
              .hzFrom = 4200,
              .q = 1.5f,
              .env = {.attack = 0.0008f, .decay = 0.006f, .release = 0.01f}},
             rng);
    return Finish(t, kEffectPeak);
}

PcmClip Tap(Random& rng) {
    Track t(0.11, false);
    AddTone(t, {.length = 0.05,
                .hz = 540,
                .hzEnd = 470,
                .glide = 0.03f,
                .amp = 0.6f,
                .timbre = &kMallet,
                .env = {.attack = 0.002f, .decay = 0.03f, .release = 0.04f}});
    AddNoise(t,
             {.length = 0.01,
              .amp = 0.3f,
              .kind = FilterKind::Low,
              .hzFrom = 1800,
              .env = {.attack = 0.001f, .decay = 0.01f, .release = 0.01f}},
             rng);
    return Finish(t, kEffectPeak);
}

PcmClip Button(Random& rng) {
    Track t(0.1, false);
    AddTone(t, {.length = 0.04,
                .hz = 880,
                .hzEnd = 820,
                .glide = 0.04f,
                .amp = 0.6f,
                .timbre = &kMallet,
                .env = {.attack = 0.002f, .decay = 0.025f, .release = 0.04f}});
    AddNoise(t,
             {.length = 0.004,
              .amp = 0.15f,
              .hzFrom = 6000,
              .q = 2,
              .env = {.attack = 0.0008f, .decay = 0.004f, .release = 0.006f}},
             rng);
    return Finish(t, kEffectPeak);
}

// Two noises without decay and no pitched voice: a band sweeping upwards over a quieter low layer.
// The reduced peak makes it 0.6 * 0.85 = 0.51, below the plain effects.
PcmClip Slide(Random& rng) {
    Track t(0.32, false);
    AddNoise(t,
             {.length = 0.15,
              .amp = 1.f,
              .hzFrom = 700,
              .hzTo = 1600,
              .q = 2.f,
              .env = {.attack = 0.05f, .release = 0.12f}},
             rng);
    AddNoise(t,
             {.length = 0.12,
              .amp = 0.35f,
              .kind = FilterKind::Low,
              .hzFrom = 500,
              .env = {.attack = 0.04f, .release = 0.12f}},
             rng);
    return Finish(t, kEffectPeak * 0.85f);
}

// Shared by the three bell recipes, which differ only in pitch. The voice ends at 1.2 + 0.35 =
// 1.55 s, leaving 0.15 s of the track for the reverb alone. Nothing here is random, so the seed
// makes no difference.
PcmClip Bell(float hz) {
    Track t(1.7, false);
    AddTone(t, {.length = 1.2,
                .hz = hz,
                .amp = 0.5f,
                .timbre = &kBell,
                .env = {.attack = 0.003f, .decay = 0.55f, .release = 0.35f}});
    AddReverb(t, 0.18f);
    return Finish(t, kEffectPeak);
}

// Both attacks are longer than the 0.1 s length, so the release starts while the attack is still
// rising. The first noise swells and fades as one hump and is silent from 0.37 s, with no steady
// part between.
PcmClip Whoosh(Random& rng) {
    Track t(0.65, false);
    AddNoise(t,
             {.length = 0.1,
              .amp = 1.f,
              .hzFrom = 300,
              .hzTo = 2400,
              .q = 1.2f,
              .env = {.attack = 0.25f, .release = 0.27f}},
             rng);
    AddNoise(t,
             {.length = 0.1,
              .amp = 0.4f,
              .kind = FilterKind::Low,
              .hzFrom = 600,
              .env = {.attack = 0.2f, .release = 0.3f}},
             rng);
    return Finish(t, kEffectPeak * 0.85f);
}

// A ball rolling: a rumble built from overlapping grains (their raised-cosine halves add up to
// a steady level) with a few soft knocks per turn, all wrapped round a one-second loop.
PcmClip Roll(Random& rng) {
    const double loop = 1.0, hop = 0.0625;
    Track t(loop, true);
    // Sixteen grains, each rising over one hop and falling over the next while its successor
    // rises, so the two gains add to 1. The last starts at 0.9375 s and its fall wraps onto the
    // first one's rise, which closes the loop. hop has to divide loop exactly for this to work.
    for (int i = 0; i < int(loop / hop); ++i) {
        float level = rng.Range(0.75f, 1.f);
        Envelope hann{.attack = float(hop), .release = float(hop)};
        AddNoise(t,
                 {.start = i * hop,
                  .length = hop,
                  .amp = 0.9f * level,
                  .kind = FilterKind::Low,
                  .hzFrom = 320,
                  .q = 0.9f,
                  .env = hann},
                 rng);
        AddNoise(
            t,
            {.start = i * hop, .length = hop, .amp = 0.18f * level, .hzFrom = 1100, .q = 1.5f, .env = hann},
            rng);
    }
    for (int knock = 0; knock < 5; ++knock) {
        // The first knock may start up to 0.01 s before zero; the looping track puts that part at
        // its end.
        double at = knock * loop / 5 + rng.Range(-0.01f, 0.01f);
        AddTone(t, {.start = at,
                    .length = 0.03,
                    .hz = 95,
                    .hzEnd = 70,
                    .glide = 0.05f,
                    .amp = 0.35f,
                    .env = {.attack = 0.004f, .decay = 0.04f, .release = 0.05f}});
    }
    return Finish(t, kEffectPeak * 0.8f);
}

PcmClip Win(Random& rng) {
    Track t(1.7, false);
    const float arpeggio[] = {72, 76, 79};
    // Three rising notes 0.1 s apart lead to the top note, 84, at 0.3 s, where the chord below it
    // enters as well.
    for (int i = 0; i < 3; ++i)
        AddTone(t, {.start = i * 0.1,
                    .length = 0.18,
                    .hz = MidiHz(arpeggio[i]),
                    .amp = 0.35f,
                    .timbre = &kMallet,
                    .env = {.attack = 0.003f, .decay = 0.25f, .release = 0.1f}});
    AddTone(t, {.start = 0.3,
                .length = 0.9,
                .hz = MidiHz(84),
                .amp = 0.32f,
                .timbre = &kBell,
                .env = {.attack = 0.004f, .decay = 0.5f, .release = 0.3f}});
    for (float note : {76.f, 79.f, 72.f})
        AddTone(t, {.start = 0.3,
                    .length = 0.9,
                    .hz = MidiHz(note),
                    .amp = 0.2f,
                    .timbre = &kMallet,
                    .env = {.attack = 0.004f, .decay = 0.45f, .release = 0.3f}});
    const float sparkle[] = {96, 100, 103, 108};
    for (int i = 0; i < 4; ++i)
        AddTone(t, {.start = 0.38 + i * 0.07 + rng.Range(0.f, 0.02f),
                    .length = 0.1,
                    .hz = MidiHz(sparkle[i]),
                    .amp = 0.07f,
                    .timbre = &kBell,
                    .env = {.attack = 0.002f, .decay = 0.12f, .release = 0.1f}});
    AddReverb(t, 0.22f);
    return Finish(t, kEffectPeak);
}

// Two notes a fourth apart. The first has no decay and ends at 0.075 s, just after the second
// begins at 0.07 s, so there is no gap between them. The unnamed parameter only fits the Recipe
// signature; the seed is unused.
PcmClip Coin(Random&) {
    Track t(0.42, false);
    AddTone(t, {.length = 0.06,
                .hz = MidiHz(83),
                .amp = 0.4f,
                .timbre = &kSoftSquare,
                .env = {.attack = 0.002f, .release = 0.015f}});
    AddTone(t, {.start = 0.07,
                .length = 0.18,
                .hz = MidiHz(88),
                .amp = 0.4f,
                .timbre = &kSoftSquare,
                .env = {.attack = 0.002f, .decay = 0.12f, .release = 0.12f}});
    return Finish(t, kEffectPeak);
}

// The pitch rises from 350 to 1100 Hz in 0.04 s, within the 0.05 s before the release, so the tail
// rings at the upper pitch.
PcmClip Pop(Random& rng) {
    Track t(0.14, false);
    AddTone(t, {.length = 0.05,
                .hz = 350,
                .hzEnd = 1100,
                .glide = 0.04f,
                .amp = 0.7f,
                .env = {.attack = 0.002f, .decay = 0.03f, .release = 0.05f}});
    AddNoise(t,
             {.length = 0.005,
              .amp = 0.15f,
              .hzFrom = 2500,
              .q = 2,
              .env = {.attack = 0.001f, .decay = 0.006f, .release = 0.008f}},
             rng);
    return Finish(t, kEffectPeak);
}

PcmClip Error(Random&) {
    Track t(0.48, false);
    AddTone(t, {.length = 0.13,
                .hz = 233,
                .amp = 0.45f,
                .timbre = &kSoftBuzz,
                .env = {.attack = 0.012f, .release = 0.05f}});
    AddTone(t, {.start = 0.2,
                .length = 0.18,
                .hz = 208,
                .amp = 0.45f,
                .timbre = &kSoftBuzz,
                .env = {.attack = 0.012f, .release = 0.08f}});
    // Pure sines at half the frequency of the two buzzing notes, 233 / 2 = 116.5 and 208 / 2 =
    // 104, give them body. Keep each pair together when retuning.
    AddTone(t, {.length = 0.13, .hz = 116.5f, .amp = 0.25f, .env = {.attack = 0.012f, .release = 0.05f}});
    AddTone(
        t,
        {.start = 0.2, .length = 0.18, .hz = 104, .amp = 0.25f, .env = {.attack = 0.012f, .release = 0.08f}});
    return Finish(t, kEffectPeak * 0.8f);
}

// One mallet note sliding up five semitones, from 79 to 84, in 0.05 s.
PcmClip Select(Random&) {
    Track t(0.2, false);
    AddTone(t, {.length = 0.08,
                .hz = MidiHz(79),
                .hzEnd = MidiHz(84),
                .glide = 0.05f,
                .amp = 0.5f,
                .timbre = &kMallet,
                .env = {.attack = 0.002f, .decay = 0.07f, .release = 0.07f}});
    return Finish(t, kEffectPeak);
}

PcmClip Drop(Random& rng) {
    Track t(0.3, false);
    AddTone(t, {.length = 0.14,
                .hz = 260,
                .hzEnd = 90,
                .glide = 0.12f,
                .amp = 0.8f,
                .env = {.attack = 0.003f, .decay = 0.09f, .release = 0.1f}});
    AddNoise(t,
             {.length = 0.02,
              .amp = 0.3f,
              .kind = FilterKind::Low,
              .hzFrom = 900,
              .env = {.attack = 0.002f, .decay = 0.03f, .release = 0.03f}},
             rng);
    return Finish(t, kEffectPeak);
}

// Two short notes, the second five semitones lower. The first is still releasing until 0.09 s when
// the second starts at 0.08 s.
PcmClip Undo(Random&) {
    Track t(0.26, false);
    AddTone(t, {.length = 0.06,
                .hz = MidiHz(81),
                .amp = 0.45f,
                .timbre = &kMallet,
                .env = {.attack = 0.002f, .decay = 0.05f, .release = 0.03f}});
    AddTone(t, {.start = 0.08,
                .length = 0.09,
                .hz = MidiHz(76),
                .amp = 0.45f,
                .timbre = &kMallet,
                .env = {.attack = 0.002f, .decay = 0.08f, .release = 0.07f}});
    return Finish(t, kEffectPeak);
}

// Two clicks 0.06 s apart, then two bell notes a fourth apart. The last note ends at 0.22 + 0.35 +
// 0.18 = 0.75 s of the 0.8 s track, so most of the reverb after it is cut and the end relies on
// the fade in Finish.
PcmClip Unlock(Random& rng) {
    Track t(0.8, false);
    AddNoise(t,
             {.length = 0.005,
              .amp = 0.5f,
              .hzFrom = 3000,
              .q = 2,
              .env = {.attack = 0.0008f, .decay = 0.006f, .release = 0.01f}},
             rng);
    AddNoise(t,
             {.start = 0.06,
              .length = 0.006,
              .amp = 0.4f,
              .hzFrom = 2000,
              .q = 2,
              .env = {.attack = 0.0008f, .decay = 0.008f, .release = 0.012f}},
             rng);
    AddTone(t, {.start = 0.12,
                .length = 0.3,
                .hz = MidiHz(79),
                .amp = 0.35f,
                .timbre = &kBell,
                .env = {.attack = 0.003f, .decay = 0.3f, .release = 0.15f}});
    AddTone(t, {.start = 0.22,
                .length = 0.35,
                .hz = MidiHz(84),
                .amp = 0.35f,
                .timbre = &kBell,
                .env = {.attack = 0.003f, .decay = 0.32f, .release = 0.18f}});
    AddReverb(t, 0.15f);
    return Finish(t, kEffectPeak);
}

PcmClip Fly(Random& rng) {
    Track t(0.72, false);
    for (int flap = 0; flap < 5; ++flap) {
        // The 0.02 s offset exceeds the jitter of 0.008 s, so the first flap cannot start before
        // zero, where a one-shot track would drop its opening samples.
        double at = 0.02 + flap * 0.12 + rng.Range(-0.008f, 0.008f);
        // The last flap is weaker, between 0.56 and 0.7 instead of 0.8 to 1. Both noise layers
        // share the level, so they keep their balance.
        float level = rng.Range(0.8f, 1.f) * (flap == 4 ? 0.7f : 1.f);
        AddNoise(t,
                 {.start = at,
                  .length = 0.03,
                  .amp = 0.9f * level,
                  .hzFrom = 650,
                  .hzTo = 350,
                  .q = 1.3f,
                  .env = {.attack = 0.02f, .release = 0.05f}},
                 rng);
        AddNoise(t,
                 {.start = at,
                  .length = 0.03,
                  .amp = 0.45f * level,
                  .kind = FilterKind::Low,
                  .hzFrom = 280,
                  .env = {.attack = 0.02f, .release = 0.05f}},
                 rng);
    }
    return Finish(t, kEffectPeak * 0.85f);
}

// A falling thump with a burst of noise 8 ms in, then a second one at 0.07 s with less than half
// the amplitude.
PcmClip Land(Random& rng) {
    Track t(0.3, false);
    AddTone(t, {.length = 0.06,
                .hz = 180,
                .hzEnd = 80,
                .glide = 0.06f,
                .amp = 0.6f,
                .env = {.attack = 0.003f, .decay = 0.05f, .release = 0.07f}});
    AddNoise(t,
             {.start = 0.008,
              .length = 0.03,
              .amp = 0.35f,
              .hzFrom = 1200,
              .q = 1.2f,
              .env = {.attack = 0.004f, .decay = 0.04f, .release = 0.04f}},
             rng);
    AddNoise(t,
             {.start = 0.07,
              .length = 0.03,
              .amp = 0.15f,
              .hzFrom = 1500,
              .q = 1.2f,
              .env = {.attack = 0.004f, .decay = 0.04f, .release = 0.05f}},
             rng);
    return Finish(t, kEffectPeak);
}

PcmClip ClearSparkle(Random& rng) {
    Track t(1.1, false);
    const float pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};
    for (int i = 0; i < 14; ++i) {
        // Fourteen notes about 0.043 s apart; the jitter stays below that, so they keep their
        // order in time while their pitches are random.
        double at = 0.6 * i / 14.0 + rng.Range(0.f, 0.03f);
        // Offsets in semitones above note 84 from a five-note scale, so any notes that ring
        // together blend. The 8 must match the number of entries in the array.
        float note = 84 + pentatonic[rng.Below(8)];
        AddTone(t, {.start = at,
                    .length = 0.1,
                    .hz = MidiHz(note),
                    .amp = rng.Range(0.18f, 0.3f),
                    .timbre = &kBell,
                    .env = {.attack = 0.002f, .decay = 0.15f, .release = 0.12f}});
    }
    AddNoise(t,
             {.start = 0.02,
              .length = 0.3,
              .amp = 0.12f,
              .kind = FilterKind::High,
              .hzFrom = 7000,
              .q = 0.8f,
              .env = {.attack = 0.05f, .release = 0.35f}},
             rng);
    AddReverb(t, 0.25f);
    return Finish(t, kEffectPeak * 0.9f);
}

PcmClip Lose(Random&) {
    Track t(1.7, false);
    const float phrase[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        // Each of the first three notes lasts 0.22 + 0.08 = 0.30 s against a step of 0.28 s, so
        // they join up. The last is longer and has vibrato; it ends at 0.84 + 0.6 + 0.25 = 1.69 s
        // of 1.7 s, so lengthening it needs a longer track.
        bool last = i == 3;
        AddTone(t, {.start = i * 0.28,
                    .length = last ? 0.6 : 0.22,
                    .hz = MidiHz(phrase[i]),
                    .amp = 0.4f,
                    .timbre = &kFlute,
                    .env = {.attack = 0.02f, .release = last ? 0.25f : 0.08f},
                    .vibratoCents = last ? 35.f : 0.f,
                    .vibratoRate = 5.f,
                    .vibratoDelay = 0.1f});
        AddTone(t, {.start = i * 0.28,
                    .length = last ? 0.6 : 0.22,
                    .hz = MidiHz(phrase[i] - 12),
                    .amp = 0.15f,
                    .env = {.attack = 0.02f, .release = last ? 0.25f : 0.08f}});
    }
    AddReverb(t, 0.2f);
    return Finish(t, kEffectPeak * 0.9f);
}

// ---- music --------------------------------------------------------------------------------

struct Note {
    // Start and duration in beats from the top of the loop, then the pitch as a MIDI note.
    float beat, beats, midi;
};

// One bar of harmony as MIDI notes. The order of the three tones matters, because the
// accompaniment picks them by index.
struct Chord {
    float bass;
    std::array<float, 3> tones;
};

// Tunes play on a 120 bpm grid: eight bars of four beats give a sixteen-second loop.
constexpr double kBeat = 0.5;
// The chord tables below hold one entry per bar and must match this count: the voices of a ninth
// bar would wrap onto the first.
constexpr int kBars = 8;

// Holds each chord for its bar. Every note is played twice, 6 cents flat and 6 sharp, and the pair
// beats slowly, about 1.8 times a second at middle C. The 0.6 s release overlaps the next bar's
// 0.45 s attack, and the last bar's release wraps into the first.
void AddPad(Track& t, const std::vector<Chord>& chords, float amp) {
    for (size_t bar = 0; bar < chords.size(); ++bar)
        for (float note : chords[bar].tones)
            for (float detune : {-6.f, 6.f})
                AddTone(t, {.start = bar * 4 * kBeat,
                            .length = 4 * kBeat,
                            .hz = MidiHz(note),
                            .amp = amp,
                            .timbre = &kPad,
                            .env = {.attack = 0.45f, .release = 0.6f},
                            .detuneCents = detune});
}

// Notes stop at 92 percent of their written length and then release: a one-beat note holds 0.46 s
// and fades for 0.18 s, under the start of the next. A vibrato of 0 turns the vibrato off.
void AddMelody(Track& t, const std::vector<Note>& notes, const Timbre& timbre, float amp, float vibrato) {
    for (const Note& n : notes)
        AddTone(t, {.start = n.beat * kBeat,
                    .length = n.beats * kBeat * 0.92,
                    .hz = MidiHz(n.midi),
                    .amp = amp,
                    .timbre = &timbre,
                    .env = {.attack = 0.03f, .release = 0.18f},
                    .vibratoCents = vibrato,
                    .vibratoRate = 5.f,
                    .vibratoDelay = 0.25f});
}

// Pad, bass, broken chords and a flute melody, all placed on one sixteen-second looping track of
// 705600 samples.
PcmClip MusicCalm(Random& rng) {
    Track t(kBars * 4 * kBeat, true);
    // C  Am  F  G  C  Em  F  G
    const std::vector<Chord> chords{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                                    {43, {59, 62, 67}}, {48, {60, 64, 67}}, {40, {59, 64, 67}},
                                    {41, {57, 60, 65}}, {43, {59, 62, 67}}};
    AddPad(t, chords, 0.05f);
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        double at = bar * 4 * kBeat;
        AddTone(t, {.start = at,
                    .length = 3.6 * kBeat,
                    .hz = MidiHz(chords[bar].bass),
                    .amp = 0.22f,
                    .timbre = &kMallet,
                    .env = {.attack = 0.01f, .decay = 1.2f, .release = 0.3f}});
        // Indexes into the chord's tones, up and back down, one per beat and raised an octave.
        // Start and level are both drawn from rng; members in braces are evaluated in order, so
        // the start is drawn first.
        const int order[] = {0, 1, 2, 1};
        for (int beat = 0; beat < 4; ++beat)
            AddTone(t, {.start = at + beat * kBeat + rng.Range(0.f, 0.006f),
                        .length = 0.6 * kBeat,
                        .hz = MidiHz(chords[bar].tones[order[beat]] + 12),
                        .amp = 0.09f + rng.Range(0.f, 0.02f),
                        .timbre = &kMallet,
                        .env = {.attack = 0.004f, .decay = 0.5f, .release = 0.35f}});
    }
    // The notes follow each other without gaps up to beat 31.5 of 32, leaving half a beat of rest
    // before the loop repeats.
    const std::vector<Note> melody{{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72},     {4, 2, 69},
                                   {6, 1, 72},    {7, 1, 74},       {8, 3, 72},     {11, 1, 69},
                                   {12, 3, 71},   {15, 1, 74},      {16, 1.5f, 76}, {17.5f, 0.5f, 79},
                                   {18, 2, 76},   {20, 2, 79},      {22, 1, 76},    {23, 1, 74},
                                   {24, 2, 72},   {26, 1, 74},      {27, 1, 72},    {28, 3.5f, 71}};
    AddMelody(t, melody, kFlute, 0.16f, 12.f);
    // The combs are stretched by 1.2, for a longer tail than the other recipes have; it must run
    // before Finish so that the wrapped tail counts towards the peak.
    AddReverb(t, 0.35f, 1.2f);
    return Finish(t, kMusicPeak);
}

// Built like MusicCalm but livelier: plucked eighths, drums and a busier mallet melody, with a
// quieter pad and a shorter reverb. The voices draw from rng in the order they are added, so
// moving a block changes the details of those after it.
PcmClip MusicBright(Random& rng) {
    Track t(kBars * 4 * kBeat, true);
    // G  D  Em  C  G  D  C  D
    const std::vector<Chord> chords{{43, {55, 59, 62}}, {38, {54, 57, 62}}, {40, {55, 59, 64}},
                                    {36, {55, 60, 64}}, {43, {55, 59, 62}}, {38, {54, 57, 62}},
                                    {36, {55, 60, 64}}, {38, {54, 57, 62}}};
    AddPad(t, chords, 0.03f);
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        double at = bar * 4 * kBeat;
        const Chord& chord = chords[bar];
        // Bass on every beat, root and fifth in turn.
        for (int beat = 0; beat < 4; ++beat)
            AddTone(t, {.start = at + beat * kBeat,
                        .length = 0.7 * kBeat,
                        .hz = MidiHz(chord.bass + (beat % 2 == 1 ? 7.f : 0.f)),
                        .amp = 0.2f,
                        .timbre = &kPluck,
                        .env = {.attack = 0.004f, .decay = 0.35f, .release = 0.08f}});
        // Plucked eighths over the chord.
        const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
        // Eight notes 0.25 s apart; the jitter of at most 0.004 s is far too small to disturb the
        // rhythm.
        for (int eighth = 0; eighth < 8; ++eighth)
            AddTone(t, {.start = at + eighth * kBeat / 2 + rng.Range(0.f, 0.004f),
                        .length = 0.4 * kBeat,
                        .hz = MidiHz(chord.tones[order[eighth]] + 12),
                        .amp = 0.07f + rng.Range(0.f, 0.015f),
                        .timbre = &kPluck,
                        .env = {.attack = 0.002f, .decay = 0.18f, .release = 0.06f}});
        // A soft kick on 1 and 3, a brushed snare on 2 and 4, hats on the off-beats.
        for (int beat = 0; beat < 4; ++beat) {
            // beat counts from 0, so the even values are the first and third beats of the bar. The
            // kick falls from 120 to 48 Hz in 0.08 s and reaches the low pitch during its release;
            // the hat comes half a beat later, at b + 0.25 s.
            double b = at + beat * kBeat;
            if (beat % 2 == 0)
                AddTone(t, {.start = b,
                            .length = 0.05,
                            .hz = 120,
                            .hzEnd = 48,
                            .glide = 0.08f,
                            .amp = 0.32f,
                            .env = {.attack = 0.002f, .decay = 0.09f, .release = 0.12f}});
            else
                AddNoise(t,
                         {.start = b,
                          .length = 0.03,
                          .amp = 0.12f,
                          .hzFrom = 1800,
                          .q = 0.8f,
                          .env = {.attack = 0.002f, .decay = 0.06f, .release = 0.08f}},
                         rng);
            AddNoise(t,
                     {.start = b + kBeat / 2,
                      .length = 0.01,
                      .amp = 0.05f,
                      .kind = FilterKind::High,
                      .hzFrom = 7500,
                      .q = 0.7f,
                      .env = {.attack = 0.001f, .decay = 0.02f, .release = 0.03f}},
                     rng);
        }
    }
    const std::vector<Note> melody{
        {0, 0.5f, 74},     {0.5f, 0.5f, 76}, {1, 1, 79},  {2, 0.5f, 76}, {2.5f, 0.5f, 74}, {3, 1, 71},
        {4, 1.5f, 74},     {5.5f, 0.5f, 76}, {6, 1, 78},  {7, 1, 81},    {8, 1, 79},       {9, 0.5f, 76},
        {9.5f, 0.5f, 74},  {10, 2, 76},      {12, 1, 72}, {13, 1, 76},   {14, 2, 79},      {16, 0.5f, 79},
        {16.5f, 0.5f, 81}, {17, 1, 83},      {18, 1, 81}, {19, 1, 79},   {20, 1.5f, 78},   {21.5f, 0.5f, 76},
        {22, 2, 74},       {24, 1, 76},      {25, 1, 79}, {26, 1, 76},   {27, 1, 72},      {28, 1.5f, 74},
        {29.5f, 0.5f, 78}, {30, 2, 81}};
    AddMelody(t, melody, kMallet, 0.15f, 0.f);
    AddReverb(t, 0.25f);
    return Finish(t, kMusicPeak);
}

// One row of the table. loops is what IsLoopingRecipe reports and must agree with the flag the
// function gives its own Track, since nothing ties the two together.
struct Recipe {
    const char* name;
    std::function<PcmClip(Random&)> make;
    bool loops = false;
};

// Built on first use and unchanged afterwards, so pointers to its rows stay valid. A new recipe
// needs only a row here. The row "click" must remain, because Synthesize falls back to it without
// checking.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes{
        {"click", Click},
        {"tap", Tap},
        {"slide", Slide},
        {"bell_low", [](Random&) { return Bell(MidiHz(72)); }},
        {"bell_mid", [](Random&) { return Bell(MidiHz(76)); }},
        {"bell_high", [](Random&) { return Bell(MidiHz(79)); }},
        {"whoosh", Whoosh},
        {"roll", Roll, true},
        {"win", Win},
        {"coin", Coin},
        {"pop", Pop},
        {"error", Error},
        {"select", Select},
        {"drop", Drop},
        {"undo", Undo},
        {"unlock", Unlock},
        {"fly", Fly},
        {"land", Land},
        {"clear", ClearSparkle},
        {"lose", Lose},
        {"button", Button},
        {"music_calm", MusicCalm, true},
        {"music_bright", MusicBright, true},
    };
    return recipes;
}

// Takes the first exact match, case included, and returns nullptr for an unknown name.
const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& r : Recipes())
        if (name == r.name) return &r;
    return nullptr;
}

}  // namespace

float PcmClip::Seconds() const {
    // Also keeps the divisions below away from zero. Samples of all channels are counted together,
    // so 44100 samples in two channels at 44100 Hz last 0.5 s.
    if (sampleRate <= 0 || channels <= 0) return 0.f;
    return float(samples.size()) / float(channels) / float(sampleRate);
}

PcmClip Synthesize(std::string_view recipe, unsigned seed) {
    const Recipe* found = FindRecipe(recipe);
    if (!found) {
        Log::Error("Synthesize: no recipe \"" + std::string(recipe) + "\", using \"click\"");
        found = FindRecipe("click");
    }
    // A new generator for each call, so a clip does not depend on what was synthesized before it.
    Random rng(seed);
    return found->make(rng);
}

std::vector<std::string> SynthRecipes() {
    std::vector<std::string> names;
    for (const Recipe& r : Recipes()) names.emplace_back(r.name);
    return names;
}

bool IsLoopingRecipe(std::string_view recipe) {
    const Recipe* found = FindRecipe(recipe);
    // An unknown name counts as not looping, which matches the click that Synthesize would produce
    // for it.
    return found && found->loops;
}

// Builds the header and sample bytes in memory and then writes them in two steps. The format is
// checked before the file is opened, so a rejected clip leaves an existing file as it was.
bool WriteWav(const PcmClip& clip, const std::string& path) {
    if (clip.sampleRate <= 0 || clip.channels <= 0 || clip.channels > 16) {
        Log::Error("WriteWav: " + path + ": bad format (" + std::to_string(clip.sampleRate) + " Hz, " +
                   std::to_string(clip.channels) + " channels)");
        return false;
    }
    uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    std::array<uint8_t, 44> header{};
    // Shared by both helpers below, so the order of their calls is the layout of the header. The
    // sizes add up to exactly 44 bytes; another field would need a larger array.
    size_t at = 0;
    auto tag = [&](const char* four) {
        for (int i = 0; i < 4; ++i) header[at++] = uint8_t(four[i]);
    };
    auto put = [&](uint32_t value, int bytes) {
        // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
        for (int i = 0; i < bytes; ++i) header[at++] = uint8_t((value >> (8 * i)) & 255);
    };
    tag("RIFF");
    // The size of everything after this field: the 36 header bytes that remain plus the samples. A
    // click of 2646 samples has 5292 data bytes and so stores 5328.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // integer PCM
    put(uint32_t(clip.channels), 2);
    put(uint32_t(clip.sampleRate), 4);
    // Bytes per second, then bytes per frame of all channels; mono at 44100 Hz gives 88200 and 2.
    put(uint32_t(clip.sampleRate * clip.channels * 2), 4);
    put(uint32_t(clip.channels * 2), 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    std::vector<uint8_t> data(dataBytes);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        // Converting to unsigned keeps the two's complement bits, so -2 becomes 0xFFFE and is
        // stored as FE FF.
        uint16_t v = uint16_t(clip.samples[i]);
        data[2 * i] = uint8_t(v & 255);
        data[2 * i + 1] = uint8_t(v >> 8);
    }

    // Closes the file on each way out below; the deleter is not called when the open failed.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::Error("WriteWav: cannot open " + path + " for writing");
        return false;
    }
    // A short write is reported as failure, but whatever reached the file stays on disk.
    if (std::fwrite(header.data(), 1, header.size(), file.get()) != header.size() ||
        std::fwrite(data.data(), 1, data.size(), file.get()) != data.size()) {
        Log::Error("WriteWav: cannot write all of " + path);
        return false;
    }
    return true;
}

}  // namespace Velmora
