// SPDX-License-Identifier: GPL-3.0-or-later
// The current text's lines, wrapped by the layout rules without a widget,
// against the view's own layout of the same text as the oracle.
#include "collection/wrap.h"
#include "engine/letters.h"
#include "engine/utf.h"
#include "widgets/rich_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versewell {
namespace {

// What the view shows when it is given CR LF + text, line by line in UTF-8.
std::vector<std::string> ViewLines(RichMemo& view, const std::u16string& text)
{
    view.SetText(QString::fromStdU16String(u"\r\n" + text));
    std::vector<std::string> lines;
    for (int i = 0; i < view.LineCount(); ++i) {
        const QString line = view.LineText(i);
        lines.push_back(WideToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(line.utf16()),
                                                        static_cast<size_t>(line.size()))));
    }
    return lines;
}

TEST(WrapForView, GivesTheLinesTheViewLaysOut)
{
    RichMemo view;
    const int charWidth = view.TextWidth(u"M");
    ASSERT_GT(charWidth, 0);
    const std::u16string texts[] = {
        u"",
        u"It was many and many a year ago, in a kingdom by the sea",
        u"abcde     fgh",
        u"abcdefghijklmnopqrstuvwxyz and more",
        u"a\r\n\r\nb\r\n",
        u"\r\n",
        u"a\nb\rc\r\n\nd",
        u"\tTabs\tat\tboth ends\t",
        u"\x03" u"covered words take\x03 no width",
        u"Brücke \U0001F600\U0001F600\U0001F600 slovo \u0441\u043B\u043E\u0432\u043E na\u00EFve",
        u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
        // Right-to-left words take the room of their widest masked form.
        u"I said \u05D0\u05D1 \u05D2\u05D3\u05D4\u05D5 \u05D6\u05D7\u05D8\u05D9\u05DB\u05DC to him",
        u"\u0630\u0647\u0628 \u0627\u0644\u0637\u0627\u0644\u0628 \u0625\u0644\u0649 Hello 123 "
        u"\u0627\u0644\u0645\u062F\u0631\u0633\u0629\u0627\u0644\u0645\u062F\u0631\u0633\u0629",
    };
    // The rows break where the view breaks them; the zero-width marks that
    // lead a row into its line's direction are the wrap's own addition.
    const auto withoutDirectionMarks = [](std::vector<std::string> rows) {
        for (std::string& row : rows) {
            std::u16string units = Utf8ToWide(row);
            std::erase_if(units, [](char16_t c) { return c == LeftToRightMark || c == RightToLeftMark; });
            row = WideToUtf8(units);
        }
        return rows;
    };
    for (const int chars : {1, 2, 5, 10, 40}) {
        view.resize(view.LeftMargin() + chars * charWidth + view.RightMargin(), 100);
        for (const std::u16string& text : texts) {
            EXPECT_EQ(withoutDirectionMarks(WrapForView(text, view.Metrics(), view.WrapWidth())), ViewLines(view, text))
                << WideToUtf8(text) << " at " << chars << " characters";
        }
    }
}

TEST(WrapForView, StartsWithAnEmptyLineAndKeepsTheBlankOnTheUpperLine)
{
    RichMemo view;
    const int charWidth = view.TextWidth(u"M");
    view.resize(view.LeftMargin() + 2 * charWidth + view.RightMargin(), 100);
    EXPECT_EQ(WrapForView(u"ab cd", view.Metrics(), view.WrapWidth()),
              (std::vector<std::string>{"", "ab ", "cd"}));
    EXPECT_EQ(WrapForView(u"", view.Metrics(), view.WrapWidth()), std::vector<std::string>{""});
    EXPECT_EQ(WrapForView(u"caf\u00E9\r\n", view.Metrics(), 0), (std::vector<std::string>{"", "caf\xC3\xA9"}));
}

TEST(WrapForView, NumbersEachLineByTheTextLineItShows)
{
    RichMemo view;
    const int charWidth = view.TextWidth(u"M");
    view.resize(view.LeftMargin() + 2 * charWidth + view.RightMargin(), 100);
    const struct {
        std::u16string Text;
        std::vector<int> TextLines;
    } cases[] = {
        {u"ab cd\r\nef", {0, 1, 1, 2}},
        {u"ab\r\n\r\n\r\ncd ef gh\r\n", {0, 1, 2, 3, 4, 4, 4}},
        {u"a\nb\rc", {0, 1, 2, 3}},
        {u"", {0}},
    };
    for (const auto& c : cases) {
        const WrappedText wrapped = WrapTextForView(c.Text, view.Metrics(), view.WrapWidth());
        EXPECT_EQ(wrapped.TextLines, c.TextLines) << WideToUtf8(c.Text);
        EXPECT_EQ(wrapped.Lines.size(), wrapped.TextLines.size());
        EXPECT_EQ(wrapped.TextLineCount(), c.TextLines.back());
    }
}

// Every row of a wrapped line runs in the line's direction, whatever its own
// first strong letter: the rows of a left-to-right line with Hebrew words and
// of a Hebrew line with Latin words, at several widths. Nothing else of the
// line changes, and a line without right-to-left letters is left as it is.
TEST(WrapForView, EveryRowOfALineRunsInTheLinesDirection)
{
    RichMemo view;
    const int charWidth = view.TextWidth(u"M");
    const std::u16string lines[] = {
        u"The teacher said \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05D5\u05E2\u05D5\u05D3 and went home",
        u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD One Two Three \u05E1\u05D5\u05E3 \u05D2\u05D3\u05D5\u05DC",
        u"It was many and many a year ago, in a kingdom by the sea",
    };
    for (const int chars : {6, 9, 14, 25}) {
        view.resize(view.LeftMargin() + chars * charWidth + view.RightMargin(), 100);
        for (const std::u16string& line : lines) {
            const WrappedText wrapped = WrapTextForView(line, view.Metrics(), view.WrapWidth());
            ASSERT_GT(wrapped.Lines.size(), 2u) << "the line wraps at " << chars;
            std::u16string joined;
            for (std::size_t row = 1; row < wrapped.Lines.size(); ++row) {
                EXPECT_EQ(FirstStrongIsRightToLeft(std::string_view(wrapped.Lines[row])), FirstStrongIsRightToLeft(line))
                    << wrapped.Lines[row] << " at " << chars;
                for (const char16_t c : Utf8ToWide(wrapped.Lines[row]))
                    if (c != LeftToRightMark && c != RightToLeftMark)
                        joined += c;
            }
            EXPECT_EQ(joined, line) << " at " << chars;
            if (IsAscii(WideToUtf8(line)))
                for (const std::string& row : wrapped.Lines)
                    EXPECT_TRUE(IsAscii(row)) << row;
        }
    }
}

} // namespace
} // namespace versewell
