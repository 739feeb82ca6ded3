// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_panels/help_text.h"

namespace versewell {

namespace {
// Each entry is one line of help text in display order, and empty entries are blank lines.
// Adjacent literals join into one entry, so each long paragraph is a single line. The shortcut
// rows are padded with spaces into columns, which line up only in a fixed-width font.
// HelpTextLines reads every entry as Latin-1, so text put here must stay within Latin-1: a UTF-8
// character of several bytes would show as several wrong characters. In the literals, "\\" is one
// backslash and \" a quotation mark.
constexpr const char* HelpLines[] = {
    "",
    "Memorize faster by Practicing Recalling instead of Repeating",
    "",
    "Most of us learn a text by reading it again and again and hoping it will stick. Yet "
    "memory grows stronger each time it has to bring something back on its own, not each time "
    "it is shown the answer once more. Rereading feels useful because every line looks "
    "familiar, but knowing a page when you see it is not the same as saying its words without "
    "it. Recalling is harder, and that very effort is what makes a text stay. So read the "
    "text a couple of times first, calmly, until you know what it is about and how it runs. "
    "Then stop rereading and start recalling: let Versewell hide part of the words, show only "
    "their first letters or the beginnings of the lines, cover them or scramble their "
    "letters, and try to supply what is missing. Look at the hidden words only when you are "
    "stuck, and hide more of them as you get better. You will know the text by heart sooner "
    "than by repetition alone, and practising this way is quicker and a good deal more fun.",
    "",
    "Use it to:",
    " ",
    "-      Memorize: poems, scripts, monologues, speeches...",
    "-      Memorize: song lyrics, jokes and one liners... ",
    "-      Study for exams",
    "-      Practice foreign languages",
    "-      Have fun",
    "Keyboard shortcuts:",
    "",
    "Show all               [ A ]    Cover text      [ C ]",
    "First letter           [ F ]    Beginnings      [ B ]",
    "First letter & blanks  [ F ]    Scramble words  [ S ]",
    "Blanks                 [ L ]    Scramble inside [ S ]",
    "",
    "Spread evenly          [ E ]",
    "",
    "Cycle trough modes     [ Up,Down ]",
    "Amount (track bar)     [ Left,Right ]",
    "",
    "Quick reveal           [ Space ]",
    "Increase/Decrease font [ + - ]",
    "Normal font size       [ Ctrl+0 ]",
    "Tool bar               [ Enter ]",
    "Full screen            [ F11 ]",
    "Text collection        [ M ]",
    "Show line numbers      [ N ]",
    "Reveal line/word       [ W ]",
    "Reveal on click/hover  [ H ]",
    "",
    "Type the first letters [ T ]",
    "Stop the drill         [ Esc ]",
    "Write it out           [ R ]",
    "Progress               [ P ]",
    "",
    "Part: the next lines   [ ] ]",
    "Part: the lines before [ [ ]",
    "Whole text             [ \\ ]",
    "Build up from line 1   [ U ]",
    "Part from a line       [ click its number ]",
    "Part up to a line      [ Shift+click ]",
    "",
    "Review schedule:",
    "",
    "A drill of the whole text with at least 80% of its words hidden when it starts (or \"Write it out\" of the whole text) is graded: the grade says how well you knew the text and sets the day of its next review:",
    "",
    "-      Again: less than 80% of the words recalled",
    "-      Hard:  a word wrong or prompted",
    "-      Good:  every word recalled",
    "-      Easy:  every word recalled with the whole text hidden",
    "              (amount 10 in \"Cover text\" or \"Blanks\")",
    "",
    "Any other drill is practice: a drill of a part, or one with more words shown (\"Show all\", \"First letter\", a low amount). Practice is kept on the progress page, but it never changes the schedule and never uses up the day's review. Of the graded drills, only the first of a text in a day counts. A text is due for review on its review date; one last graded Again is \"learning\" until then.",
};
} // namespace

// Builds a new list on each call, one string per entry of HelpLines, in the same order. No line is
// split or wrapped.
QStringList HelpTextLines()
{
    QStringList lines;
    // The loop visits every entry, and the count follows from the initializer alone, so adding or
    // removing an entry needs no other change.
    for (const char* line : HelpLines)
        lines.append(QString::fromLatin1(line));
    return lines;
}

} // namespace versewell
