// SPDX-License-Identifier: GPL-3.0-or-later
// The shown part on its own, with a view state and hooks that write down
// what the window would be asked to do.
#include "app_fixture.h"

#include "app/shown_part.h"
#include "engine/view_state.h"
#include "part/part_file.h"
#include "progress/review_book.h"

#include <QStringList>

namespace versewell {

namespace {

class ShownPartTest : public AppFixture {  // for its data folder of its own
protected:
    ShownPartTest()
    {
        ShownPartHooks hooks;
        hooks.Locked = [this] { return locked_; };
        hooks.StopPractice = [this] { calls_.append(QStringLiteral("stop")); };
        hooks.Recompose = [this] { calls_.append(QStringLiteral("recompose")); };
        hooks.RenumberGutter = [this] { calls_.append(QStringLiteral("renumber")); };
        hooks.ShowCaption = [this](const QString& caption) { caption_ = caption; };
        hooks.Tell = [this](const QString& message) { told_.append(message); };
        hooks.Reviews = []() -> ReviewBook& {
            static ReviewBook none;
            return none;
        };
        part_ = std::make_unique<ShownPart>(state_, std::move(hooks));
    }

    // A text of `count` lines, "Line 1" .. "Line <count>", loaded with each
    // line wrapped to `rows` view lines after the view's empty first line.
    void LoadText(int count, int rows = 1, const std::u16string& title = u"Forty")
    {
        QStringList lines;
        WrappedText wrapped{{""}, {0}};
        for (int line = 1; line <= count; ++line) {
            lines.append(QStringLiteral("Line %1").arg(line));
            for (int row = 0; row < rows; ++row) {
                wrapped.Lines.push_back(QStringLiteral("Line %1/%2").arg(line).arg(row).toStdString());
                wrapped.TextLines.push_back(line);
            }
        }
        state_.CurrentText = lines.join(QStringLiteral("\r\n")).toStdU16String();
        part_->Load(title);
        part_->SetWholeLines(std::move(wrapped));
        calls_.clear();
    }

