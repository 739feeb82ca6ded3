// SPDX-License-Identifier: GPL-3.0-or-later
// A part of the text in the main window: chosen by clicks on the gutter's
// numbers and by the [ ] \ keys, kept per text, the weak lines and build-up.
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "app/sheet_export.h"
#include "app/title_strip.h"
#include "collection/editor_body.h"
#include "collection/editor_panel.h"
#include "interaction/window_frame.h"
#include "part/part_file.h"
#include "practice_panels/drill_result_panel.h"
#include "practice_panels/drill_session.h"
#include "progress/drill_record.h"
#include "progress/progress_file.h"
#include "progress/review_book.h"
#include "widgets/flat_button.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>

namespace versewell {

namespace {

// A text of `count` lines, each saying its number: "Line 1 alpha" .. "Line
// <count> alpha". The whole text's view shows an empty line before them.
std::u16string NumberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Line %1 alpha").arg(i));
    return lines.join(QStringLiteral("\r\n")).toStdU16String();
}

class PartApp : public AppFixture {
protected:
    void StartWith(int lineCount)
    {
        WriteCollection({{u"Forty", NumberedLines(lineCount)}, {u"Other", u"One short line"}});
        Start({800, 900});
    }
    // A click on the gutter's number in row `row` of the view (from its top).
    void ClickNumber(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const int height = mainWindow_->View()->LineHeight();
        QTest::mouseClick(mainWindow_->Gutter(), Qt::LeftButton, modifiers, QPoint(8, row * height + height / 2));
    }
    void Press(Qt::Key key) { QTest::keyClick(mainWindow_->View(), key); }
    std::string FirstShown() const { return ShownLines().at(0); }
    QString Numbers() const
    {
        QStringList numbers;
        for (int i = 0; i < mainWindow_->Gutter()->LineCount(); ++i)
            numbers.append(mainWindow_->Gutter()->LineText(i));
        return numbers.join(QLatin1Char(' ')).trimmed();
    }
    std::string Said() const { return mainWindow_->Title()->PartCaption().toStdString(); }
    void Type(const QString& letters) { TypeInView(letters); }
};

TEST_F(PartApp, GutterClicksAndBracketKeysChooseThePart)
{
    StartWith(40);
    ASSERT_GE(mainWindow_->View()->VisibleLineCount(), 20);
    // The whole text's gutter counts the view's lines, its empty first line
    // being 1: row 9 shows text line 9.
    ClickNumber(9);  // line 9: from there to the end
    EXPECT_EQ(FirstShown(), "Line 9 alpha");
    EXPECT_EQ(mainWindow_->View()->LineCount(), 32);
    EXPECT_TRUE(Numbers().startsWith(QStringLiteral("9 10 11")));
    ClickNumber(7, Qt::ShiftModifier);  // line 16 ends it
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"Line 9 alpha", "Line 10 alpha", "Line 11 alpha", "Line 12 alpha",
                                                      "Line 13 alpha", "Line 14 alpha", "Line 15 alpha", "Line 16 alpha"}));
    EXPECT_EQ(Numbers(), QStringLiteral("9 10 11 12 13 14 15 16"));
    EXPECT_EQ(Said(), "lines 9-16 of 40");
    EXPECT_TRUE(mainWindow_->Counter()->text().endsWith(QStringLiteral("lines 9-16 of 40")));
    EXPECT_TRUE(mainWindow_->Counter()->text().startsWith(QStringLiteral("31/0 ")));  // the part's words

    // The modes act on the part alone.
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::FirstLetter));
    EXPECT_EQ(FirstShown(), "L 9 a");
    EXPECT_EQ(mainWindow_->Counter()->text().toStdString(), "31/31 \u00B7 lines 9-16 of 40");
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::ShowAll));

    struct Step {
        Qt::Key Key;
        const char* First;
        const char* Said;
    };
    const Step steps[] = {
        {Qt::Key_BracketRight, "Line 17 alpha", "lines 17-24 of 40"},
        {Qt::Key_BracketRight, "Line 25 alpha", "lines 25-32 of 40"},
        {Qt::Key_BracketRight, "Line 33 alpha", "lines 33-40 of 40"},
        {Qt::Key_BracketRight, "Line 33 alpha", "lines 33-40 of 40"},  // at the end it stays whole
        {Qt::Key_BracketLeft, "Line 25 alpha", "lines 25-32 of 40"},
        {Qt::Key_Backslash, "", ""},
        {Qt::Key_BracketLeft, "", ""},
        {Qt::Key_BracketRight, "Line 1 alpha", "lines 1-4 of 40"},  // no part: the first four lines
    };
    for (const Step& step : steps) {
        Press(step.Key);
        EXPECT_EQ(FirstShown(), step.First) << step.Said;
        EXPECT_EQ(Said(), step.Said);
    }
    EXPECT_EQ(mainWindow_->View()->LineCount(), 4);
    EXPECT_EQ(Numbers(), QStringLiteral("1 2 3 4"));
    ClickNumber(0);  // the part's first line: the whole text again
    EXPECT_EQ(mainWindow_->View()->LineCount(), 41);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(mainWindow_->Counter()->text(), QStringLiteral("160/0 "));
}

