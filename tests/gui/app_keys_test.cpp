// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/mode_bar.h"
#include "collection/collection_list.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "settings_panels/information_panel.h"
#include "settings_panels/options_panel.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/check_label.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>

namespace versewell {

namespace {
// What the keys visibly change in the main window.
struct Effect {
    int Mode;
    bool SpreadEvenly;
    int Amount;
    int FontSize;
    bool ModeBarShown;
    bool FullScreen;
    // The defaulted equality compares all six fields, so a single EXPECT_EQ on two snapshots
    // checks every visible effect at once.
    friend bool operator==(const Effect&, const Effect&) = default;
    // GoogleTest calls PrintTo to print an Effect when a comparison fails, so a failure shows
    // every field.
    friend void PrintTo(const Effect& e, std::ostream* os)
    {
        *os << "{mode " << e.Mode << ", spread " << e.SpreadEvenly << ", amount " << e.Amount << ", font "
            << e.FontSize << ", mode bar " << e.ModeBarShown << ", full screen " << e.FullScreen << "}";
    }
};

// The lines are joined with CRLF and there is no break after the last one. Each line is the word
// "word" repeated, separated by single blanks.
std::u16string Lines(int count, int wordsPerLine)
{
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        text += i > 0 ? u"\r\n" : u"";
        for (int w = 0; w < wordsPerLine; ++w)
            text += w > 0 ? u" word" : u"word";
    }
    return text;
}

// ViewState stores the mode as an int, so expected modes are converted to int before they are
// compared.
constexpr int Mode(DisplayMode mode) { return static_cast<int>(mode); }

// Counts the key presses that reach the window itself after its children.
class KeysAtWindow : public QObject {
public:
    int Presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The bool adds 1 for a key press and 0 for any other event, such as the matching release.
        Presses += event->type() == QEvent::KeyPress;
        // Returning false lets the window go on and handle the key as usual. The filter only
        // counts.
        return false;
    }
};
} // namespace

class KeysTest : public AppFixture {
protected:
    void SetUp() override
    {
        // 120 lines give the view enough rows to scroll through several pages, which the arrow and
        // page key tests require.
        WriteCollection({{u"Lines", Lines(120, 6)}});
        Start();
    }

    Effect Now() const
    {
        const ViewState& state = mainWindow_->State();
        // The mode bar's visibility is read relative to the view area, so the result depends only
        // on the bar, not on whether the window itself is shown.
        return {state.CurrentMode,
                state.SpreadEvenly,
                state.Amount,
                mainWindow_->FontSize(),
                mainWindow_->Modes()->isVisibleTo(mainWindow_->ViewArea()),
                mainWindow_->IsFullScreen()};
    }

    // A key typed on the control that has the focus in use, the text view.
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // keyClick sends a press followed by a release to the view.
        QTest::keyClick(mainWindow_->View(), static_cast<Qt::Key>(key), modifiers);
    }

    // Puts a holder panel on the main window, as opening it does.
    void ShowPanel(QWidget* panel)
    {
        // setParent makes a Qt widget invisible, so the panel has to be shown again after it is
        // moved onto the view area.
        panel->setParent(mainWindow_->ViewArea());
        panel->show();
    }
    void PutBack(QWidget* panel)
    {
        // The panel is hidden and handed back to the host, so the next test or loop pass finds it
        // in the same state as before.
        panel->hide();
        panel->setParent(panelHost_.get());
    }
};