    ViewState state_;
    std::unique_ptr<ShownPart> part_;
    bool locked_ = false;
    QStringList calls_;
    QString caption_;
    QStringList told_;
};

TEST_F(ShownPartTest, APartTakesItsLinesFromTheViewAndGivesThemAllBack)
{
    LoadText(10, 2);
    const std::vector<std::string> whole = state_.TextLines;
    ASSERT_EQ(whole.size(), 21u);

    part_->Move(+1);  // lines 1-4
    EXPECT_EQ(part_->Part(), PartOfRange(1, 4));
    EXPECT_EQ(caption_, QStringLiteral("lines 1-4 of 10"));
    EXPECT_EQ(part_->CountsTail(), QStringLiteral("· lines 1-4 of 10"));
    EXPECT_EQ(state_.TextLines, std::vector<std::string>(whole.begin() + 1, whole.begin() + 9));
    EXPECT_EQ(part_->ShownTextLines(), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(part_->GutterNumbers(), (std::vector<int>{1, 0, 2, 0, 3, 0, 4, 0}));
    EXPECT_EQ(part_->TextLineOfShown(2), 2);
    EXPECT_EQ(part_->TextLineOfShown(8), 0);  // below the part
    // The practice stops before the lines change; the view follows them.
    EXPECT_EQ(calls_, (QStringList{"stop", "renumber", "recompose"}));
    EXPECT_EQ(PartFile(PartsPath()).Find("Forty").Part, PartOfRange(1, 4));

    part_->Move(+1);  // lines 5-8, from the lines kept aside
    EXPECT_EQ(state_.TextLines, std::vector<std::string>(whole.begin() + 9, whole.begin() + 17));

    part_->ShowWholeText();
    EXPECT_TRUE(part_->Part().Whole());
    EXPECT_EQ(state_.TextLines, whole);
    EXPECT_TRUE(part_->GutterNumbers().empty());
    EXPECT_EQ(caption_, QString());
    EXPECT_EQ(part_->CountsTail(), QString());
    EXPECT_TRUE(PartFile(PartsPath()).Find("Forty").Part.Whole());
}

TEST_F(ShownPartTest, GutterClicksChooseThePartUnlessTheViewIsTaken)
{
    LoadText(10);
    part_->GutterClick(4, false);  // view line 4 is text line 4: lines 4-10
    EXPECT_EQ(part_->Part(), PartOfRange(4, 10));
    part_->GutterClick(2, true);  // Shift: up to the part's third line, text line 6
    EXPECT_EQ(part_->Part(), PartOfRange(4, 6));

    calls_.clear();
    locked_ = true;  // a drill reads the keys, or a panel lies over the view
    part_->GutterClick(1, false);
    EXPECT_EQ(part_->Part(), PartOfRange(4, 6));
    locked_ = false;
    for (const int outside : {-1, 3, 100})
        part_->GutterClick(outside, false);
    EXPECT_EQ(part_->Part(), PartOfRange(4, 6));
    EXPECT_TRUE(calls_.isEmpty());
}

TEST_F(ShownPartTest, AStoredPartComesBackOnlyWhereItStillFitsTheText)
{
    struct Case {
        const char* name;
        TextPart stored;
        int lineCount;
        TextPart shown;
    };
    const Case cases[] = {
        {"fits", PartOfRange(3, 5), 10, PartOfRange(3, 5)},
        {"the text became shorter", PartOfRange(8, 12), 10, {}},
        {"every line of the text", PartOfRange(1, 10), 10, {}},
        {"stored whole", {}, 10, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(PartFile(PartsPath()).Store("Stored", {row.stored, false}).isEmpty());
        LoadText(row.lineCount, 1, u"Stored");
        EXPECT_EQ(part_->Part(), row.shown);
        EXPECT_EQ(part_->TextLineCount(), row.lineCount);
        EXPECT_EQ(static_cast<int>(state_.TextLines.size()),
                  row.shown.Whole() ? row.lineCount + 1 : row.shown.LineCount());
        // Giving way keeps the stored part until another one is chosen.
        EXPECT_EQ(PartFile(PartsPath()).Find("Stored").Part, row.stored);
    }
}

TEST_F(ShownPartTest, BuildUpGrowsOnlyAfterADrillWithEveryWordRecalled)
{
    LoadText(3);
    part_->StartBuildUp();
    EXPECT_EQ(part_->Part(), PartOfRange(1, 1));
    EXPECT_TRUE(part_->BuildingUp());
    EXPECT_EQ(caption_, QStringLiteral("build-up: line 1 of 3"));

    part_->GrowPendingBuildUp();  // no drill ended
    part_->DrillEnded(false);
    part_->GrowPendingBuildUp();
    EXPECT_EQ(part_->Part(), PartOfRange(1, 1));

    part_->DrillEnded(true);
    part_->GrowPendingBuildUp();
    EXPECT_EQ(part_->Part(), PartOfRange(1, 2));
    part_->GrowPendingBuildUp();  // grown once per drill
    EXPECT_EQ(part_->Part(), PartOfRange(1, 2));

    // The last line makes it the whole text: build-up ends there.
    part_->DrillEnded(true);
    part_->GrowPendingBuildUp();
    EXPECT_TRUE(part_->Part().Whole());
    EXPECT_FALSE(part_->BuildingUp());
    part_->DrillEnded(true);
    EXPECT_FALSE(part_->BuildingUp());
}

TEST_F(ShownPartTest, WeakLinesNeedALoadedTextWithWeakLines)
{
    EXPECT_FALSE(part_->PractiseWeakLines());  // no text loaded
    LoadText(10);
    part_->Move(+1);
    EXPECT_FALSE(part_->PractiseWeakLines());  // no drills: no weak lines
    EXPECT_EQ(part_->Part(), PartOfRange(1, 4));
}

} // namespace

} // namespace versewell
