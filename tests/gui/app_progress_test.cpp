// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page in the main window, opened and used through real key
// and mouse events over a data folder with prepared drill records.
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/title_strip.h"
#include "interaction/window_frame.h"
#include "practice_panels/drill_session.h"
#include "practice_panels/heat_legend.h"
#include "practice_panels/heat_map_view.h"
#include "practice_panels/progress_panel.h"
#include "practice_panels/recall_chart.h"
#include "progress/drill_record.h"
#include "progress/practice_clock.h"
#include "progress/progress_file.h"
#include "progress/record_merge.h"
#include "progress/retention_option.h"
#include "progress/review_book.h"
#include "progress/review_schedule.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace versewell {

namespace {

// Two lines joined by CR LF. The records First and Second are built on this text's hash and
// StartWith(Ode) loads the same text, so their drills show on its page. Elsewhere hashes another
// text and stays off the list, although Drill gives it the title "Ode" as well.
const std::u16string Ode = u"It was many and many a year ago,\r\nIn a kingdom by the sea";

// Builds one drill record from counts. The `lines` argument is a comma list of weak line numbers,
// or "" for none. For First: 14 words, 11 recalled, 2 wrong, 1 prompted and 75 seconds, which the
// page's list shows as "11/14  2 wrong  1 prompted  1:15".
ProgressRecord Drill(const std::u16string& text, const char* when, const char* drill, int words, int recalled,
                     int wrong, int prompted, int seconds, const char* lines)
{
    ProgressRecord r;
    // Every record gets this title, whatever its text, so only Hash tells the records of different
    // texts apart.
    r.Title = "Ode";
    r.Hash = TextHash(text);
    r.When = when;
    r.Drill = drill;
    r.Words = words;
    r.Recalled = recalled;
    r.Wrong = wrong;
    r.Prompted = prompted;
    r.Seconds = seconds;
    r.Lines = lines;
    // Line numbers count the text's own lines, the numbering that weak lines rely on.
    r.Numbering = kNumberedByText;
    return r;
}

// Turns a stored UTC time into the local minute the drill list shows. For example,
// "2026-12-03T12:30:00Z" in a zone one hour east of UTC gives "2026-12-03 13:30", so the expected
// rows hold on any machine's time zone.
QString LocalMinute(const char* when)
{
    return QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate)
        .toTimeZone(QTimeZone::systemTimeZone())
        .toString(u"yyyy-MM-dd HH:mm"_qs);
}

// A colour counts only if its own channel beats each of the other two by more than 40 of 255.
// Greys, white and pale blends of both tints therefore count as neither.
bool Reddish(const QColor& c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; }
bool Bluish(const QColor& c) { return c.blue() > c.red() + 40 && c.blue() > c.green() + 40; }

// The columns of row y of image that carry a wrong word's tint (reddish),
// or with `tint` another one.
std::vector<int> TintedColumns(const QImage& image, int y, bool (*tint)(const QColor&) = Reddish)
{
    // Columns are scanned from left to right, so the list is ascending: front() is the leftmost
    // tinted pixel of the row and back() the rightmost.
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (tint(image.pixelColor(x, y)))
            columns.push_back(x);
    return columns;
}

class ProgressApp : public AppFixture {
protected:
    // Fixes the date the program takes as today, so due dates and expected recall are computed for
    // 2026-12-20, the same date the tests use.
    ProgressApp() { qputenv("VERSEWELL_TODAY", "2026-12-20"); }
    // Cleared again so later tests in the same process see the real date.
    ~ProgressApp() override { qunsetenv("VERSEWELL_TODAY"); }

