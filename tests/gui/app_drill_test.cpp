// SPDX-License-Identifier: GPL-3.0-or-later
// The recall drills in the main window, driven by real key and mouse events.
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "engine/letters.h"
#include "engine/word_rule.h"
#include "widgets/check_label.h"
#include "app/title_strip.h"
#include "progress/drill_record.h"
#include "practice_panels/drill_result_panel.h"
#include "practice_panels/drill_session.h"
#include "progress/progress_file.h"
#include "progress/progress_folder.h"
#include "progress/review_book.h"
#include "progress/text_continuation.h"
#include "collection/editor_body.h"
#include "collection/editor_panel.h"
#include "practice_panels/write_out_panel.h"
#include "widgets/flat_button.h"
#include "widgets/marked_text_view.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QClipboard>
#include <QDir>
#include <QScrollBar>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimeZone>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>

#include <string>

namespace versewell {

namespace {

// Fixture for these tests: it loads a text and sends real key, mouse and input-method events to
// the main window's view. Each test then reads the title strip's counter or the records that a
// finished or stopped drill appended to this machine's progress file.
class DrillApp : public AppFixture {
protected:
    // Shows `text` covered whole (Cover text at 10): every word hidden.
    void StartCovered(const std::u16string& text)
    {
        // The window has to exist before a text can be loaded into it. Amount 10 with Cover text
        // then hides every word, so at the start of a drill nothing counts as prompted.
        Start();
        LoadText(text);
        mainWindow_->Modes()->AmountBar()->SetPosition(10);
        mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::CoverText));
    }
    // A key as the keyboard sends it: the physical key and the text it types.
    void Key(Qt::Key key, const QString& text)
    {
        // The key code and the text are given separately, as a keyboard layout would send them.
        // For example, Qt::Key_V with a Cyrillic letter as its text. The tests below show that the
        // drill matches on the text, not on the key code.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(mainWindow_->View(), &press);
        // A release follows each press, so the view sees a whole keystroke rather than a key still
        // held down.
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(mainWindow_->View(), &release);
    }
    void Type(const QString& letters)
    {
        // Qt's codes for Latin letter keys equal their uppercase code points, so 'w' becomes
        // Qt::Key_W. Any other character gets its own uppercase code point as the key, which
        // matters only as far as the view reads the key code.
        for (const QChar c : letters)
            Key(static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
    }
    // The first number counts words reached, right or wrong, not words recalled. After "ta" on
    // five words it reads "2 / 5 · 1 wrong".
    QString Count() const { return mainWindow_->Title()->Counter()->text(); }
    // The records of this machine's file, the one drills append to.
    std::vector<ProgressRecord> Records() const { return ProgressFile(MachineProgressPath()).Read().Records; }
    // A point inside token `token` of view line 1 (the view's first line is
    // an empty one); a right-to-left line starts at the right margin.
    QPoint PointOnToken(int token) const
    {
        // The widths come as a comma-separated list, one entry per token, and the widths of the
        // tokens before the wanted one are summed. For example, "20,30,40," with token 1 gives
        // before = 20, so on a left-to-right line x = LeftMargin + 23.
        const std::string& widths = mainWindow_->State().LineWordWidths[1];
        int before = 0;
        std::size_t at = 0;
        for (int t = 0; t < token; ++t) {
            const std::size_t comma = widths.find(',', at);
            before += std::stoi(widths.substr(at, comma - at));
            at = comma + 1;
        }
        const RichMemo& view = *mainWindow_->View();
        const bool rightToLeft = mainWindow_->State().LineDirections.size() > 1 &&
                                 mainWindow_->State().LineDirections[1] == LineRunsRightToLeft;
        // The 3 pixels step inside the token from its leading edge. On a right-to-left line that
        // edge lies at the right end of the wrap width, so the offset is subtracted there.
        const int x = rightToLeft ? view.LeftMargin() + view.WrapWidth() - before - 3 : view.LeftMargin() + before + 3;
        return {x, view.LineHeight() * 3 / 2};
    }
};

// Builds a QString from a UTF-16 literal, so expected counters can hold the middle dot and
// non-ASCII letters as written.
QString Dot(const char16_t* text) { return QString::fromUtf16(text); }

TEST_F(DrillApp, TypesFirstLettersSkipsTokensWithoutLettersAndRecordsTheDrill)
{
    // Five words: 'Tis, the, Brücke, été and 3rd. The dash is no word, and the guillemets and the
    // apostrophe stay inside the words they touch.
    const std::u16string text = u"'Tis \u2014 the \u00ABBr\u00FCcke\u00BB\r\n\u00E9t\u00E9 3rd";
    StartCovered(text);
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    // A solid cover while the drill runs means no word is in sight, which is why the prompted
    // count starts at 0.
    EXPECT_EQ(Count(), Dot(u"0 / 5 \u00B7 0 wrong \u00B7 0 prompted"));
    EXPECT_TRUE(mainWindow_->View()->SolidCover());

    // 't' answers 'Tis and 'a' is a wrong answer for "the". Both words are reached, so the counter
    // moves by two while only one is wrong.
    Type(u"ta"_qs);  // 'Tis right; "the" wrong: A is a letter now, not "Show all"
    EXPECT_EQ(mainWindow_->State().CurrentMode, static_cast<int>(DisplayMode::CoverText));
    EXPECT_EQ(Count(), Dot(u"2 / 5 \u00B7 1 wrong \u00B7 0 prompted"));
    EXPECT_TRUE(mainWindow_->View()->LineOverlayText(1).remove(QChar(3)).startsWith(Dot(u"'Tis \u2014 the ")));
    Key(Qt::Key_Backspace, QString());   // does nothing
    Key(Qt::Key_Space, u" "_qs);         // neither does Space
    EXPECT_FALSE(mainWindow_->State().QuickRevealActive);
    // B answers "Brücke" although a guillemet comes before its first letter.
    Key(Qt::Key_B, u"B"_qs);
    Key(Qt::Key_E, Dot(u"\u00C9"));      // "été" by its accented capital
    EXPECT_EQ(Count(), Dot(u"4 / 5 \u00B7 1 wrong \u00B7 0 prompted"));
    // Stopping leaves the remaining word not reached, and a word not reached is not counted as
    // wrong. Here 3 recalled, 1 wrong and 1 not reached add up to the 5 words.
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);  // stopped: "3rd" not reached, not wrong
    EXPECT_FALSE(mainWindow_->Drill().Running());
    EXPECT_TRUE(panelHost_->DrillResult()->isVisible());
    EXPECT_TRUE(panelHost_->DrillResult()->WordList().startsWith(u"Stopped at line 2, word 2"_qs));
    EXPECT_FALSE(panelHost_->DrillResult()->WordList().contains(u"3rd"_qs));
    EXPECT_TRUE(panelHost_->DrillResult()->Summary().contains(u"1 not reached"_qs));

    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    const ProgressRecord& r = records[0];
    EXPECT_EQ(r.Hash, TextHash(text));
    EXPECT_EQ(r.Drill, "first letters");
    EXPECT_EQ(r.Mode, static_cast<int>(DisplayMode::CoverText));
    EXPECT_EQ(r.Amount, 10);
    EXPECT_EQ(r.Words, 5);
    // The recalled words are 'Tis, Brücke and été. "the" is the wrong one, and "3rd" was never
    // reached.
    EXPECT_EQ(r.Recalled, 3);
    EXPECT_EQ(r.Wrong, 1);
    EXPECT_EQ(r.NotReached, 1);
    EXPECT_EQ(r.Prompted, 0);
    EXPECT_EQ(r.Numbering, kNumberedByText);
    EXPECT_EQ(r.Lines, "1");  // the text's own line, whatever the gutter says
    EXPECT_EQ(r.WrongWords, "1.2");  // "the": the dash is no word
    EXPECT_EQ(r.PromptedLines, "");
    EXPECT_EQ(r.PromptedWords, "");
    // The length fits a UTC timestamp in seconds with a trailing Z.
    EXPECT_EQ(r.When.size(), 20u);  // 2026-12-15T21:39:36Z
    EXPECT_EQ(r.Hidden, 5);
    EXPECT_EQ(r.Grading, kGraded);
    EXPECT_TRUE(panelHost_->DrillResult()->Grading().startsWith(u"Graded Again: next review on "_qs))
        << panelHost_->DrillResult()->Grading().toStdString();

