// SPDX-License-Identifier: GPL-3.0-or-later
// The current text's lines, wrapped by the layout rules without a widget,
// against the view's own layout of the same text as the oracle.
#include "collection/wrap.h"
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
    };
    for (const int chars : {1, 2, 5, 10, 40}) {
        view.resize(view.LeftMargin() + chars * charWidth + view.RightMargin(), 100);
        for (const std::u16string& text : texts) {
            EXPECT_EQ(WrapForView(text, view.Metrics(), view.WrapWidth()), ViewLines(view, text))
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

} // namespace
} // namespace versewell