    // Appends the records in order to progress.dat in the data folder. The folder is created first
    // because Start has not run yet. A failed ASSERT here ends only this helper, not the test that
    // called it.
    void Record(const std::vector<ProgressRecord>& records)
    {
        QDir().mkpath(DataDir());
        ProgressFile file(QDir(DataDir()).filePath(u"progress.dat"_qs));
        for (const ProgressRecord& r : records)
            ASSERT_TRUE(file.Append(r).Written());
    }
    void StartWith(const std::u16string& text)
    {
        Start();
        LoadText(text);
    }
    ProgressPanel* Page() const { return panelHost_->Progress(); }
};

const ProgressRecord First = Drill(Ode, "2026-12-01T12:00:00Z", kDrillFirstLetters, 14, 11, 2, 1, 75, "2");
// Every word recalled in 130 seconds, which shows as "2:10", with no weak lines.
const ProgressRecord Second = Drill(Ode, "2026-12-03T12:30:00Z", kDrillWriteOut, 14, 14, 0, 0, 130, "");
// Built on another text, so its drill is left off Ode's page.
const ProgressRecord Elsewhere = Drill(u"Another text", "2026-12-04T08:00:00Z", kDrillFirstLetters, 5, 1, 4, 0, 9, "1");

TEST_F(ProgressApp, PShowsTheLoadedTextsDrillsStateAndWeakLinesAndEscClosesIt)
{
    Record({First, Second, Elsewhere});
    StartWith(Ode);
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_EQ(Page()->Heading(), u"Progress: "_qs + mainWindow_->Title()->LoadedTitle());
    // The newest drill comes first, and the columns are padded so the counts line up.
    EXPECT_EQ(Page()->DrillList(),
              LocalMinute("2026-12-03T12:30:00Z") + u"  write out      14/14  0 wrong  0 prompted  2:10\n"_qs +
                  LocalMinute("2026-12-01T12:00:00Z") + u"  first letters  11/14  2 wrong  1 prompted  1:15"_qs);
    // The state as the schedule has it on the date the clock gives.
    const ReviewState state =
        ScheduleOf(MergeByTime({{First, Second}}), QTimeZone::systemTimeZone(), kDefaultDesiredRetention);
    const QDate today(2026, 12, 20);
    ASSERT_TRUE(state.NextReview.isValid());
    // A review date on or before today is what makes the text read "Due since".
    ASSERT_LE(state.NextReview, today);
    EXPECT_EQ(Page()->StatusText(),
              u"Due since %1 \u00B7 The model expects you to recall %2% of it today."_qs
                  .arg(state.NextReview.toString(Qt::ISODate))
                  .arg(std::lround(ExpectedRetention(state, today) * 100)));
    EXPECT_EQ(Page()->WeakLinesText(), u"Weak lines: 2 (1)"_qs);
    EXPECT_EQ(Page()->Chart()->Points().size(), 2u);
    // The chart runs from the oldest drill: its first point is First, 11 of 14 words.
    EXPECT_DOUBLE_EQ(Page()->Chart()->Points().front().Share, 11.0 / 14.0);
    // The older records name lines only: the line is tinted, no word.
    EXPECT_EQ(Page()->HeatMap()->LineCount(), int(mainWindow_->State().PlainLines.size()));
    EXPECT_EQ(Page()->HeatMap()->Heat().LineCount(2), (HeatCount{1, 0}));
    EXPECT_TRUE(Page()->HeatMap()->Heat().Words.empty());

    // With the page open, T does not start a drill. Only Esc reaches past the page.
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);  // the page keeps the keys but Esc
    EXPECT_FALSE(mainWindow_->Drill().Running());
    QTest::keyClick(Page()->CloseButton(), Qt::Key_Escape);
    EXPECT_FALSE(Page()->isVisible());
}