    // The first Escape stopped the drill; this second one closes the result panel. Closing the
    // panel removes the solid cover and the overlay text too.
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);  // closes the result
    EXPECT_FALSE(panelHost_->DrillResult()->isVisible());
    EXPECT_FALSE(mainWindow_->View()->SolidCover());
    EXPECT_TRUE(mainWindow_->View()->LineOverlayText(1).isEmpty());
}

// Three Cyrillic words, each answered by a key whose code is a Latin letter but whose text is the
// Cyrillic first letter.
TEST_F(DrillApp, ACyrillicTextIsTypedOnACyrillicLayout)
{
    StartCovered(u"\u041C\u043E\u0440\u043E\u0437 \u0438 \u0441\u043E\u043B\u043D\u0446\u0435");  // Мороз и солнце
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    // The keys marked V, B and C on a Latin keyboard type м, и and с.
    Key(Qt::Key_V, Dot(u"\u043C"));
    // A capital answers the word's lowercase first letter, as in the Latin case.
    Key(Qt::Key_B, Dot(u"\u0418"));
    Key(Qt::Key_C, Dot(u"\u0441"));
    // The drill ends without Escape when its last word is answered, and the result opens as
    // "Memorised" because every word was recalled.
    EXPECT_FALSE(mainWindow_->Drill().Running());  // the last word ends it
    EXPECT_TRUE(panelHost_->DrillResult()->Summary().startsWith(u"Memorised"_qs));
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].Recalled, 3);
}

