// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/joining.h"

#include <gtest/gtest.h>

#include <string>

namespace versewell {
namespace {

// One row of the table: the text, a start index counted in UTF-16 code units, and the index
// JoiningRunEnd must return from there; an end equal to the start means no joining run begins at
// that index.
struct RunCase {
    const char* name;
    std::u16string text;
    std::size_t start;
    std::size_t end;  // JoiningRunEnd(text, start)
};

// Indexes count code units, so a character beyond U+FFFF takes two: the two Adlam letters give an
// end of 4, and start 2 in the emoji row points at the joiner just after the first emoji's
// surrogate pair.
const RunCase kRuns[] = {
    {"an Arabic word up to its blank", u"\u0643\u062A\u0627\u0628 \u0642\u0644\u0645", 0, 4},
    {"the blank starts no run", u"\u0643\u062A\u0627\u0628 \u0642\u0644\u0645", 4, 4},
    {"the second word", u"\u0643\u062A\u0627\u0628 \u0642\u0644\u0645", 5, 8},
    {"marks on the letters stay in the run", u"\u0628\u0650\u0633\u0652\u0645\u0650 x", 0, 6},
    {"the zero width non-joiner stays in its word", u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", 0, 8},
    {"a tatweel before a letter starts a run", u"\u0640\u0647", 0, 2},
    {"the Arabic comma ends a run", u"\u0642\u0644\u0645\u060C \u0648", 0, 3},
    {"the zero width space ends a run", u"\u0642\u0644\u0645\u200B\u0648", 0, 3},
    {"a cover mark ends a run", u"\u0642\u0644\x03\u0645", 0, 2},
    {"a digit ends a run", u"\u0642\u0644\u0661\u0645", 0, 2},
    {"the hamza never joins and starts no run", u"\u0621\u0628", 0, 0},
    {"a run that ends in a letter before the hamza", u"\u0633\u0645\u0627\u0621", 0, 3},
    {"Syriac joins", u"\u0710\u0712\u0713 ", 0, 3},
    {"N'Ko joins", u"\u07CA\u07CB\u07CC", 0, 3},
    {"Mongolian joins", u"\u182E\u1823\u1829", 0, 3},
    {"Adlam, beyond the Basic Multilingual Plane, joins", u"\U0001E900\U0001E901 ", 0, 4},
    {"Hebrew does not join", u"\u05E9\u05DC\u05D5\u05DD", 0, 0},
    {"Latin does not join", u"word", 0, 0},
    {"Chinese does not join", u"\u6211\u7231", 0, 0},
    {"a joiner between emoji is no run", u"\U0001F468\u200D\U0001F469", 2, 2},
    {"a tatweel alone is no run", u"\u0640 ", 0, 0},
    {"at the end of the text", u"\u0643", 1, 1},
};

class JoiningRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(JoiningRunTest, ARunHoldsTheLettersThatJoinInsideOneWord)
{
    const RunCase& c = GetParam();
    // A row such as the hamza one passes only if nothing is consumed, i.e. the result equals
    // start.
    EXPECT_EQ(JoiningRunEnd(c.text, c.start), c.end);
}

// Each row's name becomes the test's name, so the rows must keep distinct names after stripping,
// since gtest refuses duplicate parameter names.
INSTANTIATE_TEST_SUITE_P(Texts, JoiningRunTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) {
                             std::string name;
                             // Only letters and digits survive, as gtest names allow no spaces or
                             // punctuation: "N'Ko joins" becomes "NKojoins".
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name.push_back(*p);
                             return name;
                         });

} // namespace
} // namespace versewell
