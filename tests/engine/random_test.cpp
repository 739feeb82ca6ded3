#include "engine/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace versewell {

TEST(RandomGenerator, SeededSequencesRepeatAndStayInRange)
{
    RandomGenerator a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const auto x = a.Below(7);
        EXPECT_EQ(x, b.Below(7));
        EXPECT_LT(x, 7u);
    }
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