// Each Han character is a word on its own and the fullwidth comma is none, which makes five words.
// The dash splits "Hope" from "now" and the quotes are no words, which makes two. The maqaf splits
// the Hebrew into two words. In all, 5 + 2 + 2 = 9.
TEST_F(DrillApp, EachHanCharacterAndEachWordAroundADashOrAMaqafIsAsked)
{
    // 床前明月光， / “Hope”—now / עַל־פְּנֵי: five words, two, two.
    StartCovered(u"\u5E8A\u524D\u660E\u6708\u5149\uFF0C\r\n\u201CHope\u201D\u2014now\r\n"
                 u"\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9");
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    EXPECT_EQ(Count(), Dot(u"0 / 9 \u00B7 0 wrong \u00B7 0 prompted"));
    // For Han characters the key code is just the code point, so only the text can be what answers
    // each word.
    Type(Dot(u"\u5E8A\u524D\u660E\u6708\u5149"));
    Type(u"hn"_qs);
    // The Hebrew letter answers the first of the two maqaf-joined words, which makes eight of
    // nine. The word's vowel points do not have to be typed.
    Type(Dot(u"\u05E2"));
    EXPECT_EQ(Count(), Dot(u"8 / 9 \u00B7 0 wrong \u00B7 0 prompted"));
    Type(Dot(u"\u05E4"));
    EXPECT_FALSE(mainWindow_->Drill().Running());  // the last word ends it
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Words, 9);
    EXPECT_EQ(records[0].Recalled, 9);
    // The record carries the word rule its word counts were made under.
    EXPECT_EQ(records[0].WordRule, kWordRule);
}

// An input method commits a phrase at once: each of its characters answers
// one word. The view takes an input method's text only while a drill runs.
TEST_F(DrillApp, AnInputMethodsPhraseAnswersAWordACharacter)
{
    // Five characters and then another five, each line closed by punctuation that is no word: ten
    // words in all.
    StartCovered(u"\u5E8A\u524D\u660E\u6708\u5149\uFF0C\r\n\u7591\u662F\u5730\u4E0A\u971C\u3002");
    // The view accepts input-method text only from the start of a drill to its end, as the checks
    // after the drill show.
    EXPECT_FALSE(mainWindow_->View()->testAttribute(Qt::WA_InputMethodEnabled));
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    EXPECT_TRUE(mainWindow_->View()->testAttribute(Qt::WA_InputMethodEnabled));
    // The event carries only a commit string, with no preedit, as an input method sends for a
    // finished phrase.
    const auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(mainWindow_->View(), &event);
    };
    commit(Dot(u"\u5E8A\u524D\u660E\u6708\u5149"));
    EXPECT_EQ(Count(), Dot(u"5 / 10 \u00B7 0 wrong \u00B7 0 prompted"));
    // These five characters answer the last five words, and the drill ends at the last character.
    commit(Dot(u"\u7591\u662F\u5730\u4E0A\u971C"));  // the last word ends it
    EXPECT_FALSE(mainWindow_->Drill().Running());
    EXPECT_FALSE(mainWindow_->View()->testAttribute(Qt::WA_InputMethodEnabled));
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Words, 10);
    EXPECT_EQ(records[0].Recalled, 10);
    // Outside a drill a commit is nobody's.
    commit(u"x"_qs);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(DrillApp, AHeldKeyAnswersOneWordOnly)
{
    StartCovered(u"It was many");
    // T held down: its repeats come while the drill already runs.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, u"t"_qs);
    QApplication::sendEvent(mainWindow_->View(), &press);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    for (int i = 0; i < 3; ++i) {
        // The final true marks these as auto-repeat events. The counter staying at 0 shows that
        // repeats do not answer words.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, u"t"_qs, true);
        QApplication::sendEvent(mainWindow_->View(), &repeat);
    }
    EXPECT_EQ(Count(), Dot(u"0 / 3 \u00B7 0 wrong \u00B7 0 prompted"));
    Key(Qt::Key_I, u"i"_qs);
    // W is pressed and never released. The repeat that follows is ignored, so "was" is answered
    // once and "many" is still waiting.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, u"w"_qs);
    QApplication::sendEvent(mainWindow_->View(), &held);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, u"w"_qs, true);
    QApplication::sendEvent(mainWindow_->View(), &again);
    EXPECT_EQ(Count(), Dot(u"2 / 3 \u00B7 0 wrong \u00B7 0 prompted"));
}

