// SPDX-License-Identifier: GPL-3.0-or-later
// Lines with right-to-left words in the masked modes, in the main window:
// each word is drawn where "Show all" puts it and a click on it reveals that
// word, no gap between words is wider than a blank, and no row of any mode
// runs past the view's edges.
#define QTEST_QPA_MOUSE_HANDLING
#include "app_fixture.h"

#include "practice_panels/drill_session.h"

#include "app/mode_bar.h"
#include "engine/compose.h"
#include "engine/utf.h"
#include "interaction/reveal_box.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QImage>
#include <QTest>

namespace versewell {

namespace {

constexpr int Line = 1;  // the view's first line is empty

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

// A token as it is drawn: without cover marks, direction marks and blanks.
QString Drawn(std::string_view token)
{
    QString word;
    for (const QChar c : QString::fromStdU16String(Utf8ToWide(token)))
        if (c != u'\x03' && c != u' ' && c != QChar(0x200E) && c != QChar(0x200F))
            word += c;
    return word;
}

// The columns of `image` in which some pixel is not white.
std::vector<bool> InkedColumns(const QImage& image)
{
    std::vector<bool> inked(static_cast<std::size_t>(image.width()), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height() && !inked[static_cast<std::size_t>(x)]; ++y)
            inked[static_cast<std::size_t>(x)] = image.pixelColor(x, y) != QColor(Qt::white);
    return inked;
}

// Stretches of ink, [left, right), split where more than `gap` columns are bare.
std::vector<std::pair<int, int>> InkGroups(const std::vector<bool>& ink, int gap)
{
    std::vector<std::pair<int, int>> groups;
    int bare = gap + 1;
    for (int x = 0; x < static_cast<int>(ink.size()); ++x) {
        if (!ink[static_cast<std::size_t>(x)]) {
            ++bare;
            continue;
        }
        if (bare > gap || groups.empty())
            groups.push_back({x, x + 1});
        else
            groups.back().second = x + 1;
        bare = 0;
    }
    return groups;
}

class MaskedRightToLeftTest : public AppFixture {
protected:
    void SetUp() override
    {
        WriteCollection({{u"Mixed", u"Mixed"}});
        Start({800, 600});
        View()->SetBackgroundPicture(QPixmap());
        View()->SetBackgroundColor(Qt::white);
        View()->SetTextColor(Qt::black);
        mainWindow_->State().RevealOnClick = true;
    }
    RichMemo* View() const { return mainWindow_->View(); }
    QImage RowImage(int row) const
    {
        const int h = View()->LineHeight();
        return View()->grab(QRect(0, (row - View()->FirstVisibleLine()) * h, View()->width(), h)).toImage();
    }
    int RowY(int row) const
    {
        return (row - View()->FirstVisibleLine()) * View()->LineHeight() + View()->LineHeight() / 2;
    }
    void ChooseMode(int mode, int amount)
    {
        mainWindow_->SelectModeByIndex(mode);
        mainWindow_->Modes()->AmountBar()->SetPosition(amount);
    }
    // Every mode with every word hidden (Beginnings keeps its first word).
    static int AllHidden(int mode) { return mode == static_cast<int>(DisplayMode::Beginnings) ? 1 : 10; }
};

struct MixedLine {
    const char* Name;
    std::u16string Text;
    std::vector<std::u16string> LeftToRight;  // its words as "Show all" puts them
};

const MixedLine kLines[] = {
    {"Latin with Hebrew words of three lengths", u"I said \u05D0\u05D1 \u05D2\u05D3\u05D4\u05D5 "
                                                 u"\u05D6\u05D7\u05D8\u05D9\u05DB\u05DC to him",
     {u"I", u"said", u"\u05D6\u05D7\u05D8\u05D9\u05DB\u05DC", u"\u05D2\u05D3\u05D4\u05D5", u"\u05D0\u05D1", u"to",
      u"him"}},
    {"Latin around a Hebrew run",
     u"they sang \u05E9\u05DC\u05D5\u05DD \u05E2\u05DC\u05D9\u05DB\u05DD \u05DE\u05DC\u05D0\u05DB\u05D9 "
     u"\u05D4\u05E9\u05E8\u05EA together",
     {u"they", u"sang", u"\u05D4\u05E9\u05E8\u05EA", u"\u05DE\u05DC\u05D0\u05DB\u05D9",
      u"\u05E2\u05DC\u05D9\u05DB\u05DD", u"\u05E9\u05DC\u05D5\u05DD", u"together"}},
    {"Arabic with a Latin word and a number",
     u"\u0645\u0631\u062D\u0628\u0627 Hello 123 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 \u064A\u0627",
     {u"\u064A\u0627", u"\u0628\u0627\u0644\u0639\u0627\u0644\u0645", u"Hello", u"123",
      u"\u0645\u0631\u062D\u0628\u0627"}},
};

} // namespace

// In every mode and at two amounts each word is drawn where "Show all" puts
// it, as wide as the mode shows it, and a click on its ink reveals it; the
// words stand no further apart than a blank and its letters' side room, and
// the row stays inside the view.
TEST_F(MaskedRightToLeftTest, EveryWordIsDrawnAndRevealedInItsPlaceInEveryMode)
{
    const TextMetrics& metrics = View()->Metrics();
    const int blank = metrics.Advance(u' ');
    RevealBox* box = mainWindow_->Reveal();
    for (const MixedLine& line : kLines) {
        SCOPED_TRACE(line.Name);
        LoadText(line.Text);
        const std::vector<std::string> plain = Tokens(mainWindow_->State().PlainLines.at(Line));
        ASSERT_EQ(plain.size(), line.LeftToRight.size());
        for (int mode = 1; mode <= DisplayModeCount; ++mode) {
            for (const int amount : {AllHidden(mode), 6}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << ", amount " << amount);
                ChooseMode(mode, amount);
                const std::vector<std::string> shown = Tokens(ShownLineList(mainWindow_->State()).at(Line));
                ASSERT_EQ(shown.size(), plain.size());
                const std::vector<bool> ink = InkedColumns(RowImage(Line));
                // Letters of one word stand closer than three quarters of a blank.
                const std::vector<std::pair<int, int>> groups = InkGroups(ink, blank * 3 / 4);
                ASSERT_EQ(groups.size(), plain.size());
                EXPECT_GE(groups.front().first, View()->LeftMargin());
                EXPECT_LE(groups.back().second, View()->LeftMargin() + View()->WrapWidth());
                for (std::size_t k = 0; k < groups.size(); ++k) {
                    const auto [left, right] = groups[k];
                    const QString word = QString::fromStdU16String(line.LeftToRight[k]);
                    SCOPED_TRACE(word.toStdString());
                    const QPoint at((left + right) / 2, RowY(Line));
                    QTest::mousePress(View(), Qt::LeftButton, {}, at);
                    EXPECT_TRUE(box->isVisible());
                    EXPECT_EQ(box->Caption().trimmed(), word);
                    QTest::mouseRelease(View(), Qt::LeftButton, {}, at);
                    // The ink is as wide as the word as this mode shows it.
                    std::size_t token = 0;
                    while (token < plain.size() && Drawn(plain[token]) != word) ++token;
                    ASSERT_LT(token, plain.size());
                    const QString drawn = Drawn(shown[token]);
                    EXPECT_NEAR(right - left, metrics.Width(drawn), blank / 2 + 1) << drawn.toStdString();
                    if (k > 0) {
                        EXPECT_LE(left - groups[k - 1].second, blank + blank / 2) << "gap before the word";
                    }
                }
            }
        }
    }
}

