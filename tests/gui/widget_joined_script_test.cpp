// SPDX-License-Identifier: GPL-3.0-or-later
// Letters that join (Arabic and the other joining scripts) in the text view:
// measured as the shaper lays them out, wrapped and drawn in that width;
// every other script keeps the sum of its letters' advances.
#include "widgets/memo_layout.h"
#include "widgets/memo_painter.h"
#include "widgets/rich_memo.h"
#include "widgets/text_metrics.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace versewell {
namespace {

QStringView View(const std::u16string& s) { return QStringView(s.data(), static_cast<qsizetype>(s.size())); }

// The width of s as the view measured every script before letters joined:
// the sum of its characters' advances.
int SumOfAdvances(const TextMetrics& metrics, const std::u16string& s)
{
    int width = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (QChar::isHighSurrogate(s[i]) && i + 1 < s.size()) {
            width += metrics.Advance(static_cast<char32_t>(QChar::surrogateToUcs4(s[i], s[i + 1])));
            ++i;
        } else {
            width += metrics.Advance(s[i]);
        }
    }
    return width;
}

struct WidthCase {
    const char* name;
    std::u16string text;
};

TEST(JoinedScriptWidth, AnArabicWordIsAsWideAsTheShaperDrawsIt)
{
    const TextMetrics metrics(RichMemo::DefaultFont());
    const QFontMetrics shaper(metrics.Font());
    const WidthCase cases[] = {
        {"a word", u"\u0627\u0644\u0645\u062F\u0631\u0633\u0629"},
        {"a word with its vowel marks", u"\u0627\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646\u0650"},
        {"a Persian word with a non-joiner", u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
        {"a word, its comma and a blank", u"\u0635\u0628\u0627\u062D\u0627\u060C "},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromStdU16String(c.text);
        EXPECT_EQ(metrics.Width(View(c.text)), shaper.horizontalAdvance(text));
        // Joined letters take another width than the same letters alone.
        EXPECT_NE(metrics.Width(View(c.text)), SumOfAdvances(metrics, c.text));
    }
}

TEST(JoinedScriptWidth, LettersThatDoNotJoinKeepTheSumOfTheirAdvances)
{
    const TextMetrics metrics(RichMemo::DefaultFont());
    const WidthCase cases[] = {
        {"Latin", u"It was many and many"},
        {"Cyrillic", u"\u041C\u0433\u043D\u043E\u0432\u0435\u043D\u044C\u0435"},
        {"Hebrew with points", u"\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05EA"},
        {"Chinese", u"\u6211\u7231\u5317\u4EAC"},
        {"Arabic digits and the hamza, which do not join", u"\u0661\u0662\u0663 \u0621"},
        {"emoji with a joiner", u"\U0001F468\u200D\U0001F469"},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(metrics.Width(View(c.text)), SumOfAdvances(metrics, c.text));
    }
}

TEST(JoinedScriptWidth, ALineIsAsWideAsItsWordsWhereverItIsCut)
{
    // The view measures tokens, pieces and whole lines: the widths add up.
    const TextMetrics metrics(RichMemo::DefaultFont());
    const std::u16string line = u"\u0630\u0647\u0628 \u0627\u0644\u0637\u0627\u0644\u0628 Qt 2024 \x03\u0635\u0628\u0627\u062D\u0627\x03.";
    const std::u16string pieces[] = {u"\u0630\u0647\u0628 ", u"\u0627\u0644\u0637\u0627\u0644\u0628 ", u"Qt ", u"2024 ",
                                     u"\x03\u0635\u0628\u0627\u062D\u0627\x03", u"."};
    int sum = 0;
    for (const std::u16string& piece : pieces)
        sum += metrics.Width(View(piece));
    EXPECT_EQ(metrics.Width(View(line)), sum);
}

// An Arabic line takes the room of the widest form a mode draws it in: at
// least its joined letters (narrower than the sum of their advances) and a
// dash for each letter, as Blanks draws them. A pixel less than the least
// width that holds it on one row, and the last word goes down.
TEST(JoinedScriptWrap, AnArabicLineWrapsAtTheWidthItIsDrawnIn)
{
    const TextMetrics metrics(RichMemo::DefaultFont());
    const std::u16string line = u"\u0630\u0647\u0628 \u0627\u0644\u0637\u0627\u0644\u0628 \u0625\u0644\u0649 "
                                u"\u0627\u0644\u0645\u062F\u0631\u0633\u0629";
    std::u16string dashed = line;
    for (char16_t& c : dashed)
        if (c != u' ') c = u'-';
    ASSERT_LT(metrics.Width(View(line)), SumOfAdvances(metrics, line));
    int width = SumOfAdvances(metrics, line) + metrics.Width(View(dashed));
    ASSERT_EQ(WrapText(View(line), metrics, width).size(), 1u);
    while (WrapText(View(line), metrics, width - 1).size() == 1u)
        --width;
    EXPECT_GE(width, metrics.Width(View(line)));
    EXPECT_GE(width, metrics.Width(View(dashed)));
    EXPECT_LE(width, std::max(SumOfAdvances(metrics, line), metrics.Width(View(dashed))) + metrics.Advance(u' '));
    const std::vector<QStringView> two = WrapText(View(line), metrics, width - 1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], QStringView(u"\u0627\u0644\u0645\u062F\u0631\u0633\u0629"));
}

