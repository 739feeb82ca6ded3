// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random.h"

#include <chrono>

namespace versewell {

RandomGenerator::RandomGenerator() { SeedFromClock(); }

RandomGenerator::RandomGenerator(std::uint64_t seed) : engine_(seed) {}

void RandomGenerator::Seed(std::uint64_t seed)
{
    engine_.seed(seed);
    // Drops the unused 32-bit half of the last engine output, so the same seed always gives the
    // same draws.
    haveSpare_ = false;
}

void RandomGenerator::SeedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint64_t>(now));
}

RandomGenerator& ProgramRandom()
{
    // The generator is created and seeded from the clock on the first call; later calls return the
    // same instance.
    static RandomGenerator generator;
    return generator;
}

} // namespace versewell
