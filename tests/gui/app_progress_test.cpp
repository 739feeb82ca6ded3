// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page in the main window, opened and used through real key
// and mouse events over a data folder with prepared drill records.
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/title_strip.h"
#include "practice/drill_record.h"
#include "practice/drill_session.h"
#include "practice/heat_map_view.h"
#include "practice/practice_clock.h"
#include "practice/progress_file.h"
#include "practice/progress_panel.h"
#include "practice/recall_chart.h"
#include "practice/record_merge.h"
#include "practice/retention_option.h"
#include "practice/review_book.h"
#include "practice/review_schedule.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace versewell {

namespace {

const std::u16string Ode = u"It was many and many a year ago,\r\nIn a kingdom by the sea";

ProgressRecord Drill(const std::u16string& text, const char* when, const char* drill, int words, int recalled,
                     int wrong, int prompted, int seconds, const char* lines)
{
    ProgressRecord r;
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
    r.Numbering = kNumberedByText;
    return r;
}

QString LocalMinute(const char* when)
{
    return QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate)
        .toTimeZone(QTimeZone::systemTimeZone())
        .toString(u"yyyy-MM-dd HH:mm"_qs);
}

class ProgressApp : public AppFixture {
protected:
    ProgressApp() { qputenv("VERSEWELL_TODAY", "2026-12-20"); }
    ~ProgressApp() override { qunsetenv("VERSEWELL_TODAY"); }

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
    ProgressPanel* Page() const { return form2_->Progress(); }
};

const ProgressRecord First = Drill(Ode, "2026-12-01T12:00:00Z", kDrillFirstLetters, 14, 11, 2, 1, 75, "2");
const ProgressRecord Second = Drill(Ode, "2026-12-03T12:30:00Z", kDrillWriteOut, 14, 14, 0, 0, 130, "");
const ProgressRecord Elsewhere = Drill(u"Another text", "2026-12-04T08:00:00Z", kDrillFirstLetters, 5, 1, 4, 0, 9, "1");

