// SPDX-License-Identifier: GPL-3.0-or-later
// What a drill records: what it captured when it started, counted by the
// text's own lines and words, whatever the window does before it ends.
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "app/title_strip.h"
#include "widgets/check_label.h"
#include "progress/review_book.h"
#include "collection/collection_panel.h"
#include "interaction/key_codes.h"
#include "progress/drill_record.h"
#include "practice_panels/drill_result_panel.h"
#include "practice_panels/drill_session.h"
#include "part/part_file.h"
#include "progress/progress_file.h"
#include "progress/weak_lines.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "practice_panels/write_out_panel.h"
#include "widgets/rich_memo.h"
#include "widgets/flat_button.h"
#include "widgets/track_bar.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace versewell {

namespace {

const std::u16string kOde = u"Thou still unravish'd bride of quietness\r\nThou foster-child of silence and slow time";
const std::u16string kRaven = u"Once upon a midnight dreary\r\nwhile I pondered weak and weary\r\nOver many a quaint";

class DrillRecordApp : public AppFixture {
protected:
    // The collection {Ode, Raven}, the Ode loaded and covered whole.
    void StartWithOde(QSize size = {800, 600})
    {
        WriteCollection({{u"Ode", kOde}, {u"Raven", kRaven}});
        Start(size);
        CoverWhole();
    }
    void CoverWhole()
    {
        mainWindow_->Modes()->AmountBar()->SetPosition(10);
        mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
    }
    void Type(const QString& letters) { TypeInView(letters); }
    void Press(Qt::Key key) { QTest::keyClick(mainWindow_->View(), key); }
    // The collection's tool image, then a click on the title in row `row`.
    void LoadRow(int row)
    {
        QTest::mouseClick(mainWindow_->Tool(ToolSlot::Collection), Qt::LeftButton, {}, QPoint(8, 8));
        QListWidget* list = panelHost_->CollectionList();
        ASSERT_TRUE(panelHost_->Collection()->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QTest::qWait(200);  // a click loads after the double-click time
    }
    std::vector<ProgressRecord> Records() const { return ProgressFile(MachineProgressPath()).Read().Records; }
};

TEST_F(DrillRecordApp, ADrillEndedByLoadingAnotherTextIsRecordedForItsOwnText)
{
    // The Raven was last practised in a part: the Ode's drill must not take it.
    QDir().mkpath(DataDir());
    ASSERT_TRUE(PartFile(PartsPath()).Store("Raven", {PartOfRange(1, 2), false}).isEmpty());
    StartWithOde();
    ASSERT_EQ(mainWindow_->Title()->LoadedTitle(), QStringLiteral("Ode"));
    Press(Qt::Key_T);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    Type(QStringLiteral("tsx"));  // Thou still, then "unravish'd" wrong

    LoadRow(1);
    EXPECT_FALSE(mainWindow_->Drill().Running());
    EXPECT_EQ(mainWindow_->Title()->LoadedTitle(), QStringLiteral("Raven"));
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    const ProgressRecord& r = records[0];
    EXPECT_EQ(r.Title, "Ode");
    EXPECT_EQ(r.Hash, TextHash(kOde));
    EXPECT_EQ(r.Part, "");  // not the Raven's "1-2"
    EXPECT_EQ(r.Words, 14);
    EXPECT_EQ(r.Recalled, 2);
    EXPECT_EQ(r.Wrong, 1);
    EXPECT_EQ(r.NotReached, 11);
    EXPECT_EQ(r.Lines, "1");
    EXPECT_EQ(r.WrongWords, "1.3");
    EXPECT_EQ(r.Hidden, 14);
    EXPECT_EQ(r.Grading, kGraded);
}

TEST_F(DrillRecordApp, AnAttemptWrittenOutStaysWithItsOwnText)
{
    StartWithOde();
    Press(Qt::Key_R);
    ASSERT_TRUE(panelHost_->WriteOut()->isVisible());
    QTest::keyClicks(panelHost_->WriteOut()->Attempt(), QStringLiteral("Thou still unravish'd bride"));
    LoadRow(1);  // the Raven, while the attempt is unchecked
    EXPECT_FALSE(panelHost_->WriteOut()->isVisible());
    EXPECT_TRUE(Records().empty());  // an unchecked attempt is never recorded by a stop
    Press(Qt::Key_R);
    EXPECT_TRUE(panelHost_->WriteOut()->Attempt()->toPlainText().isEmpty());  // the Raven's own

    QTest::keyClick(panelHost_->WriteOut()->Attempt(), Qt::Key_Escape);
    LoadRow(0);
    Press(Qt::Key_R);
    EXPECT_EQ(panelHost_->WriteOut()->Attempt()->toPlainText(), QStringLiteral("Thou still unravish'd bride"));
    QTest::mouseClick(panelHost_->WriteOut()->CheckButton(), Qt::LeftButton);
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Title, "Ode");
    EXPECT_EQ(records[0].Hash, TextHash(kOde));
    EXPECT_EQ(records[0].Drill, kDrillWriteOut);
    EXPECT_EQ(records[0].Recalled, 4);
    EXPECT_EQ(records[0].Lines, "1,2");
    EXPECT_EQ(records[0].Numbering, kNumberedByText);
}

TEST_F(DrillRecordApp, TheSameWordKeepsItsLineAndPlaceWhateverTheFontSize)
{
    // The Ode's first line wraps at the larger font in a narrow window.
    StartWithOde({560, 500});
    const auto drillWithTheLastWordWrong = [this] {
        Press(Qt::Key_T);
        Type(QStringLiteral("tsuboqtfcosass"));  // "time", the last word, mistyped as s
        EXPECT_FALSE(mainWindow_->Drill().Running());
        Press(Qt::Key_Escape);  // closes the result
    };
    drillWithTheLastWordWrong();
    const int viewLines = mainWindow_->View()->LineCount();
    for (int i = 0; i < 6; ++i)
        mainWindow_->KeyDown(KeyFontLarger);
    ASSERT_GT(mainWindow_->View()->LineCount(), viewLines);  // the text wraps onto more lines now
    // In another mode, so that the two records differ even within one second.
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::Blanks));
    drillWithTheLastWordWrong();

    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    for (const ProgressRecord& r : records) {
        EXPECT_EQ(r.Lines, "2");
        EXPECT_EQ(r.WrongWords, "2.8");
    }
    // One weak line, by its own number.
    EXPECT_EQ(WeakLinesOf(mainWindow_->Reviews().Drills(), TextHash(kOde)), (std::vector<WeakLine>{{2, 2}}));
}