TEST_F(KeysTest, EveryRowOfTheKeyTableActsAsItsControl)
{
    struct Row {
        const char* Name;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::function<void(Effect&)> Change;
    };
    // mode(m) builds a change that sets only the expected mode and leaves every other field as it
    // was.
    const auto mode = [](DisplayMode m) { return [m](Effect& e) { e.Mode = Mode(m); }; };
    const auto nothing = [](Effect&) {};
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The rows run in order, and each expectation starts from whatever the previous row left
    // behind. For example, S alternates between the two scramble modes, and keypad * and Ctrl+0
    // both bring the font to 12 after it had reached 10 and 14. Moving or removing a row changes
    // the expected values of the rows after it.
    const Row rows[] = {
        {"C", Qt::Key_C, none, mode(DisplayMode::CoverText)},
        {"A", Qt::Key_A, none, mode(DisplayMode::ShowAll)},
        {"B", Qt::Key_B, none, mode(DisplayMode::Beginnings)},
        {"L", Qt::Key_L, none, mode(DisplayMode::Blanks)},
        {"S", Qt::Key_S, none, mode(DisplayMode::ScrambleWords)},
        {"S again", Qt::Key_S, none, mode(DisplayMode::ScrambleInside)},
        {"S a third time", Qt::Key_S, none, mode(DisplayMode::ScrambleWords)},
        {"F", Qt::Key_F, none, mode(DisplayMode::FirstLetter)},
        {"F again", Qt::Key_F, none, mode(DisplayMode::FirstLetterBlanks)},
        {"F a third time", Qt::Key_F, none, mode(DisplayMode::FirstLetter)},
        {"E", Qt::Key_E, none, [](Effect& e) { e.SpreadEvenly = true; }},
        {"E again", Qt::Key_E, none, [](Effect& e) { e.SpreadEvenly = false; }},
        {"Right", Qt::Key_Right, none, [](Effect& e) { e.Amount = 2; }},
        {"Left", Qt::Key_Left, none, [](Effect& e) { e.Amount = 1; }},
        {"Up", Qt::Key_Up, none, mode(DisplayMode::ShowAll)},
        {"Up from Show all", Qt::Key_Up, none, mode(DisplayMode::ScrambleInside)},
        {"Down from Scramble inside", Qt::Key_Down, none, mode(DisplayMode::ShowAll)},
        {"Down", Qt::Key_Down, none, mode(DisplayMode::FirstLetter)},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, mode(DisplayMode::ShowAll)},
        {"Shift+Alt+C", Qt::Key_C, Qt::ShiftModifier | Qt::AltModifier, mode(DisplayMode::CoverText)},
        {"Enter", Qt::Key_Return, none, [](Effect& e) { e.ModeBarShown = false; }},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, [](Effect& e) { e.ModeBarShown = true; }},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, [](Effect& e) { e.FontSize = 11; }},
        {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, [](Effect& e) { e.FontSize = 10; }},
        {"keypad *", Qt::Key_Asterisk, Qt::KeypadModifier, [](Effect& e) { e.FontSize = 12; }},
        // The main block stands in for the keypad, with or without Ctrl.
        {"+ of the main block", Qt::Key_Plus, none, [](Effect& e) { e.FontSize = 13; }},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, [](Effect& e) { e.FontSize = 14; }},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, [](Effect& e) { e.FontSize = 12; }},
        {"- of the main block", Qt::Key_Minus, none, [](Effect& e) { e.FontSize = 11; }},
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, [](Effect& e) { e.FontSize = 10; }},
        {"0 alone", Qt::Key_0, none, nothing},
        {"a key of no row", Qt::Key_Z, none, nothing},
        {"F11", Qt::Key_F11, none, [](Effect& e) { e.FullScreen = true; }},
        {"F11 again", Qt::Key_F11, none, [](Effect& e) { e.FullScreen = false; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The expectation is a snapshot taken just before the key, with only the row's change
        // applied. Any other field that moves makes the comparison fail.
        Effect expected = Now();
        row.Change(expected);
        Type(row.Key, row.Modifiers);
        EXPECT_EQ(Now(), expected);
        // Whichever mode is current after the key, its label on the mode bar has to show as
        // checked.
        const DisplayMode checked = static_cast<DisplayMode>(mainWindow_->State().CurrentMode);
        EXPECT_TRUE(mainWindow_->Modes()->ModeLabel(checked)->Checked()) << "the key pressed the mode's label";
    }
}