// Every way of seeing a word during a drill, in every script: the words
// seen are prompted, never recalled.
TEST_F(DrillApp, AWordSeenInAnyScriptByAnyWayOfRevealingIsPrompted)
{
    // Each script gives three words on one line and the first letter of each as it would be typed.
    // Together they run through left-to-right, right-to-left, pointed and mixed-direction lines.
    const struct Script {
        const char* Name;
        std::u16string Text;   // three words on one line
        const char16_t* Keys;  // the first letter of each, as typed
    } scripts[] = {
        {"Latin", u"It was many", u"iwm"},
        {"Cyrillic", u"\u041C\u043E\u0440\u043E\u0437 \u0438 \u0441\u043E\u043B\u043D\u0446\u0435", u"\u043C\u0438\u0441"},
        {"Hebrew with points",
         u"\u05D1\u05BC\u05B0\u05E8\u05B5\u05D0\u05E9\u05C1\u05B4\u05D9\u05EA \u05D1\u05BC\u05B8\u05E8\u05B8\u05D0 "
         u"\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u05D9\u05DD",
         u"\u05D1\u05D1\u05D0"},
        {"Arabic", u"\u0628\u0633\u0645 \u0627\u0644\u0644\u0647 \u0627\u0644\u0631\u062D\u0645\u0646", u"\u0628\u0627\u0627"},
        {"Hebrew and Latin", u"\u05E9\u05DC\u05D5\u05DD New \u05E2\u05D5\u05DC\u05DD", u"\u05E9n\u05E2"},
    };
    // Each way of revealing words during a drill. Every script is run with every way.
    enum class Way { Hover, Click, WholeLine, QuickReveal, ModeChange, AmountChange };
    const struct {
        const char* Name;
        Way How;
        // The amount change reveals a number of words that depends on how the cover picks them, so
        // that case checks only for at least one.
        int Prompted;  // of the three words; -1: at least one
    } ways[] = {
        {"hover", Way::Hover, 1},
        {"click", Way::Click, 1},
        {"whole line", Way::WholeLine, 3},
        {"quick reveal", Way::QuickReveal, 3},
        {"a mode changed with the mouse", Way::ModeChange, 3},
        {"the amount lowered", Way::AmountChange, -1},
    };
    for (const Script& script : scripts) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(script.Name) + ", " + way.Name);
            // Each case starts with a new window and a deleted progress file. That way the single
            // record read below belongs to this case alone.
            mainWindow_.reset();
            panelHost_.reset();
            QFile::remove(MachineProgressPath());
            StartCovered(script.Text);
            // The reveal options are switched on before the drill starts. Only the mouse action
            // afterwards should reveal anything.
            if (way.How == Way::Click)
                mainWindow_->ToggleRevealOnClickOption();
            if (way.How == Way::WholeLine)
                mainWindow_->ToggleRevealWholeLineOption();
            QTest::keyClick(mainWindow_->View(), Qt::Key_T);
            ASSERT_TRUE(mainWindow_->Drill().Running());
            switch (way.How) {
            case Way::Hover:
            case Way::WholeLine:
                // The pointer is first moved to another point, so the move onto the word is a real
                // change of position and can produce a hover.
                QTest::mouseMove(mainWindow_->View(), QPoint(2, 2));  // from elsewhere: a move is a move
                // Token 1 is the line's second word. That is why a one-word reveal is recorded
                // below as word 1.2.
                QTest::mouseMove(mainWindow_->View(), PointOnToken(1));
                QApplication::processEvents();
                break;
            case Way::Click:
                QTest::mousePress(mainWindow_->View(), Qt::LeftButton, {}, PointOnToken(1));
                QTest::mouseRelease(mainWindow_->View(), Qt::LeftButton, {}, PointOnToken(1));
                break;
            case Way::QuickReveal:
                QTest::mousePress(mainWindow_->Tool(ToolSlot::QuickReveal), Qt::LeftButton);
                QTest::mouseRelease(mainWindow_->Tool(ToolSlot::QuickReveal), Qt::LeftButton);
                break;
            case Way::ModeChange:
                // Pressing Show all and then Cover text puts the original mode back, but every
                // word was in sight in between.
                QTest::mousePress(mainWindow_->Modes()->ModeLabel(DisplayMode::ShowAll), Qt::LeftButton);
                QTest::mousePress(mainWindow_->Modes()->ModeLabel(DisplayMode::CoverText), Qt::LeftButton);
                break;
            case Way::AmountChange:
                mainWindow_->Modes()->AmountBar()->SetPosition(1);
                break;
            }
            // No way of revealing stops the drill. Typing all three first letters then ends it and
            // writes one record.
            ASSERT_TRUE(mainWindow_->Drill().Running());
            Type(QString::fromStdU16String(script.Keys));
            const std::vector<ProgressRecord> records = Records();
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].Words, 3);
            EXPECT_EQ(records[0].Wrong, 0);
            if (way.Prompted < 0) {
                EXPECT_GE(records[0].Prompted, 1);
            } else {
                EXPECT_EQ(records[0].Prompted, way.Prompted);
            }
            // With nothing wrong and nothing left unreached, each word is either recalled or
            // prompted, never both.
            EXPECT_EQ(records[0].Recalled + records[0].Prompted, 3);
            if (way.Prompted == 1) {
                EXPECT_EQ(records[0].PromptedWords, "1.2");
            }
        }
    }
}