TEST_F(DrillRecordApp, AWordShownWhenTheDrillStartsIsNeverRecalled)
{
    WriteCollection({{u"Ode", kOde}});
    Start();
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::ShowAll));
    Press(Qt::Key_T);
    // Covered once the drill runs: every word was in sight at its start.
    QTest::mousePress(mainWindow_->Modes()->ModeLabel(DisplayMode::CoverText), Qt::LeftButton);
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    Type(QStringLiteral("tsuboqtfcosast"));
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Recalled, 0);
    EXPECT_EQ(records[0].Prompted, 14);
    EXPECT_EQ(records[0].Hidden, 0);
    EXPECT_FALSE(panelHost_->DrillResult()->Summary().startsWith(QStringLiteral("Memorised")));
}

TEST_F(DrillRecordApp, AQuickRevealShowsTheLinesInSightAndThoseScrolledTo)
{
    // Sixty lines "Line N alpha": three words each, far more than the view holds.
    std::u16string text;
    QString keys;
    for (int n = 1; n <= 60; ++n) {
        text += QStringLiteral("Line %1 alpha\r\n").arg(n).toStdU16String();
        keys += QStringLiteral("l%1a").arg(QString::number(n).at(0));
    }
    WriteCollection({{u"Sixty", text}});
    Start({800, 500});
    CoverWhole();
    Press(Qt::Key_T);
    const int inSight = mainWindow_->View()->VisibleLineCount();
    ASSERT_LT(inSight, 40);
    FrameImage* eye = mainWindow_->Tool(ToolSlot::QuickReveal);
    QTest::mousePress(eye, Qt::LeftButton);
    QTest::mouseRelease(eye, Qt::LeftButton);
    Type(keys);
    std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    // View line 0 is the empty one; the lines in sight are those up to
    // view line inSight, the one cut by the lower edge among them.
    EXPECT_EQ(records[0].Prompted, 3 * inSight);
    EXPECT_EQ(records[0].Recalled, 3 * (60 - inSight));
    const std::vector<int> prompted = ParseLineList(records[0].PromptedLines);
    ASSERT_FALSE(prompted.empty());
    EXPECT_EQ(prompted.back(), inSight);

    // Scrolled while the whole text shows: the lines scrolled to were seen too.
    Press(Qt::Key_Escape);
    Press(Qt::Key_T);
    QTest::mousePress(eye, Qt::LeftButton);
    mainWindow_->View()->SetFirstVisibleLine(30);
    QTest::mouseRelease(eye, Qt::LeftButton);
    Type(keys);
    records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(ParseLineList(records[1].PromptedLines).back(), std::min(60, 30 + inSight));
}

