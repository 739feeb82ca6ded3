// SPDX-License-Identifier: GPL-3.0-or-later
// What a restore of a backup would change, told before it is done.
#include "collection/restore_plan.h"

#include <gtest/gtest.h>

// Putting PrintTo in Qt's namespace lets gtest find it by argument lookup, so failures print a
// QString as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace versewell {
namespace {

// Title matches go in order. In the last case, now's "x" meets the backup's "y" first and is
// Changing, and the backup's "x" is left over and is ComingBack.
TEST(RestorePlan, TextsAreMatchedByTitleInOrder)
{
    struct Case {
        std::vector<TextEntry> Now, Backup;
        QStringList Going, ComingBack, Changing;
    };
    const std::vector<Case> cases = {
        {{{u"Ode", u"a"}, {u"Lee", u"b"}}, {{u"Ode", u"c"}, {u"Lamb", u"d"}}, {"Lee"}, {"Lamb"}, {"Ode"}},
        {{{u"Ode", u"a"}}, {{u"Ode", u"a"}}, {}, {}, {}},
        {{{u"Ode", u"a"}, {u"Lee", u"b"}}, {}, {"Ode", "Lee"}, {}, {}},
        {{}, {{u"Ode", u"a"}}, {}, {"Ode"}, {}},
        // Two texts of one title: the first meets the first, the second has none.
        {{{u"Untitled", u"x"}, {u"Untitled", u"y"}}, {{u"Untitled", u"x"}}, {"Untitled"}, {}, {}},
        {{{u"Untitled", u"x"}}, {{u"Untitled", u"y"}, {u"Untitled", u"x"}}, {}, {"Untitled"}, {"Untitled"}},
    };
    for (const Case& c : cases) {
        const RestoreChanges changes = CompareForRestore(c.Now, c.Backup);
        EXPECT_EQ(changes.TextsNow, int(c.Now.size()));
        EXPECT_EQ(changes.TextsInBackup, int(c.Backup.size()));
        EXPECT_EQ(changes.Going, c.Going);
        EXPECT_EQ(changes.ComingBack, c.ComingBack);
        EXPECT_EQ(changes.Changing, c.Changing);
    }
}

TEST(RestorePlan, LongListsAreShortenedAndTheQuestionSaysEverything)
{
    // With a limit of 2, three titles show the first two and "and 1 more". Exactly two titles show
    // no tail.
    EXPECT_EQ(ShortTitleList({"A", "B", "C"}, 2), QStringLiteral("\"A\", \"B\" and 1 more"));
    EXPECT_EQ(ShortTitleList({"A", "B"}, 2), QStringLiteral("\"A\", \"B\""));

    RestoreChanges changes;
    changes.TextsNow = 15;
    changes.TextsInBackup = 0;
    for (int i = 1; i <= 15; ++i)
        changes.Going.append(QStringLiteral("T%1").arg(i));
    // The question lists only the first five titles, so fifteen going gives "and 10 more".
    EXPECT_EQ(RestoreQuestion(changes, QStringLiteral("2026-12-22")),
              QStringLiteral("Restore the backup of 2026-12-22?\n"
                             "Now 15 texts, in the backup 0.\n"
                             "These would go: \"T1\", \"T2\", \"T3\", \"T4\", \"T5\" and 10 more.\n"
                             "The collection as it is now is kept as a backup first."));
    EXPECT_EQ(EmptyingQuestion(1), QStringLiteral("This backup holds no texts: the collection would be empty, "
                                                  "its 1 text gone. Empty the collection?"));
}

TEST(RestorePlan, ARestoredTextBesideOneOfItsTitleIsNamedByTheDay)
{
    const QDate day(2026, 12, 14);
    EXPECT_EQ(RestoredTitle(u"Ode", day, {"Ode"}), u"Ode (restored 2026-12-14)");
    // When the day's name is taken too, a count of 2 is added inside the brackets.
    EXPECT_EQ(RestoredTitle(u"Ode", day, {"Ode", "Ode (restored 2026-12-14)"}), u"Ode (restored 2026-12-14, 2)");
}

} // namespace
} // namespace versewell