TEST_F(DrillApp, TheQuickRevealImageShowsEveryWordNotReachedYet)
{
    // The quick reveal comes after two words are answered, so only the three words not yet reached
    // are shown.
    StartCovered(u"It was many and many");
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    Type(u"iw"_qs);
    FrameImage* quickReveal = mainWindow_->Tool(ToolSlot::QuickReveal);
    QTest::mousePress(quickReveal, Qt::LeftButton);
    QTest::mouseRelease(quickReveal, Qt::LeftButton);
    Type(u"mam"_qs);
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Recalled, 2);
    // "It" and "was" were answered before the reveal and stay recalled. Words 1.3 to 1.5 become
    // prompted even though they are typed correctly afterwards.
    EXPECT_EQ(records[0].Prompted, 3);
    EXPECT_EQ(records[0].PromptedLines, "1");
    EXPECT_EQ(records[0].PromptedWords, "1.3,1.4,1.5");
    // Both lists stay empty because no answer was wrong.
    EXPECT_EQ(records[0].Lines, "");
    EXPECT_EQ(records[0].WrongWords, "");
}

TEST_F(DrillApp, WordsShownByAModeChangedWithTheMouseArePrompted)
{
    StartCovered(u"It was many");
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    // "Show all" for a look, then back to "Cover text", before any word is typed.
    QTest::mousePress(mainWindow_->Modes()->ModeLabel(DisplayMode::ShowAll), Qt::LeftButton);
    // The cover is back before any word is typed. Even so, all three words count as seen.
    QTest::mousePress(mainWindow_->Modes()->ModeLabel(DisplayMode::CoverText), Qt::LeftButton);
    ASSERT_EQ(mainWindow_->State().CurrentMode, static_cast<int>(DisplayMode::CoverText));
    ASSERT_TRUE(mainWindow_->Drill().Running());
    Type(u"iwm"_qs);
    ASSERT_EQ(Records().size(), 1u);
    // All three words were seen during the look, so none counts as recalled.
    EXPECT_EQ(Records()[0].Recalled, 0);
    EXPECT_EQ(Records()[0].Prompted, 3);
}

TEST_F(DrillApp, VisibleFirstLettersPromptAndTheTitleStripMenuStartsTheDrills)
{
    Start();
    LoadText(u"It was many");
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    // At amount 10 in First letter mode, every word's first letter is in sight, so every typed
    // answer was prompted.
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::FirstLetter));
    mainWindow_->ShowRecallMenu();
    ASSERT_TRUE(mainWindow_->RecallMenu()->isVisible());
    // The recall menu's first action starts the same first-letters drill as the T key.
    mainWindow_->RecallMenu()->actions().at(0)->trigger();
    mainWindow_->RecallMenu()->hide();
    ASSERT_TRUE(mainWindow_->Drill().Running());
    Type(u"iwm"_qs);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].Prompted, 3);
    // A drill whose words were all shown is recorded as practice and given no grade.
    EXPECT_EQ(Records()[0].Grading, kPractice);
    EXPECT_FALSE(panelHost_->DrillResult()->Summary().startsWith(u"Memorised"_qs));
    EXPECT_EQ(panelHost_->DrillResult()->Grading(), u"Practice (3 of 3 words were shown by 'First letter'): not graded"_qs);
}

