// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace versewell {

// The first outputs of xoshiro256** from the state {1, 2, 3, 4}, as its
// authors' reference code gives them.
TEST(RandomGenerator, EngineGivesTheReferenceOutputs)
{
    const std::uint64_t expected[] = {
        11520u, 0u, 1509978240u, 1215971899390074240u, 1216172134540287360u, 607988272756665600u,
        16172922978634559625u, 8476171486693032832u, 10595114339597558777u, 2904607092377533576u,
    };
    BitGenerator engine;
    engine.SetState({1, 2, 3, 4});
    for (const std::uint64_t value : expected)
        EXPECT_EQ(engine(), value);
}

// A seed fills the state with the next four outputs of SplitMix64 started
// at that seed (reference outputs of SplitMix64).
TEST(RandomGenerator, SeedingFillsTheStateFromSplitMix64)
{
    const struct {
        std::uint64_t Seed;
        std::array<std::uint64_t, 4> State;
    } cases[] = {
        {0, {0xE220A8397B1DCDAFu, 0x6E789E6AA1B965F4u, 0x06C45D188009454Fu, 0xF88BB8A8724C81ECu}},
        {1234567, {6457827717110365317u, 3203168211198807973u, 9817491932198370423u, 4593380528125082431u}},
    };
    for (const auto& c : cases) {
        BitGenerator seeded(c.Seed);
        BitGenerator placed;
        placed.SetState(c.State);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(seeded(), placed()) << "seed " << c.Seed << ", output " << i;
    }
}

// Seeding again starts the same draws again, even with half of an output
// still unused.
TEST(RandomGenerator, SeedingAgainRepeatsTheDraws)
{
    RandomGenerator fresh(42);
    RandomGenerator reseeded(7);
    reseeded.Below(1000);  // leaves the upper half of an output for later
    reseeded.Seed(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(reseeded.Below(1000), fresh.Below(1000)) << i;
}

// For n = 3 * 2^30 a plain remainder favours the values below 2^30 (one in
// two instead of one in three) and a plain multiply-shift favours the
// multiples of 3 just as much; an exact draw favours neither.
TEST(RandomGenerator, BoundedDrawsAreUnbiased)
{
    constexpr std::uint32_t n = 0xC0000000u;
    constexpr int draws = 60000;
    RandomGenerator random(2024);
    int low = 0, multiplesOfThree = 0;
    for (int i = 0; i < draws; i += 2) {
        std::uint32_t pair[2];
        if (i % 4 == 0) {
            pair[0] = random.Below(n);
            pair[1] = random.Below(n);
        } else {
            random.BelowTwice(n, pair[0], pair[1]);
        }
        for (const std::uint32_t x : pair) {
            ASSERT_LT(x, n);
            low += x < 0x40000000u;
            multiplesOfThree += x % 3 == 0;
        }
    }
    // One in three, within about 6 standard deviations (0.002 each).
    EXPECT_NEAR(low / double(draws), 1.0 / 3, 0.012);
    EXPECT_NEAR(multiplesOfThree / double(draws), 1.0 / 3, 0.012);
}

TEST(RandomGenerator, EveryRangeIsCoveredEvenly)
{
    // Small ranges, ranges around 2^16 and the largest one.
    const std::uint32_t ranges[] = {1, 2, 3, 7, 10, 65535, 65536, 65537, 1000003, 0xFFFFFFFFu};
    RandomGenerator random(9);
    for (const std::uint32_t n : ranges) {
        // One bucket per value of a small range, else eight of (nearly) equal width.
        const std::uint32_t buckets = n <= 10 ? n : 8;
        std::vector<int> counts(buckets, 0);
        const int draws = 8000;
        for (int i = 0; i < draws; ++i) {
            const std::uint32_t x = random.Below(n);
            ASSERT_LT(x, n);
            ++counts[static_cast<std::uint64_t>(x) * buckets / n];
        }
        for (std::uint32_t b = 0; b < buckets; ++b) {
            EXPECT_NEAR(counts[b], draws / static_cast<double>(buckets), 0.1 * draws / buckets)
                << "range " << n << ", bucket " << b;
        }
    }
}

} // namespace versewell