TEST_F(PartApp, TheTitleStripsCaptionKeepsClearOfTheCounterAtEveryWidth)
{
    const QString title = QStringLiteral("The Rime of the Ancient Mariner, in Seven Parts, with the Gloss of 1817");
    WriteCollection({{title.toStdU16String(), NumberedLines(40)}});
    Start(MinimumWindowSize);
    ASSERT_EQ(mainWindow_->width(), MinimumWindowSize.width());
    Press(Qt::Key_BracketRight);
    TitleStrip* strip = mainWindow_->Title();
    const QString part = strip->PartCaption();  // "lines 1-4 of 39"
    ASSERT_TRUE(part.startsWith(QStringLiteral("lines 1-"))) << part.toStdString();
    const QLabel* counter = mainWindow_->Counter();
    for (const int width : {MinimumWindowSize.width(), 700, 800, 1200}) {
        mainWindow_->resize(width, MinimumWindowSize.height());
        QApplication::processEvents();
        const QString shown = strip->ShownCaption();
        EXPECT_FALSE(strip->CaptionBox().intersects(counter->geometry())) << width << " " << shown.toStdString();
        EXPECT_GE(strip->CaptionBox().left(), strip->SaveImage()->width()) << width;
        EXPECT_GE(counter->width(), counter->fontMetrics().horizontalAdvance(counter->text())) << width;
        // The title is cut, the part's numbers never are.
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" \u00B7 ") + part)) << width << " " << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QStringLiteral(" The Rime"))) << width << " " << shown.toStdString();
        EXPECT_EQ(shown.contains(QChar(0x2026)), width < 1200) << width << " " << shown.toStdString();
    }

    // The due notice at start takes room from the left as well.
    mainWindow_->resize(MinimumWindowSize);
    strip->SetNotice(QStringLiteral("3 texts due for review"));
    EXPECT_GT(strip->CaptionBox().left(), 44 + strip->fontMetrics().horizontalAdvance(strip->Notice()));
    EXPECT_FALSE(strip->CaptionBox().intersects(counter->geometry()));
    EXPECT_TRUE(strip->ShownCaption().endsWith(part));

    // A short title stays in the middle of the strip.
    strip->SetCaption(QStringLiteral(" Ode"));
    EXPECT_EQ(strip->ShownCaption(), QStringLiteral(" Ode \u00B7 ") + part);
    EXPECT_NEAR(strip->CaptionBox().center().x(), strip->width() / 2, 2);
}

TEST_F(PartApp, TheWheelOverTheGutterScrollsTheViewWithItsNumbers)
{
    StartWith(200);
    const QPoint over(8, 40);
    QWheelEvent down(over, mainWindow_->Gutter()->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(mainWindow_->Gutter(), &down);
    EXPECT_EQ(mainWindow_->View()->FirstVisibleLine(), 3);
    EXPECT_EQ(mainWindow_->Gutter()->FirstVisibleLine(), 0);
    EXPECT_TRUE(Numbers().startsWith(QStringLiteral("4 5 6 7"))) << Numbers().toStdString();
    ClickNumber(2);  // the number 6 in sight there, beside the text's line 5
    EXPECT_EQ(Said(), "lines 5-200 of 200");
}

TEST_F(PartApp, TheGutterKeepsThePartWhileADrillRunsOrItsResultIsShown)
{
    StartWith(40);
    ClickNumber(9);
    ClickNumber(7, Qt::ShiftModifier);  // lines 9-16
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
    Press(Qt::Key_T);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    Type(QStringLiteral("l9x"));  // the third word wrong: line 9
    ClickNumber(3);  // line 12: the drill reads the keys, the part stays
    ClickNumber(5, Qt::ShiftModifier);
    EXPECT_TRUE(mainWindow_->Drill().Running());
    EXPECT_EQ(Said(), "lines 9-16 of 40");
    Press(Qt::Key_Escape);
    ASSERT_TRUE(panelHost_->DrillResult()->isVisible());
    ClickNumber(0);  // the part's first number, while the result is open: no change
    EXPECT_EQ(Said(), "lines 9-16 of 40");
    const std::vector<ProgressRecord> records = ProgressFile(MachineProgressPath()).Read().Records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Lines, "9");  // stopped: the lines after were not reached
    EXPECT_EQ(records[0].WrongWords, "9.3");
    EXPECT_EQ(records[0].NotReached, 21);
}