TEST_F(DrillRecordApp, ADrillStoppedBeforeItsFirstWordIsPractice)
{
    StartWithOde();
    Press(Qt::Key_T);
    Press(Qt::Key_Escape);
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].NotReached, 14);
    EXPECT_EQ(records[0].Grading, kPractice);
    EXPECT_EQ(panelHost_->DrillResult()->Grading(), QStringLiteral("Practice (stopped before the first word): not graded"));
    EXPECT_EQ(mainWindow_->Reviews().StateOf(TextHash(kOde)).CountedDrills, 0);  // the day's review is still to come
}

TEST_F(DrillRecordApp, AStoredPartHoldingEveryLineIsTheWholeText)
{
    // A row of an earlier version counting from the view's empty line: lines
    // 2-3 of the view are the Ode's two lines, the whole text.
    QDir().mkpath(DataDir());
    {
        TMemoryTable table;
        table.AddFieldDefinition("title", ftMemo);
        table.AddFieldDefinition("lines", ftMemo);
        table.AddFieldDefinition("buildup", ftBoolean);
        table.SetActive(true);
        table.StartAppend();
        table.SetStringValue(table.FieldNamed("title"), "Ode");
        table.SetStringValue(table.FieldNamed("lines"), "2-3");
        table.StoreRecord();
        SaveTableFile(table, PartsPath());
    }
    StartWithOde();
    EXPECT_EQ(mainWindow_->Title()->PartCaption(), QString());
    Press(Qt::Key_T);
    Type(QStringLiteral("tsuboqtfcosast"));
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Part, "");
    EXPECT_EQ(records[0].Grading, kGraded);
}

TEST_F(DrillRecordApp, ClosingTheWindowMidDrillRecordsItWhereItStopped)
{
    StartWithOde();
    Press(Qt::Key_T);
    Type(QStringLiteral("ts"));
    mainWindow_->close();
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Recalled, 2);
    EXPECT_EQ(records[0].Wrong, 0);
    EXPECT_EQ(records[0].NotReached, 12);
    EXPECT_EQ(records[0].Lines, "");
}

TEST_F(DrillRecordApp, APartsGutterAndTitleStripCountTheTextsOwnLines)
{
    // Line 2 is long enough to wrap; a part of lines 2-3 numbers its view
    // lines 2, (blank), ..., 3.
    std::u16string longLine;
    for (int i = 0; i < 30; ++i)
        longLine += u"wrapping ";
    WriteCollection({{u"Long", u"first\r\n" + longLine + u"\r\nthird\r\nfourth"}});
    Start({800, 600});
    ASSERT_GT(mainWindow_->View()->LineCount(), 5);
    Press(Qt::Key_BracketRight);  // lines 1-4: the whole text, every line with words
    EXPECT_EQ(mainWindow_->Title()->PartCaption(), QString());
    EXPECT_EQ(PartFile(PartsPath()).Find("Long"), StoredPart{});
    QTest::mouseClick(mainWindow_->Gutter(), Qt::LeftButton, {}, QPoint(8, mainWindow_->View()->LineHeight() * 5 / 2));
    EXPECT_EQ(mainWindow_->Title()->PartCaption(), QStringLiteral("lines 2-4 of 4"));
    const RichMemo& gutter = *mainWindow_->Gutter();
    EXPECT_EQ(gutter.LineText(0), QStringLiteral("2"));
    EXPECT_EQ(gutter.LineText(1), QString());  // the rest of line 2
    const int third = static_cast<int>(mainWindow_->ShownTextLines().size()) - 2;
    EXPECT_EQ(gutter.LineText(third), QStringLiteral("3"));
    EXPECT_EQ(PartFile(PartsPath()).Find("Long").Part, PartOfRange(2, 4));
}

} // namespace
} // namespace versewell
