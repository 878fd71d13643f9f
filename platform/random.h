#pragma once
// The one engine-wide random generator, seeded from the command line for tests and the robot.
#include <random>

namespace Velmora {

struct Random {
    static std::mt19937& Engine() {
        static std::mt19937 engine(1);
        return engine;
    }
    static void Seed(unsigned seed) { Engine().seed(seed); }
    // [min, maxExclusive) for integers, as the games' texts use it.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
    }
    // [min, max] for floats.
    static float Range(float min, float max) {
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }
    static float Value() { return std::uniform_real_distribution<float>(0.f, 1.f)(Engine()); }
};

}  // namespace Velmora