TEST_F(DrillApp, WriteItOutChecksTheAttemptAndRecordsIt)
{
    Start();
    LoadText(u"It was many and many\r\na year ago");
    // R opens the write-out panel rather than starting a typed drill.
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    WriteOutPanel* panel = panelHost_->WriteOut();
    ASSERT_TRUE(panel->isVisible());
    // In the attempt box, letters such as T or R are typed in and do not start anything.
    QTest::keyClicks(panel->Attempt(), u"it was many"_qs);  // keys act as typing here
    QTest::keyClick(panel->Attempt(), Qt::Key_Return);
    // Upper case is not held against the attempt: all three words of the second line count as
    // right.
    QTest::keyClicks(panel->Attempt(), u"A YEAR AGO"_qs);
    EXPECT_EQ(mainWindow_->State().CurrentMode, static_cast<int>(DisplayMode::ShowAll));
    // Ctrl+Return checks the attempt, while a plain Return only starts a new line.
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(panel->Checked());
    // "and many" is missing from the first line, so 6 of 8 words are right.
    EXPECT_EQ(panel->Score(), u"6 / 8 words right"_qs);
    // The missed words in red, the rest plain.
    const MarkedTextView* result = panel->Result();
    // The result shows the text with \n line ends, not the \r\n of the loaded text.
    EXPECT_EQ(result->Text(), u"It was many and many\na year ago"_qs);
    QStringList red;
    for (const MarkedSpan& mark : result->Marks())
        if (mark.Colour == QColor(0xd0, 0x00, 0x00) && !mark.Struck)
            red << result->Text().mid(mark.Start, mark.Length);
    EXPECT_EQ(red, QStringList({u"and"_qs, u"many"_qs}));
    // Exactly two marks means the words written right carry no mark at all.
    EXPECT_EQ(result->Marks().size(), 2u);
    const std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Drill, "write out");
    EXPECT_EQ(records[0].Words, 8);
    EXPECT_EQ(records[0].Recalled, 6);
    EXPECT_EQ(records[0].Wrong, 2);
    EXPECT_EQ(records[0].Lines, "1");  // the text's own first line
    EXPECT_EQ(records[0].WrongWords, "1.4,1.5");  // "and many"
    EXPECT_EQ(records[0].PromptedWords, "");
    // Writing out shows none of the text, so all 8 words count as hidden.
    EXPECT_EQ(records[0].Hidden, 8);  // written from memory: nothing shown
    EXPECT_EQ(records[0].Grading, kGraded);
    EXPECT_TRUE(panel->Grading().startsWith(u"Graded Again: next review on "_qs)) << panel->Grading().toStdString();
    QTest::keyClick(mainWindow_->View(), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(DrillApp, EscKeepsAnUncheckedAttemptForTheNextWriteOut)
{
    Start();
    LoadText(u"It was many and many\r\na year ago");
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    WriteOutPanel* panel = panelHost_->WriteOut();
    QTest::keyClicks(panel->Attempt(), u"it was many and"_qs);
    // Escape closes the panel and does not check the attempt, so nothing is recorded.
    QTest::keyClick(panel->Attempt(), Qt::Key_Escape);  // closes it, before any check
    ASSERT_FALSE(panel->isVisible());
    EXPECT_TRUE(Records().empty());

    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->Attempt()->toPlainText(), u"it was many and"_qs);  // the draft is back
    // Checking uses up the draft, and closing the panel afterwards leaves nothing to bring back.
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(panel->CloseButton(), Qt::Key_Space);
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    EXPECT_TRUE(panel->Attempt()->toPlainText().isEmpty());  // a checked attempt starts anew

    QTest::keyClicks(panel->Attempt(), u"a year"_qs);
    QTest::keyClick(panel->Attempt(), Qt::Key_Escape);
    // A draft left for one text is not shown for another.
    LoadText(u"Another text");
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    EXPECT_TRUE(panel->Attempt()->toPlainText().isEmpty());  // a draft belongs to its text
}

TEST_F(DrillApp, AWriteOutIsCheckedOnceAndNeverEmpty)
{
    Start();
    LoadText(u"It was many and many\r\na year ago");
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    WriteOutPanel* panel = panelHost_->WriteOut();
    ASSERT_TRUE(panel->isVisible());
    // Nothing typed, or only blanks: nothing is checked or recorded.
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(panel->Checked());
    EXPECT_TRUE(panel->Score().startsWith(u"No word is typed yet"_qs)) << panel->Score().toStdString();
    QTest::keyClicks(panel->Attempt(), u"   "_qs);
    // Spaces and a line break are still no words, so the check button does nothing here either.
    QTest::keyClick(panel->Attempt(), Qt::Key_Return);
    QTest::mouseClick(panel->CheckButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->Checked());
    EXPECT_TRUE(Records().empty());

    QTest::keyClicks(panel->Attempt(), u"it was many"_qs);
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(panel->Checked());
    // The three words typed are right; the other five count as missed.
    EXPECT_EQ(panel->Score(), u"3 / 8 words right"_qs);
    // The checked attempt is not checked again, by the keys or by a call.
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    // Ctrl+Return in the result view, and a direct Check() call, are both refused once the attempt
    // has been checked. The record count staying at 1 shows this.
    QTest::keyClick(panel->Result(), Qt::Key_Return, Qt::ControlModifier);
    panel->Check();
    EXPECT_EQ(Records().size(), 1u);

    // "Again" starts a new, empty attempt; checking it empty records nothing.
    EXPECT_EQ(panel->CheckButton()->text(), u"Again"_qs);
    QTest::mouseClick(panel->CheckButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->Checked());
    EXPECT_TRUE(panel->Attempt()->isVisible());
    EXPECT_TRUE(panel->Attempt()->toPlainText().isEmpty());
    // The new empty attempt is refused like the first one. Only the full line below adds a second
    // record.
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Records().size(), 1u);
    QTest::keyClicks(panel->Attempt(), u"it was many and many a year ago"_qs);
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[1].Recalled, 8);
}

