#include "engine/random.h"

#include <chrono>

namespace versewell {

RandomGenerator::RandomGenerator() { SeedFromClock(); }

RandomGenerator::RandomGenerator(std::uint64_t seed) : engine_(seed) {}

void RandomGenerator::Seed(std::uint64_t seed) { engine_.seed(seed); }

void RandomGenerator::SeedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now));
}

std::uint32_t RandomGenerator::Below(std::uint32_t n)
{
    return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine_);
}

RandomGenerator& ProgramRandom()
{
    static RandomGenerator generator;
    return generator;
}

} // namespace versewell