// The heat map lays a right-to-left line out as the view does: Latin words
// inside it keep their own order, and a blank between two directions stands
// between them, never glued to a word.
TEST_F(ProgressApp, TheHeatMapKeepsLatinWordsInOrderInsideAHebrewLine)
{
    // The first line is a Hebrew word, three Latin words and another Hebrew word. The second line
    // is all Latin.
    StartWith(u"\u05E9\u05DC\u05D5\u05DD New York City \u05E2\u05D5\u05DC\u05DD\r\nIt was many");
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    const HeatMapView* map = Page()->HeatMap();
    QStringList hebrew, latin;
    // Lines are found by a word they hold rather than by index, so any extra line in the map does
    // not matter.
    for (int line = 0; line < map->LineCount(); ++line) {
        QStringList tokens;
        // Pieces come in the order they are painted from the left. Blanks are trimmed, and
        // blank-only pieces are dropped before the comparison.
        for (const QString& piece : map->TokensFromLeft(line))
            if (!piece.trimmed().isEmpty())
                tokens.append(piece.trimmed());
        if (tokens.contains(u"New"_qs))
            hebrew = tokens;
        else if (tokens.contains(u"It"_qs))
            latin = tokens;
    }
    // In a right-to-left line the line's first Hebrew word sits at the right edge. Read from the
    // left, the last Hebrew word comes first, then "New York City" in its own order.
    EXPECT_EQ(hebrew, QStringList({u"\u05E2\u05D5\u05DC\u05DD"_qs, u"New"_qs, u"York"_qs, u"City"_qs,
                                   u"\u05E9\u05DC\u05D5\u05DD"_qs}));
    EXPECT_EQ(latin, QStringList({u"It"_qs, u"was"_qs, u"many"_qs}));
    // This loop looks at the untrimmed pieces: one of them must be exactly "City", with no blank
    // attached.
    for (int line = 0; line < map->LineCount(); ++line)
        if (map->TokensFromLeft(line).contains(u"City"_qs))
            return;  // "City" alone: its blank went to the line's direction
    ADD_FAILURE() << "no piece is \"City\" without its blank";
}

TEST_F(ProgressApp, PageKeysScrollTheHeatMapOfALongTextNotTheViewUnderIt)
{
    // 3000 lines, far more than the map can show at once, so it can scroll.
    std::u16string text;
    for (int line = 1; line <= 3000; ++line)
        text += u"line " + QString::number(line).toStdU16String() + u" of the long text\r\n";
    StartWith(text);
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    HeatMapView* map = Page()->HeatMap();
    EXPECT_GE(map->LineCount(), 3000);
    // Kept so that after End the view can be checked as not scrolled.
    const int viewTop = mainWindow_->View()->FirstVisibleLine();
    QTest::keyClick(Page()->CloseButton(), Qt::Key_PageDown);
    EXPECT_GT(map->FirstLine(), 0);
    QTest::keyClick(Page()->CloseButton(), Qt::Key_End);
    // End takes the map to its last possible top line.
    EXPECT_EQ(map->FirstLine(), map->MaxFirstLine());
    EXPECT_EQ(mainWindow_->View()->FirstVisibleLine(), viewTop);
}

TEST_F(ProgressApp, TheRecallMenuOpensThePageOfANewTextAndItsButtonsSignal)
{
    StartWith(u"Nothing drilled yet");
    mainWindow_->ShowRecallMenu();
    ASSERT_TRUE(mainWindow_->RecallMenu()->isVisible());
    // Progress is the menu's last entry, and its text shows its key.
    QAction* progress = mainWindow_->RecallMenu()->actions().last();
    EXPECT_EQ(progress->text(), u"Progress   [ P ]"_qs);
    progress->trigger();
    // The action was triggered directly, not clicked, so the menu is hidden by hand.
    mainWindow_->RecallMenu()->hide();
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_EQ(Page()->StatusText(), u"New: not drilled yet"_qs);
    EXPECT_EQ(Page()->WeakLinesText(), u"No weak lines in the last drills."_qs);
    EXPECT_TRUE(Page()->DrillList().isEmpty());

    // Each signal must come exactly once: the first by a mouse click, the second by Return on the
    // focused button.
    QSignalSpy weak(Page(), &ProgressPanel::PractiseWeakLines);
    QSignalSpy buildUp(Page(), &ProgressPanel::BuildUp);
    QTest::mouseClick(Page()->WeakLinesButton(), Qt::LeftButton);
    Page()->BuildUpButton()->setFocus();
    QTest::keyClick(Page()->BuildUpButton(), Qt::Key_Return);
    EXPECT_EQ(weak.size(), 1);
    EXPECT_EQ(buildUp.size(), 1);
}