TEST_F(DrillApp, TheCheckedResultOfALongTextScrollsAndCopiesByItsKeys)
{
    Start();
    std::u16string text;
    for (int line = 1; line <= 80; ++line)
        text += u"line " + QString::number(line).toStdU16String() + u" of the text\r\n";
    LoadText(text);
    QTest::keyClick(mainWindow_->View(), Qt::Key_R);
    WriteOutPanel* panel = panelHost_->WriteOut();
    QTest::keyClicks(panel->Attempt(), u"line 1 of the text"_qs);
    QTest::keyClick(panel->Attempt(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(panel->Checked());
    MarkedTextView* result = panel->Result();
    ASSERT_TRUE(result->isVisible());
    // The checked result opens at its top line.
    EXPECT_EQ(result->FirstVisibleLine(), 0);

    // The keys reach the result through the window's own key handling.
    result->setFocus();
    QTest::keyClick(result, Qt::Key_PageDown);
    EXPECT_GT(result->FirstVisibleLine(), 0);
    QTest::keyClick(result, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End goes as far down as the scroll bar allows.
    EXPECT_EQ(result->FirstVisibleLine(), result->verticalScrollBar()->maximum());
    // The trailing \r\n of the text leaves no empty last line in the result.
    EXPECT_EQ(result->LineText(result->LineCount() - 1), u"line 80 of the text"_qs);
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+A and then Ctrl+C copy the whole result, with \n line ends.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(u"line 1 of the text\nline 2 of the text\n"_qs));
    EXPECT_TRUE(panel->isVisible());
    // Scrolling and copying record nothing and leave the panel open.
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(DrillApp, ADamagedProgressFileIsKeptAsideAndAReadOnlyFolderLosesNothing)
{
    StartCovered(u"It was");
    QFile damaged(MachineProgressPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Eleven bytes that do not make a valid progress file.
    damaged.write("\x03\x00\x05\x00garbage", 11);
    damaged.close();
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    Type(u"iw"_qs);
    EXPECT_TRUE(mainWindow_->ProgressMessage().contains(u"could not be read completely"_qs));
    // The unreadable file is renamed aside, and a fresh file then holds only the new drill.
    EXPECT_EQ(QDir(DataDir()).entryList({u"progress-*-unreadable-*.dat"_qs}).size(), 1);
    ASSERT_EQ(Records().size(), 1u);
    // The copy kept aside is no progress file of its own: the folder reads
    // without a problem, the drill once.
    const ProgressFolder folder = LoadProgressFolder(DataDir());
    EXPECT_TRUE(folder.Problems.isEmpty()) << folder.Problems.join(u'\n').toStdString();
    EXPECT_EQ(folder.Records.size(), 1u);

    // Without write permission on the folder, the next drill cannot be appended.
    QFile::setPermissions(DataDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Space on the result's Again button starts a new drill on the same text.
    QTest::keyClick(panelHost_->DrillResult()->AgainButton(), Qt::Key_Space);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    Type(u"iw"_qs);
    // Permissions are restored before any check, so a failed assertion or the skip below cannot
    // leave the folder read-only.
    QFile::setPermissions(DataDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A root user ignores the missing write permission, and the record would be written anyway.
    if (Records().size() == 2u)
        GTEST_SKIP() << "the folder stays writable (running as root)";
    EXPECT_TRUE(mainWindow_->ProgressMessage().contains(u"could not be recorded"_qs));
    EXPECT_TRUE(mainWindow_->ProgressMessage().contains(u"It is kept"_qs));
    EXPECT_EQ(Records().size(), 1u);
    // The record that could not be written waits in memory.
    ASSERT_EQ(mainWindow_->Pending().Records().size(), 1u);
    // The folder writable again, the next drill takes the waiting one along.
    QTest::keyClick(panelHost_->DrillResult()->AgainButton(), Qt::Key_Space);
    // Once the folder is writable again, this drill writes the waiting record and its own, making
    // three.
    Type(u"iw"_qs);
    EXPECT_EQ(Records().size(), 3u);
    EXPECT_TRUE(mainWindow_->Pending().Empty());
}

TEST_F(DrillApp, ADrillAppendsToThisMachinesFileAndCountsWithTheOtherFiles)
{
    // The plain file of the first drills and another machine's file, both
    // with a drill on the same text.
    const std::u16string text = u"It was many";
    QDir().mkpath(DataDir());
    ProgressRecord earlier = RecordOf({u"Ode", TextHash(text), 1, 1, QDateTime(), ""}, kDrillFirstLetters,
                                      QDateTime(QDate(2026, 12, 1), QTime(8, 0), QTimeZone::utc()));
    // Words is set after RecordOf, so the earlier drill covers the same three words as this text.
    earlier.Words = 3;
    ASSERT_TRUE(ProgressFile(ProgressPath()).Append(earlier).Written());
    // A second timestamp makes the copy in the other machine's file a separate drill.
    earlier.When = "2026-12-02T08:00:00Z";
    const QString other = QDir(DataDir()).filePath(u"progress-0a0b.dat"_qs);
    ASSERT_TRUE(ProgressFile(other).Append(earlier).Written());
    // The plain file's bytes are kept so they can be compared after the drill.
    QFile plain(ProgressPath());
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QByteArray plainBytes = plain.readAll();
    plain.close();

    StartCovered(text);
    // Both files were read at start-up, so the book already holds two drills of this text.
    ASSERT_EQ(mainWindow_->Reviews().DrillsOf(TextHash(text)).size(), 2u);
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    Type(u"iwm"_qs);

    ASSERT_EQ(Records().size(), 1u);
    // The new drill goes to this machine's own file, a different path from the plain file.
    EXPECT_NE(MachineProgressPath(), ProgressPath());
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), plainBytes);  // read, never written
    EXPECT_EQ(ProgressFile(other).Read().Records.size(), 1u);
    // The window's book was told of the drill; the folder read anew agrees.
    EXPECT_EQ(mainWindow_->Reviews().DrillsOf(TextHash(text)).size(), 3u);
    ReviewBook fresh;
    fresh.Load(DataDir());
    // Read anew, the folder gives the three drills in time order: the plain file's, the other
    // machine's, and the new one.
    const std::vector<TimedRecord> drills = fresh.DrillsOf(TextHash(text));
    ASSERT_EQ(drills.size(), 3u);
    EXPECT_EQ(drills[0].Record.When, "2026-12-01T08:00:00Z");
    EXPECT_EQ(drills[1].Record.When, "2026-12-02T08:00:00Z");
    EXPECT_EQ(drills[2].Record.When, Records()[0].When);
    EXPECT_EQ(fresh.StateOf(TextHash(text)).Drills, mainWindow_->Reviews().StateOf(TextHash(text)).Drills);
}

TEST_F(DrillApp, AnEditInTheEditorTakesTheTextsDrillsAlong)
{
    const std::u16string before = u"It was many";
    const std::u16string after = u"It was many and many";
    WriteCollection({{u"Ode", before}});
    StartCovered(before);
    QTest::keyClick(mainWindow_->View(), Qt::Key_T);
    Type(u"iwm"_qs);
    ASSERT_EQ(Records().size(), 1u);

    // The body changed and accepted: a row ties the new body to the old.
    mainWindow_->EditCurrentText();
    EditorPanel* editor = panelHost_->Editor();
    ASSERT_TRUE(editor->isVisible());
    ASSERT_EQ(editor->Body()->BodyText(), before);
    editor->Body()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->Body(), u" and many"_qs);
    QTest::mouseClick(editor->AcceptButton(), Qt::LeftButton);
    ASSERT_FALSE(editor->isVisible());
    std::vector<ProgressRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    // Accepting a changed body appends a continuation row. Its Lines field holds the old body's
    // hash, and its Hash field holds the new one.
    EXPECT_TRUE(IsContinuation(records[1]));
    EXPECT_EQ(records[1].Title, "Ode");
    EXPECT_EQ(records[1].Lines, TextHash(before));
    EXPECT_EQ(records[1].Hash, TextHash(after));
    EXPECT_GE(records[1].When, records[0].When);
    // Because of that row, the earlier drill now counts for the new body and no longer for the old
    // hash.
    const std::vector<TimedRecord> drills = mainWindow_->Reviews().DrillsOf(TextHash(after));
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].Record.Hash, TextHash(before));
    EXPECT_TRUE(mainWindow_->Reviews().DrillsOf(TextHash(before)).empty());

    // A new title alone, and an edit given up, write nothing.
    mainWindow_->EditCurrentText();
    // A new title alone, accepted, and a body edit cancelled, each leave the record count at two.
    editor->TitleBox()->setText(u"Ode to Lee"_qs);
    QTest::mouseClick(editor->AcceptButton(), Qt::LeftButton);
    mainWindow_->EditCurrentText();
    QTest::keyClicks(editor->Body(), u"x"_qs);
    QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(Records().size(), 2u);
}

} // namespace

} // namespace versewell