TEST_F(KeysTest, AmountKeysStopAtTheEndsOfTheBarWithoutRecomposing)
{
    // The amount starts at 1, the bar's left end, so Left there has nothing to change.
    ASSERT_EQ(mainWindow_->State().Amount, 1);
    int compositions = mainWindow_->CompositionCount();
    Type(Qt::Key_Left);
    EXPECT_EQ(mainWindow_->State().Amount, 1);
    // A key that changes nothing must not trigger a new composition of the text.
    EXPECT_EQ(mainWindow_->CompositionCount(), compositions);

    // The count is read only after SetPosition, because moving the bar may itself recompose the
    // text.
    mainWindow_->Modes()->AmountBar()->SetPosition(10);
    compositions = mainWindow_->CompositionCount();
    Type(Qt::Key_Right);
    EXPECT_EQ(mainWindow_->State().Amount, 10);
    EXPECT_EQ(mainWindow_->CompositionCount(), compositions);
    Type(Qt::Key_Left);
    EXPECT_EQ(mainWindow_->State().Amount, 9);
    // Leaving the end of the bar changes the amount by exactly one and recomposes exactly once.
    EXPECT_EQ(mainWindow_->CompositionCount(), compositions + 1);
}

TEST_F(KeysTest, EditorAndCollectionPanelsLetOnlyEscAndF11Act)
{
    // The same checks run for the editor panel and for the collection panel, each shown in turn
    // over the view area.
    for (QWidget* panel : {static_cast<QWidget*>(panelHost_->Editor()), static_cast<QWidget*>(panelHost_->Collection())}) {
        SCOPED_TRACE(panel->metaObject()->className());
        ShowPanel(panel);
        const Effect before = Now();
        const int compositions = mainWindow_->CompositionCount();
        for (const int key : {Qt::Key_A, Qt::Key_C, Qt::Key_S, Qt::Key_F, Qt::Key_E, Qt::Key_Right, Qt::Key_Up,
                              Qt::Key_Down, Qt::Key_Return})
            Type(key);
        Type(Qt::Key_Plus, Qt::KeypadModifier);
        Type(Qt::Key_A, Qt::ControlModifier);
        // Calling EnlargeFont directly is likewise held back while a panel covers the view.
        mainWindow_->EnlargeFont();  // the font image acts as keypad + does
        Type(Qt::Key_Escape);
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(mainWindow_->CompositionCount(), compositions);

        // F11 still toggles full screen while the panel is open.
        Type(Qt::Key_F11);
        EXPECT_TRUE(mainWindow_->IsFullScreen());
        Type(Qt::Key_F11);
        EXPECT_FALSE(mainWindow_->IsFullScreen());
        PutBack(panel);
    }
    Type(Qt::Key_B);
    EXPECT_EQ(mainWindow_->State().CurrentMode, Mode(DisplayMode::Beginnings)) << "keys act again once they close";
}

TEST_F(KeysTest, OptionsPanelDoesNotBlockTheKeys)
{
    // The options panel is shown the same way as the holder panels, yet a mode key still reaches
    // the view.
    ShowPanel(panelHost_->Options());
    Type(Qt::Key_L);
    EXPECT_EQ(mainWindow_->State().CurrentMode, Mode(DisplayMode::Blanks));
    PutBack(panelHost_->Options());
}

TEST_F(KeysTest, ArrowsNeverScrollTheViewAndStopThere)
{
    RichMemo* view = mainWindow_->View();
    ASSERT_GT(view->MaxFirstVisibleLine(), 40);
    view->SetFirstVisibleLine(20);
    KeysAtWindow atWindow;
    mainWindow_->installEventFilter(&atWindow);
    for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        Type(key);
        EXPECT_EQ(view->FirstVisibleLine(), 20) << key;
    }
    // None of the arrow presses reached the window, which means the view accepted every one of
    // them.
    EXPECT_EQ(atWindow.Presses, 0) << "the view swallows the arrows";
    Type(Qt::Key_A);
    // keyClick sends a press and a release, but the filter counts only the press, so A reaches the
    // window exactly once.
    EXPECT_EQ(atWindow.Presses, 1) << "other keys go on to the window";
    mainWindow_->removeEventFilter(&atWindow);
}