TEST_F(ProgressApp, TheDesiredRetentionIsReadKeptAndReschedules)
{
    Record({First, Second});
    // An empty message means the option was written.
    ASSERT_TRUE(WriteDesiredRetention(DataDir(), 0.85).isEmpty());
    StartWith(Ode);
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.85);
    EXPECT_DOUBLE_EQ(mainWindow_->Reviews().DesiredRetention(), 0.85);
    // The next review date under 0.85, to compare with after the change.
    const QDate before = mainWindow_->Reviews().StateOf(TextHash(Ode)).NextReview;

    Page()->RetentionBox()->setFocus();
    // Each Up step adds 0.01, as Down from 0.93 to 0.92 shows further on. Twenty steps from 0.85
    // would reach 1.05, so the box must stop at its top value, 0.97.
    for (int k = 0; k < 20; ++k)  // past the top of the range
        QTest::keyClick(Page()->RetentionBox(), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.97);
    EXPECT_DOUBLE_EQ(mainWindow_->Reviews().DesiredRetention(), 0.97);
    // The change goes straight into the option file, not only into the review book.
    EXPECT_DOUBLE_EQ(ReadDesiredRetention(DataDir()).Retention, 0.97);
    // A higher retention brings the next review closer.
    EXPECT_LT(mainWindow_->Reviews().StateOf(TextHash(Ode)).NextReview, before);
    EXPECT_TRUE(Page()->isVisible());
}

TEST_F(ProgressApp, TheDesiredRetentionAnotherProgramWroteIsTakenWhenThePageOpens)
{
    Record({First, Second});
    ASSERT_TRUE(WriteDesiredRetention(DataDir(), 0.85).isEmpty());
    StartWith(Ode);
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.85);
    QTest::keyClick(Page(), Qt::Key_Escape);

    // The other computer's review.dat arrives: its later value wins.
    ASSERT_TRUE(WriteDesiredRetention(DataDir(), 0.93).isEmpty());
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.93);
    EXPECT_DOUBLE_EQ(mainWindow_->Reviews().DesiredRetention(), 0.93);

    // Then this program's change is the later one, and stays.
    Page()->RetentionBox()->setFocus();
    // One step down from 0.93 gives 0.92, written to the file at once.
    QTest::keyClick(Page()->RetentionBox(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(ReadDesiredRetention(DataDir()).Retention, 0.92);
    QTest::keyClick(Page(), Qt::Key_Escape);
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.92);
}