TEST_F(ProgressApp, PShowsTheLoadedTextsDrillsStateAndWeakLinesAndEscClosesIt)
{
    Record({First, Second, Elsewhere});
    StartWith(Ode);
    QTest::keyClick(form1_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_EQ(Page()->Heading(), u"Progress: "_qs + form1_->Title()->LoadedTitle());
    EXPECT_EQ(Page()->DrillList(),
              LocalMinute("2026-12-03T12:30:00Z") + u"  write out      14/14  0 wrong  0 prompted  2:10\n"_qs +
                  LocalMinute("2026-12-01T12:00:00Z") + u"  first letters  11/14  2 wrong  1 prompted  1:15"_qs);
    // The state as the schedule has it on the date the clock gives.
    const ReviewState state =
        ScheduleOf(MergeByTime({{First, Second}}), QTimeZone::systemTimeZone(), kDefaultDesiredRetention);
    const QDate today(2026, 12, 20);
    ASSERT_TRUE(state.NextReview.isValid());
    ASSERT_LE(state.NextReview, today);
    EXPECT_EQ(Page()->StatusText(),
              u"Due since %1 \u00B7 The model expects you to recall %2% of it today."_qs
                  .arg(state.NextReview.toString(Qt::ISODate))
                  .arg(std::lround(ExpectedRetention(state, today) * 100)));
    EXPECT_EQ(Page()->WeakLinesText(), u"Weak lines: 2 (1)"_qs);
    EXPECT_EQ(Page()->Chart()->Points().size(), 2u);
    EXPECT_DOUBLE_EQ(Page()->Chart()->Points().front().Share, 11.0 / 14.0);
    // The older records name lines only: the line is tinted, no word.
    EXPECT_EQ(Page()->HeatMap()->LineCount(), int(form1_->State().PlainLines.size()));
    EXPECT_EQ(Page()->HeatMap()->Heat().LineCount(2), 1);
    EXPECT_TRUE(Page()->HeatMap()->Heat().Words.empty());

    QTest::keyClick(form1_->View(), Qt::Key_T);  // the page keeps the keys but Esc
    EXPECT_FALSE(form1_->Drill().Running());
    QTest::keyClick(Page()->CloseButton(), Qt::Key_Escape);
    EXPECT_FALSE(Page()->isVisible());
}

TEST_F(ProgressApp, PageKeysScrollTheHeatMapOfALongTextNotTheViewUnderIt)
{
    std::u16string text;
    for (int line = 1; line <= 3000; ++line)
        text += u"line " + QString::number(line).toStdU16String() + u" of the long text\r\n";
    StartWith(text);
    QTest::keyClick(form1_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    HeatMapView* map = Page()->HeatMap();
    EXPECT_GE(map->LineCount(), 3000);
    const int viewTop = form1_->View()->FirstVisibleLine();
    QTest::keyClick(Page()->CloseButton(), Qt::Key_PageDown);
    EXPECT_GT(map->FirstLine(), 0);
    QTest::keyClick(Page()->CloseButton(), Qt::Key_End);
    EXPECT_EQ(map->FirstLine(), map->MaxFirstLine());
    EXPECT_EQ(form1_->View()->FirstVisibleLine(), viewTop);
}

TEST_F(ProgressApp, TheRecallMenuOpensThePageOfANewTextAndItsButtonsSignal)
{
    StartWith(u"Nothing drilled yet");
    form1_->Image15Click();
    ASSERT_TRUE(form1_->RecallMenu()->isVisible());
    QAction* progress = form1_->RecallMenu()->actions().last();
    EXPECT_EQ(progress->text(), u"Progress   [ P ]"_qs);
    progress->trigger();
    form1_->RecallMenu()->hide();
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_EQ(Page()->StatusText(), u"New: not drilled yet"_qs);
    EXPECT_EQ(Page()->WeakLinesText(), u"No weak lines in the last drills."_qs);
    EXPECT_TRUE(Page()->DrillList().isEmpty());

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
    ASSERT_TRUE(WriteDesiredRetention(DataDir(), 0.85).isEmpty());
    StartWith(Ode);
    QTest::keyClick(form1_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.85);
    EXPECT_DOUBLE_EQ(form1_->Reviews().DesiredRetention(), 0.85);
    const QDate before = form1_->Reviews().StateOf(TextHash(Ode)).NextReview;

    Page()->RetentionBox()->setFocus();
    for (int k = 0; k < 20; ++k)  // past the top of the range
        QTest::keyClick(Page()->RetentionBox(), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.97);
    EXPECT_DOUBLE_EQ(form1_->Reviews().DesiredRetention(), 0.97);
    EXPECT_DOUBLE_EQ(ReadDesiredRetention(DataDir()).Retention, 0.97);
    // A higher retention brings the next review closer.
    EXPECT_LT(form1_->Reviews().StateOf(TextHash(Ode)).NextReview, before);
    EXPECT_TRUE(Page()->isVisible());
}

TEST_F(ProgressApp, ADamagedOptionFileGivesTheDefaultAndAMessage)
{
    QDir().mkpath(DataDir());
    QFile damaged(RetentionOptionPath(DataDir()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x03\x00\x01\x00", 4);
    damaged.close();
    StartWith(Ode);
    QTest::keyClick(form1_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_DOUBLE_EQ(Page()->RetentionBox()->value(), 0.90);
    EXPECT_TRUE(form1_->ProgressMessage().contains(u"review.dat"_qs)) << form1_->ProgressMessage().toStdString();
    // Set again, the option is kept whole; settings.dat is not touched.
    const auto settingsBytes = [this] {
        QFile settings(SettingsFile());
        return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray("none");
    };
    const QByteArray settingsBefore = settingsBytes();
    Page()->RetentionBox()->setFocus();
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
    QFile damaged(QDir(DataDir()).filePath(u"progress-0badc0de.dat"_qs));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x03\x00\x05\x00garbage", 11);
    damaged.close();
    StartWith(Ode);
    QTest::keyClick(form1_->View(), Qt::Key_P);
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_TRUE(form1_->ProgressMessage().contains(u"progress-0badc0de.dat"_qs)) << form1_->ProgressMessage().toStdString();
}

TEST(HeatMapView, TintsGrowWithTheDrillsAndStopAtFive)
{
    EXPECT_FALSE(HeatMapView::WordTint(0).isValid());
    int previous = 0;
    for (int drills = 1; drills <= kHeatDrills; ++drills) {
        EXPECT_GT(HeatMapView::WordTint(drills).alpha(), previous) << drills;
        EXPECT_GT(HeatMapView::WordTint(drills).alpha(), HeatMapView::LineTint(drills).alpha()) << drills;
        previous = HeatMapView::WordTint(drills).alpha();
    }
    EXPECT_EQ(HeatMapView::WordTint(9), HeatMapView::WordTint(kHeatDrills));
}

// The columns of row y of image that carry a word's tint (reddish).
std::vector<int> TintedColumns(const QImage& image, int y)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > c.green() + 40)
            columns.push_back(x);
    }
    return columns;
}

TEST(HeatMapView, TintsAWordByItsPlaceAlsoInARightToLeftLine)
{
    HeatMapView view;
    view.resize(400, 100);
    using namespace std::string_literals;
    view.SetText({"It \0was \0many\0"s, "\u05E9\u05DC\u05D5\u05DD \0\u05E2\u05D5\u05DC\u05DD\0"s});
    WordHeat heat;
    heat.Words[{1, 2}] = 5;  // "was"
    heat.Words[{2, 1}] = 5;  // the first word of the Hebrew line: at the right
    view.SetHeat(heat);
    const QImage image = view.grab().toImage();
    const int lineHeight = QFontMetrics(view.font()).lineSpacing() + 2;
    const int width = QFontMetrics(view.font()).horizontalAdvance(u"was "_qs);
    const std::vector<int> first = TintedColumns(image, 6 + lineHeight / 2);
    ASSERT_FALSE(first.empty());
    EXPECT_GT(first.front(), 50 + width / 2);  // not "It"
    EXPECT_LT(first.back(), 50 + 3 * width);
    const std::vector<int> second = TintedColumns(image, 6 + lineHeight * 3 / 2);
    ASSERT_FALSE(second.empty());
    EXPECT_GT(second.front(), 400 - 3 * width);
}

} // namespace

} // namespace versewell
