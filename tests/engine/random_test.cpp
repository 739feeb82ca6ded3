#include "engine/random.h"

#include <gtest/gtest.h>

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

} // namespace versewell