// Page Up and Page Down keep one line of the last page in sight; Home and
// End go to the ends, with or without Ctrl. The bar and the gutter follow;
// while the information panel is open its text scrolls instead.
TEST_F(KeysTest, PageKeysScrollTheViewOrTheInformationText)
{
    RichMemo* view = mainWindow_->View();
    // A page is one line less than the visible rows. For example, with 25 visible rows, Page Down
    // goes from 0 to 24, then to 48, and Page Up goes back to 24.
    const int page = view->VisibleLineCount() - 1;
    const int end = view->MaxFirstVisibleLine();
    // Requiring the end to lie beyond three pages keeps the page steps from being cut short at the
    // last line.
    ASSERT_GT(end, 3 * page);
    struct Step {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int FirstLine;
    };
    // Page Down at the end and Page Up at the top leave the first line where it is, because both
    // are clamped to the ends.
    const Step steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, page}, {Qt::Key_PageDown, Qt::NoModifier, 2 * page},
        {Qt::Key_PageUp, Qt::NoModifier, page},   {Qt::Key_End, Qt::ControlModifier, end},
        {Qt::Key_PageDown, Qt::NoModifier, end},  {Qt::Key_Home, Qt::NoModifier, 0},
        {Qt::Key_PageUp, Qt::NoModifier, 0},      {Qt::Key_End, Qt::NoModifier, end},
        {Qt::Key_Home, Qt::ControlModifier, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.Key | step.Modifiers).toString().toStdString());
        Type(step.Key, step.Modifiers);
        EXPECT_EQ(view->FirstVisibleLine(), step.FirstLine);
        EXPECT_EQ(mainWindow_->ScrollBar()->Position(), step.FirstLine);
        // The gutter numbers lines from 1, so its first row shows the first visible line plus one.
        EXPECT_EQ(mainWindow_->Gutter()->LineText(0), QString::number(step.FirstLine + 1));
    }

    mainWindow_->ShowInformation();
    InformationPanel* information = panelHost_->Information();
    ASSERT_TRUE(information->isVisible());
    RichMemo* help = information->Viewer();
    Type(Qt::Key_PageDown);
    EXPECT_EQ(view->FirstVisibleLine(), 0) << "the view stays under the panel";
    ASSERT_GT(help->MaxFirstVisibleLine(), 0);
    // The min covers a help text that is shorter than one page: in that case Page Down stops at
    // its last line.
    EXPECT_EQ(help->FirstVisibleLine(), std::min(help->VisibleLineCount() - 1, help->MaxFirstVisibleLine()));
    EXPECT_EQ(information->ScrollBar()->Position(), help->FirstVisibleLine());
    Type(Qt::Key_Home);
    EXPECT_EQ(help->FirstVisibleLine(), 0);
    EXPECT_EQ(information->ScrollBar()->Position(), 0);
    Type(Qt::Key_End);
    EXPECT_EQ(help->FirstVisibleLine(), help->MaxFirstVisibleLine());
    Type(Qt::Key_Escape);

    ShowPanel(panelHost_->Collection());
    Type(Qt::Key_PageDown);
    // With the collection panel open, Page Down is taken by the list, so the text view stays at
    // its first line.
    EXPECT_EQ(view->FirstVisibleLine(), 0) << "the list keeps the page keys";

    // The information panel opened over the list takes them: its text
    // scrolls, the list under it keeps its selection.
    mainWindow_->ShowInformation();
    ASSERT_TRUE(information->isVisible());
    QWidget* list = panelHost_->Collection()->List();
    // The list's row is saved before any key is pressed, so the check afterwards can show the keys
    // did not move the selection.
    const int row = panelHost_->Collection()->List()->currentRow();
    list->setFocus();
    // The keys go to the focused list itself, yet it is the information text that scrolls.
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(help->FirstVisibleLine(), 0);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(help->FirstVisibleLine(), help->MaxFirstVisibleLine());
    EXPECT_EQ(panelHost_->Collection()->List()->currentRow(), row);
    Type(Qt::Key_Escape);
    PutBack(panelHost_->Collection());
}

TEST_F(KeysTest, AutoRepeatRepeatsTheRows)
{
    // A held Right: the first press and two repeats.
    for (const bool repeat : {false, true, true}) {
        // The last argument is the auto-repeat flag. Two repeats follow the first press, and no
        // release is sent in between, as for a held key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(mainWindow_->View(), &press);
    }
    // The repeats count like presses: the amount goes from 1 up by three steps to 4.
    EXPECT_EQ(mainWindow_->State().Amount, 4);
}

} // namespace versewell
