// SPDX-License-Identifier: GPL-3.0-or-later
// An Arabic line with a Latin word and a number in the main window: its
// words are drawn joined at their natural width, and a click on each word
// reveals that word in every mode.
#define QTEST_QPA_MOUSE_HANDLING
#include "app_fixture.h"

#include "app/mode_bar.h"
#include "engine/compose.h"
#include "engine/utf.h"
#include "interaction/reveal_box.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <charconv>

namespace versewell {

namespace {

// "He went, the student, to the school with Versewell in 2024 in the
// morning": right to left, "Versewell" and "2024" each a token of their own.
const std::u16string ArabicLine = u"\u0630\u0647\u0628 \u0627\u0644\u0637\u0627\u0644\u0628 \u0625\u0644\u0649 "
                                  u"\u0627\u0644\u0645\u062F\u0631\u0633\u0629 \u0645\u0639 Versewell \u0641\u064A "
                                  u"2024 \u0635\u0628\u0627\u062D\u0627";
constexpr int Line = 1;  // the view's first line is empty

QString WithoutMarksAndBlanks(std::string_view token)
{
    QString word;
    for (const QChar c : QString::fromStdU16String(Utf8ToWide(token)))
        if (c != u'\x03' && c != u' ')
            word += c;
    return word;
}

std::vector<std::string> Tokens(const std::string& entry)
{
    std::vector<std::string> tokens;
    for (std::size_t start = 0; start < entry.size();) {
        const std::size_t end = entry.find('\0', start);
        tokens.push_back(entry.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

class JoinedScriptTest : public AppFixture {
protected:
    void SetUp() override
    {
        WriteCollection({{u"Arabic", ArabicLine}});
        Start({800, 600});
        View()->SetBackgroundPicture(QPixmap());
        View()->SetBackgroundColor(Qt::white);
        View()->SetTextColor(Qt::black);
    }
    RichMemo* View() const { return mainWindow_->View(); }

    // The widths the composition laid the line's tokens out with.
    std::vector<int> LaidOutWidths() const
    {
        std::vector<int> widths;
        const std::string& entry = mainWindow_->State().LineWordWidths.at(Line);
        for (std::size_t start = 0; start < entry.size();) {
            const std::size_t end = entry.find(',', start);
            int width = 0;
            std::from_chars(entry.data() + start, entry.data() + end, width);
            widths.push_back(width);
            start = end + 1;
        }
        return widths;
    }
    // A ruler apart from the view's own measuring: the shaper's advance of
    // each stretch of Arabic letters of a token as it is shown, in the font
    // the view draws with, and each other character's own advance (as the
    // view has always set Latin letters and digits, one by one).
    std::vector<int> ShapedWidths() const
    {
        const QFontMetrics shaper(View()->Metrics().Font());
        const auto arabic = [](QChar c) { return c.script() == QChar::Script_Arabic && c.isLetterOrNumber(); };
        std::vector<int> widths;
        for (const std::string& token : Tokens(ShownLineList(mainWindow_->State()).at(Line))) {
            QString shown = QString::fromStdU16String(Utf8ToWide(token));
            shown.remove(u'\x03');
            int width = 0;
            for (qsizetype i = 0; i < shown.size();) {
                qsizetype end = i + 1;
                if (arabic(shown[i]))
                    while (end < shown.size() && (arabic(shown[end]) || shown[end].category() == QChar::Mark_NonSpacing))
                        ++end;
                width += shaper.horizontalAdvance(shown.mid(i, end - i));
                i = end;
            }
            widths.push_back(width);
        }
        return widths;
    }
    QImage LineImage() const
    {
        const int h = View()->LineHeight();
        return View()->grab(QRect(0, (Line - View()->FirstVisibleLine()) * h, View()->width(), h)).toImage();
    }
    int RightMargin() const { return View()->LeftMargin() + View()->WrapWidth(); }
};

// The columns of `image` in which some pixel is not white.
std::vector<bool> InkedColumns(const QImage& image)
{
    std::vector<bool> inked(static_cast<std::size_t>(image.width()), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height() && !inked[static_cast<std::size_t>(x)]; ++y)
            inked[static_cast<std::size_t>(x)] = image.pixelColor(x, y) != QColor(Qt::white);
    return inked;
}

} // namespace

TEST_F(JoinedScriptTest, TheWordsOfAnArabicLineAreDrawnWithoutGapsWiderThanABlank)
{
    mainWindow_->SelectModeByIndex(static_cast<int>(DisplayMode::ShowAll));
    // Each token is laid out as wide as the shaper draws it.
    EXPECT_EQ(LaidOutWidths(), ShapedWidths());

    const std::vector<bool> ink = InkedColumns(LineImage());
    int first = 0, last = static_cast<int>(ink.size()) - 1;
    while (first < last && !ink[static_cast<std::size_t>(first)]) ++first;
    while (last > first && !ink[static_cast<std::size_t>(last)]) --last;
    int total = 0;
    for (const int width : LaidOutWidths()) total += width;
    // The line ends at the right margin and is as long as its tokens.
    EXPECT_NEAR(last + 1, RightMargin(), 2);
    EXPECT_NEAR(first, RightMargin() - total, 2);
    // Between the words no more room than a blank (and a letter's side bearings).
    const int blank = View()->Metrics().Advance(u' ');
    int gap = 0, widest = 0;
    for (int x = first; x <= last; ++x) {
        gap = ink[static_cast<std::size_t>(x)] ? 0 : gap + 1;
        widest = std::max(widest, gap);
    }
    EXPECT_LE(widest, blank + 3);
}

TEST_F(JoinedScriptTest, AClickOnEachWordRevealsThatWordInEveryMode)
{
    mainWindow_->State().RevealOnClick = true;
    RevealBox* box = mainWindow_->Reveal();
    const std::vector<std::string> plain = Tokens(mainWindow_->State().PlainLines.at(Line));
    for (int mode = 1; mode <= DisplayModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        mainWindow_->SelectModeByIndex(mode);
        // Every word hidden; Beginnings leaves the first one readable.
        mainWindow_->Modes()->AmountBar()->SetPosition(mode == static_cast<int>(DisplayMode::Beginnings) ? 1 : 10);
        const std::vector<int> widths = ShapedWidths();
        ASSERT_EQ(widths.size(), plain.size());
        EXPECT_EQ(LaidOutWidths(), widths);
        const std::vector<bool> ink = InkedColumns(LineImage());
        const int y = (Line - View()->FirstVisibleLine()) * View()->LineHeight() + View()->LineHeight() / 2;
        // Right to left, and the Latin word and the number are a token each:
        // the tokens stand from the right margin leftwards in their order.
        int right = RightMargin();
        for (std::size_t k = 0; k < plain.size(); ++k) {
            const QString word = WithoutMarksAndBlanks(plain[k]);
            SCOPED_TRACE(word.toStdString());
            const int left = right - widths[k];
            bool inked = false;
            for (int x = right - 4; x < right; ++x) inked = inked || ink[static_cast<std::size_t>(x)];
            EXPECT_TRUE(inked) << "the shown word does not start at the right of its place";
            for (const int x : {right - 2, left + 2}) {
                QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(x, y));
                EXPECT_TRUE(box->isVisible()) << "x " << x;
                EXPECT_EQ(box->Caption().trimmed(), word) << "x " << x;
                QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(x, y));
            }
            right = left;
        }
    }
}

} // namespace versewell