// Long lines of Hebrew, Arabic and mixed words wrapped in a narrow view: in
// every mode every row, its trailing blanks aside, fits the view's width and
// is drawn inside it. Rows of Latin, Cyrillic and Chinese wrap as they
// always have: their masked forms are never wider than their letters.
TEST_F(MaskedRightToLeftTest, NoMaskedRowOutgrowsTheView)
{
    mainWindow_->resize(420, 600);
    QApplication::processEvents();
    const std::u16string text =
        u"\u05D5\u05D0\u05D4\u05D1\u05EA \u05DC\u05E8\u05E2\u05DA \u05DB\u05DE\u05D5\u05DA \u05D0\u05E0\u05D9 "
        u"\u05D9\u05D4\u05D5\u05D4 \u05D5\u05D0\u05DC \u05EA\u05E9\u05E0\u05D0 \u05D0\u05EA \u05D0\u05D7\u05D9\u05DA "
        u"\u05D1\u05DC\u05D1\u05D1\u05DA \u05D4\u05D5\u05DB\u05D7 \u05EA\u05D5\u05DB\u05D9\u05D7 \u05D0\u05EA "
        u"\u05E2\u05DE\u05D9\u05EA\u05DA \u05D5\u05DC\u05D0 \u05EA\u05E9\u05D0 \u05E2\u05DC\u05D9\u05D5 \u05D7\u05D8\u05D0\r\n"
        u"\u0630\u0647\u0628 \u0627\u0644\u0637\u0627\u0644\u0628 \u0625\u0644\u0649 \u0627\u0644\u0645\u062F\u0631\u0633\u0629 "
        u"\u0645\u0639 \u0635\u062F\u064A\u0642\u0647 \u0641\u064A \u0627\u0644\u0635\u0628\u0627\u062D \u0627\u0644\u0628\u0627\u0643\u0631 "
        u"\u0648\u0642\u0631\u0623 \u0643\u062A\u0627\u0628\u0627 \u062C\u062F\u064A\u062F\u0627 \u0639\u0646 "
        u"\u0627\u0644\u062A\u0627\u0631\u064A\u062E \u0648\u0627\u0644\u0634\u0639\u0631 \u0627\u0644\u0639\u0631\u0628\u064A\r\n"
        u"The teacher said \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05D5\u05E2\u05D5\u05D3 "
        u"\u05E4\u05E2\u05DD \u05D5\u05D0\u05D7\u05E8 \u05DB\u05DA and went home\r\n"
        u"It was many and many a year ago, in a kingdom by the sea\r\n"
        u"\u041C\u043E\u0440\u043E\u0437 \u0438 \u0441\u043E\u043B\u043D\u0446\u0435; \u0434\u0435\u043D\u044C "
        u"\u0447\u0443\u0434\u0435\u0441\u043D\u044B\u0439!\r\n"
        u"\u5E8A\u524D\u660E\u6708\u5149\uFF0C\u7591\u662F\u5730\u4E0A\u971C\u3002\u4E3E\u5934\u671B\u660E\u6708";
    LoadText(text);
    const TextMetrics& metrics = View()->Metrics();
    for (int mode = 1; mode <= DisplayModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        ChooseMode(mode, AllHidden(mode));
        View()->SetFirstVisibleLine(0);
        ASSERT_GT(View()->LineCount(), 10);
        for (int row = 0; row < View()->LineCount(); ++row) {
            QString shown = View()->LineText(row);
            while (shown.endsWith(u' ')) shown.chop(1);
            EXPECT_LE(metrics.Width(shown), View()->WrapWidth()) << "row " << row << ": " << shown.toStdString();
        }
        for (int row = 0; row < std::min(View()->LineCount(), View()->height() / View()->LineHeight()); ++row) {
            const std::vector<bool> ink = InkedColumns(RowImage(row));
            for (int x = 0; x < View()->LeftMargin() - 1; ++x)
                EXPECT_FALSE(ink[static_cast<std::size_t>(x)]) << "row " << row << " inked left of the margin at " << x;
        }
    }
}