TEST_F(ProgressApp, ADamagedOptionFileGivesTheDefaultAndAMessage)
{
    QDir().mkpath(DataDir());
    QFile damaged(RetentionOptionPath(DataDir()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Four bytes the option reader cannot take as a whole option.
    damaged.write("\x03\x00\x01\x00", 4);
    damaged.close();
    StartWith(Ode);
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    // 0.90 is the default the box falls back to.
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.90);
    EXPECT_TRUE(mainWindow_->ProgressMessage().contains(u"review.dat"_qs)) << mainWindow_->ProgressMessage().toStdString();
    // Set again, the option is kept whole; settings.dat is not touched.
    const auto settingsBytes = [this] {
        QFile settings(SettingsFile());
        return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray("none");
    };
    const QByteArray settingsBefore = settingsBytes();
    Page()->RetentionBox()->setFocus();
    // One step down from the default 0.90 gives 0.89. The file is written anew, so reading it back
    // reports no problem.
    QTest::keyClick(Page()->RetentionBox(), Qt::Key_Down);
    const RetentionRead read = ReadDesiredRetention(DataDir());
    EXPECT_DOUBLE_EQ(read.Retention, 0.89);
    EXPECT_TRUE(read.Problem.isEmpty());
    EXPECT_EQ(settingsBytes(), settingsBefore);
}

TEST_F(ProgressApp, AnUnreadableProgressFileIsToldWhenTheDrillsAreRead)
{
    // Another computer's file, half written by a sync tool: its drills are
    // left out of the schedule, and the learner learns why.
    QDir().mkpath(DataDir());
    // A second progress file in the data folder, beside the machine's own.
    QFile damaged(QDir(DataDir()).filePath(u"progress-0badc0de.dat"_qs));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x03\x00\x05\x00garbage", 11);
    damaged.close();
    StartWith(Ode);
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    // The message names the file whose drills were left out.
    EXPECT_TRUE(mainWindow_->ProgressMessage().contains(u"progress-0badc0de.dat"_qs)) << mainWindow_->ProgressMessage().toStdString();
}

TEST_F(ProgressApp, TheHeatMapTellsWrongFromPromptedWithALegend)
{
    const std::u16string text = u"It was many and many a year ago,\r\nIn a kingdom by the sea,\r\nThat a maiden there lived";
    ProgressRecord first = Drill(text, "2026-12-01T12:00:00Z", kDrillFirstLetters, 20, 16, 2, 2, 60, "2");
    first.WrongWords = "2.1,3.2";
    first.PromptedWords = "2.3";
    ProgressRecord second = Drill(text, "2026-12-02T12:00:00Z", kDrillFirstLetters, 20, 18, 0, 1, 60, "");
    second.PromptedWords = "3.2";  // wrong before, prompted now: still wrong
    first.Numbering = second.Numbering = kNumberedByText;
    Record({first, second});
    StartWith(text);
    QTest::keyClick(mainWindow_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    HeatMapView* map = Page()->HeatMap();
    EXPECT_EQ(map->Heat().WordCount(3, 2), (HeatCount{1, 1}));

    const QImage image = map->grab().toImage();
    // Rows are one font line plus 2 pixels high and start 6 pixels down. rowOf returns the middle
    // of the row where the text line is shown.
    const int lineHeight = QFontMetrics(map->font()).lineSpacing() + 2;
    const auto rowOf = [&](int textLine) {
        const std::vector<int>& shown = mainWindow_->ShownTextLines();
        const int line = int(std::find(shown.begin(), shown.end(), textLine) - shown.begin());
        return 6 + line * lineHeight + lineHeight / 2;
    };
    // Line 2: its first word wrong (red), its third prompted (blue, further right).
    const std::vector<int> wrong = TintedColumns(image, rowOf(2));
    const std::vector<int> prompted = TintedColumns(image, rowOf(2), Bluish);
    ASSERT_FALSE(wrong.empty());
    ASSERT_FALSE(prompted.empty());
    // In a left-to-right line, word 1's red ends before word 3's blue begins.
    EXPECT_LT(wrong.back(), prompted.front());
    // Line 3: wrong in one drill and prompted in another, drawn as wrong.
    EXPECT_FALSE(TintedColumns(image, rowOf(3)).empty());
    // One wrong drill outweighs the prompted one, so that row has no blue.
    EXPECT_TRUE(TintedColumns(image, rowOf(3), Bluish).empty());

    // The legend on the page shows the two tints with their words.
    HeatLegend* legend = Page()->Legend();
    ASSERT_TRUE(legend->isVisible());
    // The legend sits beside the map and never covers it.
    EXPECT_FALSE(legend->geometry().intersects(map->geometry()));
    const QImage key = legend->grab().toImage();
    EXPECT_TRUE(Reddish(key.pixelColor(legend->WrongSwatch().center())));
    EXPECT_TRUE(Bluish(key.pixelColor(legend->PromptedSwatch().center())));
    EXPECT_TRUE(legend->accessibleName().contains(u"wrong"_qs));
    EXPECT_TRUE(legend->accessibleName().contains(u"prompted"_qs));
}

TEST_F(ProgressApp, LongDrillTimesAndEveryWeakLineShowAtTheSmallestWindow)
{
    std::u16string text;
    for (int line = 1; line <= 60; ++line)
        text += u"Line " + QString::number(line).toStdU16String() + u" of a long poem\r\n";
    QStringList weak;
    for (int line = 2; line <= 60; ++line)
        weak.append(QString::number(line));
    // 3912 seconds is 1 hour, 5 minutes and 12 seconds, shown as "1:05:12". The short drill's 750
    // seconds shows as "12:30".
    const ProgressRecord longDrill = Drill(text, "2026-12-01T12:00:00Z", kDrillWriteOut, 1234, 1000, 200, 34, 3912,
                                           weak.join(u',').toLatin1().constData());
    const ProgressRecord shortDrill = Drill(text, "2026-12-02T12:00:00Z", kDrillFirstLetters, 1234, 1230, 4, 0, 750, "7");
    Record({longDrill, shortDrill});
    // Each size starts a fresh window. The window and panels are reset at the end of each pass.
    for (const QSize size : {MinimumWindowSize, QSize(1000, 600)}) {
        Start(size);
        LoadText(text);
        QTest::keyClick(mainWindow_->View(), Qt::Key_P);
        ASSERT_TRUE(Page()->isVisible());
        ASSERT_EQ(mainWindow_->width(), size.width());
        QApplication::processEvents();

        // Every row whole, the time at its end included; where there is room on one line each.
        const QStringList rows = Page()->DrillList().split(u'\n');
        ASSERT_EQ(rows.size(), 2);
        // The newest drill, the short one, is the first row.
        EXPECT_TRUE(rows[0].endsWith(u"  12:30"_qs)) << rows[0].toStdString();
        EXPECT_TRUE(rows[1].endsWith(u"  1:05:12"_qs)) << rows[1].toStdString();
        QPlainTextEdit* drills = Page()->DrillsBox();
        // Grabbing the widget paints it, which lays out the text blocks so their line counts can
        // be read.
        drills->grab();  // lays the rows out
        for (QTextBlock block = drills->document()->begin(); block.isValid(); block = block.next()) {
            ASSERT_GT(block.layout()->lineCount(), 0);
            for (int k = 0; k < block.layout()->lineCount(); ++k)
                EXPECT_LE(block.layout()->lineAt(k).naturalTextWidth(), drills->viewport()->width()) << size.width();
            if (size.width() >= 1000) {
                EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
            }
        }
        EXPECT_GE(Page()->Chart()->width(), 160);

        // The whole list of weak lines, scrolled to its end, shows the last one.
        EXPECT_EQ(Page()->WeakLinesText(), u"Weak lines: "_qs + [&] {
            QStringList items;
            for (const QString& line : weak)
                items.append(line + (line == u"7"_qs ? u" (2)"_qs : u" (1)"_qs));
            return items.join(u", "_qs);
        }());
        QPlainTextEdit* box = Page()->WeakLinesBox();
        // The box ends above the button and does not run under it.
        EXPECT_LT(box->geometry().bottom(), Page()->WeakLinesButton()->y());
        if (size == MinimumWindowSize) {
            EXPECT_GT(box->verticalScrollBar()->maximum(), 0);  // more than its three lines
        }
        // The cursor is moved to the end and scrolled into sight. Its rectangle must then lie
        // inside the viewport.
        box->moveCursor(QTextCursor::End);
        box->ensureCursorVisible();
        const QRect end = box->cursorRect();
        EXPECT_GE(end.top(), 0);
        EXPECT_LE(end.bottom(), box->viewport()->height());
        mainWindow_.reset();
        panelHost_.reset();
    }
}

TEST(HeatMapView, TintsGrowWithTheDrillsAndStopAtFiveAndWrongWins)
{
    // A zero count gives an invalid colour, so nothing is drawn for it.
    EXPECT_FALSE(HeatMapView::WordTint({}).isValid());
    EXPECT_FALSE(HeatMapView::LineTint({}).isValid());
    int previous = 0;
    // Each added drill up to kHeatDrills must make the word tint stronger, and a word tint is
    // always stronger than a line tint for the same count.
    for (int drills = 1; drills <= kHeatDrills; ++drills) {
        const HeatCount wrong{drills, 0};
        const HeatCount prompted{0, drills};
        const HeatCount both{1, drills - 1};
        EXPECT_GT(HeatMapView::WordTint(wrong).alpha(), previous) << drills;
        EXPECT_GT(HeatMapView::WordTint(wrong).alpha(), HeatMapView::LineTint(wrong).alpha()) << drills;
        // One hue for each, as strong for the same number of drills; one wrong drill makes it wrong.
        EXPECT_NE(HeatMapView::WordTint(wrong).rgb(), HeatMapView::WordTint(prompted).rgb()) << drills;
        EXPECT_EQ(HeatMapView::WordTint(wrong).alpha(), HeatMapView::WordTint(prompted).alpha()) << drills;
        // With one wrong drill and the rest prompted, the tint equals an all-wrong tint of the
        // same total.
        EXPECT_EQ(HeatMapView::WordTint(both), HeatMapView::WordTint(wrong)) << drills;
        EXPECT_NE(HeatMapView::LineTint(wrong).rgb(), HeatMapView::LineTint(prompted).rgb()) << drills;
        previous = HeatMapView::WordTint(wrong).alpha();
    }
    // Nine wrong drills are drawn as kHeatDrills.
    EXPECT_EQ(HeatMapView::WordTint({9, 0}), HeatMapView::WordTint({kHeatDrills, 0}));
}


TEST(HeatMapView, TintsAWordByItsPlaceAlsoInARightToLeftLine)
{
    HeatMapView view;
    view.resize(400, 100);
    using namespace std::string_literals;
    // Each word ends with a NUL character. The s suffix makes std::string literals, so the
    // embedded NULs are kept and not cut off.
    view.SetText({"It \0was \0many\0"s, "\u05E9\u05DC\u05D5\u05DD \0\u05E2\u05D5\u05DC\u05DD\0"s});
    WordHeat heat;
    // Keys are {line, word}, both counted from 1: {1, 2} is "was".
    heat.Words[{1, 2}] = {5, 0};  // "was"
    heat.Words[{2, 1}] = {5, 0};  // the first word of the Hebrew line: at the right
    view.SetHeat(heat);
    const QImage image = view.grab().toImage();
    const int lineHeight = QFontMetrics(view.font()).lineSpacing() + 2;
    const int width = QFontMetrics(view.font()).horizontalAdvance(u"was "_qs);
    // The middle of the first row: 6 pixels of top margin plus half a row.
    const std::vector<int> first = TintedColumns(image, 6 + lineHeight / 2);
    ASSERT_FALSE(first.empty());
    // Counted from about x 50, where the bounds put the start of the left-to-right line, the tint
    // starts past half a word width, which leaves out "It", and ends before three word widths.
    EXPECT_GT(first.front(), 50 + width / 2);  // not "It"
    EXPECT_LT(first.back(), 50 + 3 * width);
    const std::vector<int> second = TintedColumns(image, 6 + lineHeight * 3 / 2);
    ASSERT_FALSE(second.empty());
    // The right-to-left line's first word lies at the right edge, so its tint starts within three
    // word widths of the view's 400 pixels.
    EXPECT_GT(second.front(), 400 - 3 * width);
}

} // namespace

} // namespace versewell
