#pragma once
#include <cstdint>
#include <random>

namespace versewell {

// The program's one random generator. Seeded from the clock at start-up;
// tests seed it for repeatable runs.
class RandomGenerator {
public:
    RandomGenerator();                      // seeded from the clock
    explicit RandomGenerator(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    void SeedFromClock();

    // A uniform integer in [0, n). Precondition: n > 0.
    std::uint32_t Below(std::uint32_t n);

    std::mt19937_64& Engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

// The shared instance used by every random choice of the program.
RandomGenerator& ProgramRandom();

} // namespace versewell