TEST_F(PartApp, ThePageAndTheSheetHoldThePartWithItsLineNumbers)
{
    StartWith(40);
    ClickNumber(9);
    ClickNumber(7, Qt::ShiftModifier);  // lines 9-16
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("part.htm"));
    mainWindow_->PageSaving().AskFileName = [&path](QWidget*) { return path; };
    QTest::mouseClick(mainWindow_->Title()->SaveImage(), Qt::LeftButton, {}, QPoint(8, 8));
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_EQ(html.count("<BR>\r\n"), 8);
    EXPECT_EQ(html.count("alpha"), 8);
    // Digits are coloured: each line number stands in a tag of its own.
    EXPECT_TRUE(html.contains(">9<"));
    EXPECT_TRUE(html.contains(">16<"));
    EXPECT_FALSE(html.contains(">8<"));
    EXPECT_FALSE(html.contains(">17<"));

    const PracticeSheet sheet = SheetOfView(*mainWindow_, QDate(2026, 12, 15), QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_EQ(sheet.Shown.size(), 8);
    EXPECT_EQ(sheet.Shown.front().Number, 9);
    EXPECT_EQ(sheet.Answers.back().Number, 16);
    EXPECT_EQ(sheet.Answers.back().Text, QStringLiteral("Line 16 alpha"));
}

TEST_F(PartApp, ThePartComesBackWithItsTextAndGivesWayToAShorterText)
{
    StartWith(40);
    ClickNumber(33);  // line 33 to the end: 33-40, the end of the text
    EXPECT_EQ(Said(), "lines 33-40 of 40");
    mainWindow_->close();
    mainWindow_.reset();
    panelHost_.reset();
    Start({800, 900});
    EXPECT_EQ(FirstShown(), "Line 33 alpha");
    EXPECT_EQ(Said(), "lines 33-40 of 40");
    EXPECT_EQ(Numbers(), QStringLiteral("33 34 35 36 37 38 39 40"));  // the gutter too, from the start
    // Kept beside the progress files, not in settings.dat or texts.dat.
    EXPECT_EQ(PartsPath(), DataDir() + QStringLiteral("/parts.dat"));
    EXPECT_EQ(PartFile(PartsPath()).Find("Forty").Part, PartOfRange(33, 40));

    // Edited down to 30 lines: the whole text again, and the part forgotten.
    mainWindow_->EditCurrentText();
    panelHost_->Editor()->Body()->setPlainText(QString::fromStdU16String(NumberedLines(30)));
    QTest::mouseClick(panelHost_->Editor()->AcceptButton(), Qt::LeftButton);
    EXPECT_EQ(ShownLines().at(1), "Line 1 alpha");
    EXPECT_EQ(mainWindow_->View()->LineCount(), 31);
    EXPECT_EQ(Said(), "");
    // Kept for the text as it may grow again (a wider window also wraps a
    // text into fewer lines); another part replaces it.
    EXPECT_EQ(PartFile(PartsPath()).Find("Forty").Part, PartOfRange(33, 40));
    Press(Qt::Key_BracketRight);
    EXPECT_EQ(PartFile(PartsPath()).Find("Forty").Part, PartOfRange(1, 4));
}

TEST_F(PartApp, ADamagedPartFileIsToldAndKeptAside)
{
    StartWith(40);
    ClickNumber(33);  // lines 33-40
    mainWindow_->close();
    mainWindow_.reset();
    panelHost_.reset();
    QFile damaged(PartsPath());
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() - 3);  // the row cut short
    damaged.close();

    Start({800, 900});
    EXPECT_TRUE(mainWindow_->PartMessage().contains(QStringLiteral("could not be read completely")))
        << mainWindow_->PartMessage().toStdString();
    EXPECT_EQ(Said(), "");  // the part was in the damaged row
    Press(Qt::Key_BracketRight);
    EXPECT_EQ(Said(), "lines 1-4 of 40");
    EXPECT_EQ(QDir(DataDir()).entryList({QStringLiteral("parts-unreadable-*.dat")}).size(), 1);
    EXPECT_EQ(PartFile(PartsPath()).Find("Forty").Part, PartOfRange(1, 4));
}