// A wrapped row of a left-to-right line that starts with Hebrew words is led
// by a left-to-right mark, which takes no room and is never masked: in every
// mode the row starts at the left margin like any other.
TEST_F(MaskedRightToLeftTest, AWrappedRowLedByADirectionMarkStartsAtTheMargin)
{
    const int blank = View()->Metrics().Advance(u' ');
    // Latin words that fill the first row, so that the second row starts
    // with the Hebrew words.
    std::u16string text;
    while (View()->Metrics().Width(QString::fromStdU16String(text + u"la "))
           <= View()->WrapWidth() + blank)
        text += u"la ";
    text += u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05D5\u05E2\u05D5\u05D3 and went home";
    LoadText(text);
    ASSERT_GT(View()->LineCount(), Line + 1);
    ASSERT_EQ(View()->LineText(Line + 1).front(), QChar(0x200E));
    for (int mode = 1; mode <= DisplayModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        ChooseMode(mode, AllHidden(mode));
        View()->SetFirstVisibleLine(0);
        const QString row = View()->LineText(Line + 1);
        ASSERT_EQ(row.front(), QChar(0x200E)) << "the mark stays as it is";
        EXPECT_EQ(View()->Metrics().Width(row), View()->Metrics().Width(row.mid(1)));
        const std::vector<bool> ink = InkedColumns(RowImage(Line + 1));
        int first = 0;
        while (first < static_cast<int>(ink.size()) && !ink[static_cast<std::size_t>(first)]) ++first;
        EXPECT_GE(first, View()->LeftMargin());
        EXPECT_LT(first, View()->LeftMargin() + blank / 2) << row.toStdString();
    }
}

// During a first-letter drill an Arabic line keeps its right end at the
// margin as its words come back in their own, narrower widths, as it ends in
// "Show all".
TEST_F(MaskedRightToLeftTest, ADrilledRightToLeftLineKeepsItsRightEndAtTheMargin)
{
    LoadText(kLines[2].Text);
    const auto rightEnd = [&] {
        const std::vector<bool> ink = InkedColumns(RowImage(Line));
        int last = static_cast<int>(ink.size()) - 1;
        while (last >= 0 && !ink[static_cast<std::size_t>(last)]) --last;
        return last;
    };
    ChooseMode(static_cast<int>(DisplayMode::ShowAll), 10);
    const int shownEnd = rightEnd();
    ChooseMode(static_cast<int>(DisplayMode::Blanks), 10);
    QTest::keyClick(View(), Qt::Key_T);
    ASSERT_TRUE(mainWindow_->Drill().Running());
    const int blank = View()->Metrics().Advance(u' ');
    for (const QString& letter : {u"\u0645"_qs, u"H"_qs, u"1"_qs, u"\u0628"_qs, u"\u064A"_qs}) {
        TypeInView(letter);
        EXPECT_NEAR(rightEnd(), shownEnd, blank / 2) << "after " << letter.toStdString();
    }
    EXPECT_FALSE(mainWindow_->Drill().Running());
}

} // namespace versewell