TEST(JoinedScriptWrap, AWordWiderThanTheViewIsCutWhereItsLettersStillFit)
{
    const TextMetrics metrics(RichMemo::DefaultFont());
    const std::u16string word = u"\u0627\u0644\u0645\u0633\u062A\u0634\u0641\u064A\u0627\u062A\u0647\u0645\u0627";
    const int wrapWidth = metrics.Width(View(word)) / 2;
    const std::vector<QStringView> lines = WrapText(View(word), metrics, wrapWidth);
    ASSERT_GE(lines.size(), 2u);
    QString joined;
    for (const QStringView piece : lines) {
        joined += piece;
        EXPECT_LE(metrics.Width(piece), wrapWidth) << piece.toString().toStdString();
    }
    EXPECT_EQ(joined, QString::fromStdU16String(word));
    // One more letter would not have fitted on the first line.
    const qsizetype first = lines[0].size();
    EXPECT_GT(metrics.Width(View(word).left(first + 1)), wrapWidth);
}

// The columns of `image` in which some pixel differs from white.
std::vector<bool> InkedColumns(const QImage& image)
{
    std::vector<bool> inked(static_cast<std::size_t>(image.width()), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height() && !inked[static_cast<std::size_t>(x)]; ++y)
            inked[static_cast<std::size_t>(x)] = image.pixelColor(x, y) != QColor(Qt::white);
    return inked;
}

TEST(JoinedScriptPainter, EachArabicWordIsDrawnInsideItsMeasuredPlace)
{
    // A line of Arabic words drawn whole: each word has ink near both ends
    // of the place its measured width gives it, so it fills that place and
    // no gap is left between it and the blank next to it.
    const TextMetrics metrics(RichMemo::DefaultFont());
    const MemoPainter painter(metrics, Qt::black);
    const std::u16string words[] = {u"\u0630\u0647\u0628 ", u"\u0627\u0644\u0637\u0627\u0644\u0628 ",
                                    u"\u0625\u0644\u0649 ", u"\u0627\u0644\u0645\u062F\u0631\u0633\u0629"};
    std::u16string line;
    for (const std::u16string& word : words)
        line += word;
    const int lineWidth = metrics.Width(View(line));
    QImage whole(lineWidth + 20, metrics.LineHeight(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter p(&whole);
        painter.DrawLine(p, 10, 0, View(line), false);
    }
    const std::vector<bool> ink = InkedColumns(whole);
    int right = 10 + lineWidth;  // a right-to-left line: the first word rightmost
    const int blank = metrics.Advance(u' ');
    for (const std::u16string& word : words) {
        const std::u16string letters = word.substr(0, word.find(u' '));
        const int wordWidth = metrics.Width(View(letters));
        const int left = right - wordWidth;
        SCOPED_TRACE(QString::fromStdU16String(letters).toStdString());
        // Ink near both ends of the word's place: it fills its width.
        bool inkRight = false, inkLeft = false;
        for (int x = right - 3; x < right; ++x) inkRight = inkRight || ink[static_cast<std::size_t>(x)];
        for (int x = left; x < left + 3; ++x) inkLeft = inkLeft || ink[static_cast<std::size_t>(x)];
        EXPECT_TRUE(inkRight);
        EXPECT_TRUE(inkLeft);
        right = left - (word.size() > letters.size() ? blank : 0);
    }
    EXPECT_EQ(right, 10);
}

} // namespace
} // namespace versewell