TEST_F(PartApp, WeakLinesBecomeThePartWithALineOfContextEach)
{
    StartWith(40);
    EXPECT_FALSE(mainWindow_->PractiseWeakLines());  // no drills yet
    ProgressRecord drill = RecordOf({u"Forty", TextHash(NumberedLines(40)), 1, 1, QDateTime::currentDateTimeUtc().addSecs(-60), ""},
                                    "first letters", QDateTime::currentDateTimeUtc().addSecs(-30));
    drill.Lines = "3,17";
    drill.Numbering = kNumberedByText;  // the text's own lines: weak lines trust them
    // As the window records a drill: in the file and in its review book.
    ASSERT_TRUE(ProgressFile(MachineProgressPath()).Append(drill).Written());
    mainWindow_->Reviews().Add(drill);

    EXPECT_TRUE(mainWindow_->PractiseWeakLines());
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"Line 2 alpha", "Line 3 alpha", "Line 16 alpha", "Line 17 alpha"}));
    EXPECT_EQ(Numbers(), QStringLiteral("2 3 16 17"));
    EXPECT_EQ(Said(), "lines 2-3, 16-17 of 40");

    // A drill on the part records its lines by their numbers in the whole text.
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
    Press(Qt::Key_T);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    Type(QStringLiteral("l2al3ax"));  // the first word of line 16 wrong
    Press(Qt::Key_Escape);             // and the rest not reached
    EXPECT_TRUE(panelHost_->DrillResult()->WordList().contains(QStringLiteral("line 16: Line"))) << panelHost_->DrillResult()->WordList().toStdString();
    EXPECT_TRUE(panelHost_->DrillResult()->WordList().startsWith(QStringLiteral("Stopped at line 16, word 2")));
    const std::vector<ProgressRecord> records = ProgressFile(MachineProgressPath()).Read().Records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Lines, "16");
    EXPECT_EQ(records[1].WrongWords, "16.1");
    EXPECT_EQ(records[1].NotReached, 5);
    EXPECT_EQ(records[1].Part, "2-3,16-17");  // so it leaves the schedule alone
    EXPECT_EQ(records[1].Grading, kPractice);
    EXPECT_EQ(panelHost_->DrillResult()->Grading(), QStringLiteral("Practice (lines 2-3, 16-17 of 40 only): not graded"));
}

TEST_F(PartApp, BuildUpGrowsByALineForEveryDrillWithEveryWordRecalled)
{
    StartWith(40);
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
    Press(Qt::Key_U);
    EXPECT_EQ(mainWindow_->State().TextLines, (std::vector<std::string>{"Line 1 alpha"}));
    EXPECT_EQ(Said(), "build-up: line 1 of 40");

    // Each row: what the learner types for the drill over the part, and the
    // part after the result is closed.
    struct Drill {
        const char* Typed;
        const char* Said;
    };
    const Drill drills[] = {
        {"l1a", "build-up: lines 1-2 of 40"},
        {"l1al2a", "build-up: lines 1-3 of 40"},
        {"l1al2al3x", "build-up: lines 1-3 of 40"},  // a wrong word keeps it
        {"l1al2al3a", "build-up: lines 1-4 of 40"},
    };
    for (const Drill& d : drills) {
        Press(Qt::Key_T);
        ASSERT_TRUE(mainWindow_->Drill().Running()) << d.Said;
        Type(QString::fromLatin1(d.Typed));
        ASSERT_FALSE(mainWindow_->Drill().Running()) << d.Said;
        EXPECT_TRUE(panelHost_->DrillResult()->isVisible());
        Press(Qt::Key_Escape);  // closes the result
        EXPECT_EQ(Said(), d.Said);
    }
    EXPECT_EQ(mainWindow_->View()->LineCount(), 4);
    EXPECT_TRUE(mainWindow_->BuildingUp());
}

TEST_F(PartApp, BuildUpStopsAtTheWholeText)
{
    StartWith(3);
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
    mainWindow_->StartBuildUp();
    for (const char* typed : {"l1a", "l1al2a", "l1al2al3a"}) {
        Press(Qt::Key_T);
        Type(QString::fromLatin1(typed));
        Press(Qt::Key_Escape);
    }
    // Grown to every line, the part is the whole text: build-up has ended,
    // and the last drill was a drill of the whole text that grades it.
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(mainWindow_->BuildingUp());
    EXPECT_EQ(mainWindow_->View()->LineCount(), 4);
    const std::vector<ProgressRecord> records = ProgressFile(MachineProgressPath()).Read().Records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].Part, "1-2");
    EXPECT_EQ(records[2].Part, "");
    EXPECT_EQ(records[2].Grading, kGraded);
    EXPECT_EQ(PartFile(PartsPath()).Find("Forty"), StoredPart{});
}

} // namespace
} // namespace versewell
