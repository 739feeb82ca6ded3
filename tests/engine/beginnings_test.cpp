#include "engine/beginnings.h"

#include "test_text.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using test::Spaced;
using Lines = std::vector<std::string>;

// Entries are written with "|" for the NUL after each token.
Lines Entries(const Lines& piped)
{
    Lines out;
    for (const std::string& p : piped) {
        std::string e = Spaced(p);
        for (char& c : e)
            if (c == '|') c = '\0';
        out.push_back(e);
    }
    return out;
}

TEST(ApplyBeginnings, DashesEveryWordAfterTheFirstAmount)
{
    const struct {
        int amount;
        Lines before, after;
        int count;
    } cases[] = {
        {2, {"Once|upon·|a·|time.|"}, {"Once|upon·|-·|----.|"}, 2},
        {1, {"·It·|was·|many,|", "", "Yes!-·|that|"}, {"·It·|---·|----,|", "", "Yes!-·|----|"}, 3},
        {3, {"a|b|", "c|d|e|"}, {"a|b|", "c|d|e|"}, 0},
        {3, {"a|b|c|d1|"}, {"a|b|c|--|"}, 1},
        // Entries not as composed are split and joined again.
        {1, {"a||b", "c|d"}, {"a|-|", "c|-|"}, 2},
        {5, {"a||b"}, {"a||b"}, 0},
    };
    for (const auto& c : cases) {
        ViewState state;
        state.HideFirstLetter = true;
        state.Amount = c.amount;
        state.BeginningLines = Entries(c.before);
        ApplyBeginnings(state);
        EXPECT_EQ(state.BeginningLines, Entries(c.after)) << "amount " << c.amount;
        EXPECT_EQ(state.BeginningsMaskedCount, c.count);

        // A second run (the outer composition after a nested one) changes nothing.
        ApplyBeginnings(state);
        EXPECT_EQ(state.BeginningLines, Entries(c.after));
        EXPECT_EQ(state.BeginningsMaskedCount, c.count);
    }
}

TEST(ApplyBeginnings, AmountThirtyMeansAThousandWords)
{
    std::string line;
    for (int i = 0; i < 40; ++i) line += "w|";
    ViewState state;
    state.HideFirstLetter = true;
    state.Amount = 30;
    state.BeginningLines = Entries({line});
    ApplyBeginnings(state);
    EXPECT_EQ(state.BeginningLines, Entries({line}));
    EXPECT_EQ(state.BeginningsMaskedCount, 0);
    EXPECT_EQ(BeginningsLimit(29), 29);
    EXPECT_EQ(BeginningsLimit(31), 31);
}

} // namespace
} // namespace versewell
