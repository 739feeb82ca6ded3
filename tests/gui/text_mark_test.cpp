// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list's review marks: their words and the due order.
#include "collection/text_mark.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

// The German default locale makes the words follow the locale if they could; the expected English
// month names show that they do not.
TEST(TextMark, LabelAndHintInEnglishWhateverTheLocale)
{
    // Each case pairs a mark with the label and hint it must produce; a None mark has an empty
    // label and an empty hint.
    struct Case {
        TextMark Mark;
        const char* Label;
        const char* Hint;
    };
    const Case cases[] = {
        {{TextMarkKind::None, {}}, "", ""},
        {{TextMarkKind::New, {}}, "new", "New: not practised yet"},
        {{TextMarkKind::Due, QDate(2026, 12, 12)}, "due", "Due since 12 Dec 2026"},
        {{TextMarkKind::Learned, QDate(2027, 1, 3)}, "3 Jan", "Next review 3 Jan 2027"},
        {{TextMarkKind::Learning, QDate(2026, 12, 13)}, "13 Dec", "Learning: next review 13 Dec 2026"},
    };
    QLocale::setDefault(QLocale(QLocale::German));
    for (const Case& c : cases) {
        EXPECT_EQ(TextMarkLabel(c.Mark).toStdString(), c.Label);
        EXPECT_EQ(TextMarkHint(c.Mark).toStdString(), c.Hint);
    }
    // The C locale is set back so that later tests do not format dates in German.
    QLocale::setDefault(QLocale::c());
}

TEST(TextMark, DueOrderPutsTheLongestOverdueFirstThenNextDatesThenNew)
{
    const QDate day(2026, 12, 1);
    const std::vector<TextMark> marks = {
        {TextMarkKind::New, {}},                // 0
        {TextMarkKind::Due, day.addDays(11)},   // 1
        {TextMarkKind::Learned, day.addDays(19)},  // 2
        {TextMarkKind::Due, day.addDays(9)},    // 3
        {TextMarkKind::None, {}},               // 4
        {TextMarkKind::Learned, day.addDays(14)},  // 5
        {TextMarkKind::New, {}},                // 6
        {TextMarkKind::Due, day.addDays(9)},    // 7: same day as 3, after it
        {TextMarkKind::Learning, day.addDays(15)},  // 8: among the learned by its date
    };
    // Due marks come first, oldest date first: 3 and 7 both fall on 10 Dec and keep their input
    // order, then 1 on 12 Dec. Learned and Learning marks follow, mixed by date: 5 on 15 Dec, 8 on
    // 16 Dec, 2 on 20 Dec. New marks 0 and 6 come next in input order, and None comes last.
    EXPECT_EQ(DueOrder(marks), std::vector<int>({3, 7, 1, 5, 8, 2, 0, 6, 4}));
    // Only the three Due marks are counted; New, Learning and Learned marks are not.
    EXPECT_EQ(DueCount(marks), 3);
    EXPECT_TRUE(DueOrder({}).empty());
}

} // namespace
} // namespace versewell
