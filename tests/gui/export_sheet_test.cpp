// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF practice sheet, built without a window and read back with poppler.
#include "export/practice_sheet.h"
#include "export/sheet_file.h"
#include "export/sheet_pages.h"
#include "pdf_text.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace versewell {

namespace {

const QChar Cover(3);

QString Covered(const QString& word) { return Cover + word + Cover; }

PracticeSheet SheetOf(const QStringList& shown, const QStringList& answers)
{
    PracticeSheet sheet;
    sheet.Title = QStringLiteral("Annabel Lee");
    sheet.Date = QStringLiteral("15 December 2026");
    for (qsizetype i = 0; i < shown.size(); ++i) {
        sheet.Shown.append({static_cast<int>(i) + 1, shown[i]});
        sheet.Answers.append({static_cast<int>(i) + 1, answers[i]});
    }
    return sheet;
}

QSet<QString> WordSet(const QString& text)
{
    const QStringList words = WordsOf(text);
    return QSet<QString>(words.begin(), words.end());
}

} // namespace

TEST(SheetPages, PagesBreakBetweenLines)
{
    struct Case {
        QList<int> rows;
        int perPage;
        int reserved;
        QList<int> starts;
    };
    const Case cases[] = {
        {{}, 4, 0, {0}},
        {{1, 1, 1, 1}, 4, 0, {0}},
        {{1, 1, 1, 1, 1}, 4, 0, {0, 4}},
        {{2, 2, 1, 3}, 4, 0, {0, 2}},
        {{1, 2, 2}, 4, 0, {0, 2}},      // the second two-row line would straddle
        {{1, 1, 1}, 4, 2, {0, 2}},      // a heading takes two rows of the first page
        {{1, 9, 1}, 4, 0, {0, 1}},      // longer than a page: a page of its own, running on
        {{9, 3}, 4, 0, {0}},            // ...and the rest of its last page is used
        {{9, 4}, 4, 0, {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetPageStarts(c.rows, c.perPage, c.reserved), c.starts) << "rows " << c.rows.size();
}

TEST(SheetPages, PaperFollowsTheLocale)
{
    EXPECT_EQ(SheetPageSizeFor(QLocale(QLocale::English, QLocale::UnitedStates)).id(), QPageSize::Letter);
    EXPECT_EQ(SheetPageSizeFor(QLocale(QLocale::English, QLocale::UnitedKingdom)).id(), QPageSize::A4);
    EXPECT_EQ(SheetPageSizeFor(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);
}

TEST(PracticeSheet, MaskedPageHidesCoveredWordsAndTheKeyHasEveryWord)
{
    const QStringList answers = {QString(), QStringLiteral("It was many and many a year ago,"),
                                 QStringLiteral("In a kingdom by the sea, room 101")};
    const QStringList shown = {QString(),
                               QStringLiteral("It ") + Covered(QStringLiteral("was")) + QStringLiteral(" many and ") +
                                   Covered(QStringLiteral("many")) + QStringLiteral(" a year ago,"),
                               QStringLiteral("In a ") + Covered(QStringLiteral("kingdom")) +
                                   QStringLiteral(" by the ") + Covered(QStringLiteral("sea")) +
                                   QStringLiteral(", room ") + Covered(QStringLiteral("101"))};
    const QByteArray pdf = PracticeSheetPdf(SheetOf(shown, answers));
    ASSERT_TRUE(pdf.startsWith("%PDF"));

    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QSet<QString> masked = WordSet(pages[0]);
    for (const char* word : {"Annabel", "Lee", "15", "December", "2026", "1", "2", "3", "It", "many", "and", "a",
                             "year", "ago,", "In", "by", "the", "room"})
        EXPECT_TRUE(masked.contains(QString::fromLatin1(word))) << word;
    for (const char* word : {"was", "kingdom", "sea", "sea,", "101", "Answer"})
        EXPECT_FALSE(masked.contains(QString::fromLatin1(word))) << word;

    EXPECT_TRUE(pages[1].trimmed().startsWith(QStringLiteral("Annabel Lee")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Answer key")));
    const QSet<QString> key = WordSet(pages[1]);
    for (const QString& line : answers) {
        for (const QString& word : WordsOf(line))
            EXPECT_TRUE(key.contains(word)) << word.toStdString();
    }
}

TEST(PracticeSheet, FontsAreEmbeddedAndThePaperIsTheSheets)
{
    PracticeSheet sheet = SheetOf({QStringLiteral("Ça va, 12 ") + Covered(QStringLiteral("déjà"))},
                                  {QStringLiteral("Ça va, 12 déjà")});
    sheet.Font.setBold(true);
    sheet.PageSize = QPageSize(QPageSize::Letter);
    const QByteArray pdf = PracticeSheetPdf(sheet);

    const QStringList fonts = PdfToolOutput(QStringLiteral("pdffonts"), pdf).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);  // two heading lines, then one line per font
    for (const QString& font : fonts.mid(2))
        EXPECT_TRUE(WordsOf(font).contains(QStringLiteral("yes"))) << font.toStdString();
    EXPECT_TRUE(PdfToolOutput(QStringLiteral("pdfinfo"), pdf).contains(QStringLiteral("612 x 792 pts (letter)")));
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(WordSet(pages[0]).contains(QStringLiteral("Ça")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("déjà")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("déjà")));
}

// 2,000 lines, every seventh long enough to wrap over several rows: each
// line lands whole on one page of the view's section and once more whole on
// one page of the key, which begins on a page of its own.
TEST(PracticeSheet, LongTextBreaksPagesBetweenLinesOnly)
{
    QStringList lines;
    for (int i = 0; i < 2000; ++i) {
        const int words = i % 7 == 0 ? 45 : 3;
        QStringList line;
        for (int k = 0; k < words; ++k)
            line << QStringLiteral("w%1x%2").arg(i).arg(k);
        lines << line.join(u' ');
    }
    const QStringList pages = PdfPageTexts(PracticeSheetPdf(SheetOf(lines, lines)));
    ASSERT_GT(pages.size(), 4);

    QList<QSet<QString>> words;
    qsizetype keyStart = -1;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        words.append(WordSet(pages[p]));
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Annabel Lee"))) << "page " << p;
        if (keyStart < 0 && pages[p].contains(QStringLiteral("Answer key")))
            keyStart = p;
    }
    ASSERT_GT(keyStart, 0);
    EXPECT_TRUE(words[keyStart - 1].contains(QStringLiteral("w1999x0")));
    EXPECT_TRUE(words[keyStart].contains(QStringLiteral("w0x0")));

    for (int i = 0; i < 2000; ++i) {
        const QStringList lineWords = WordsOf(lines[i]);
        for (const auto& [from, to] : {std::pair{qsizetype(0), keyStart}, std::pair{keyStart, pages.size()}}) {
            int pagesWithLine = 0;
            for (qsizetype p = from; p < to; ++p) {
                int found = 0;
                for (const QString& w : lineWords)
                    found += words[p].contains(w) ? 1 : 0;
                if (found == 0)
                    continue;
                ++pagesWithLine;
                EXPECT_EQ(found, lineWords.size()) << "line " << i << " split at page " << p;
            }
            EXPECT_EQ(pagesWithLine, 1) << "line " << i << " in pages " << from << ".." << to;
        }
    }
}

TEST(PracticeSheet, UnwritableFileIsReportedAndNothingIsLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/sheet.pdf"));
    const auto error = WritePracticeSheet(path, SheetOf({QStringLiteral("a")}, {QStringLiteral("a")}));
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_FALSE(QFile::exists(path));

    const QString good = dir.filePath(QStringLiteral("sheet.pdf"));
    EXPECT_FALSE(WritePracticeSheet(good, SheetOf({QStringLiteral("a")}, {QStringLiteral("a")})).has_value());
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

} // namespace versewell

namespace versewell {

TEST(PracticeSheet, ARightToLeftLineIsAlignedRightInTheOrderOfItsWords)
{
    // A Hebrew text with Latin words: its lines end at the right edge of the
    // text, as in the view, the Latin words read left to right among them;
    // the Latin line starts at the left edge.
    const QString hebrew = QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD New York City \u05E2\u05D5\u05DC\u05DD");
    const QString shortHebrew = QString::fromUtf16(u"\u05D8\u05D5\u05D1");
    const QString latin = QStringLiteral("It was many");
    const QByteArray pdf = PracticeSheetPdf(SheetOf({hebrew, shortHebrew, latin}, {hebrew, shortHebrew, latin}));
    const std::vector<PdfWord> words = PdfWords(pdf);
    // pdftotext may give a Hebrew word letter by letter: a Hebrew word is
    // found by a letter no other word of the sheet has.
    const auto find = [&words](const QString& text, int page) -> const PdfWord* {
        for (const PdfWord& word : words)
            if (word.Page == page && (word.Text == text || (text.size() == 1 && word.Text.contains(text))))
                return &word;
        return nullptr;
    };
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page == 0 ? "shown" : "answer key");
        const PdfWord* shalom = find(QString::fromUtf16(u"\u05E9"), page);  // its first letter, rightmost
        const PdfWord* olam = find(QString::fromUtf16(u"\u05E2"), page);    // ... leftmost of the line's words
        const PdfWord* tov = find(QString::fromUtf16(u"\u05D8"), page);
        const PdfWord* newWord = find(QStringLiteral("New"), page);
        const PdfWord* york = find(QStringLiteral("York"), page);
        const PdfWord* city = find(QStringLiteral("City"), page);
        const PdfWord* it = find(QStringLiteral("It"), page);
        ASSERT_TRUE(shalom && olam && tov && newWord && york && city && it) << [&words] {
            std::string found;
            for (const PdfWord& word : words) found += word.Text.toStdString() + " ";
            return found;
        }();
        // Both Hebrew lines end at the same right edge (their first letters), far
        // right of the page.
        EXPECT_NEAR(shalom->XMax, tov->XMax, 1.0);
        EXPECT_GT(tov->XMin, shalom->PageWidth / 2);
        // From the right: shalom, then "New York City" left to right, then olam.
        EXPECT_LT(olam->XMax, newWord->XMin);
        EXPECT_LT(newWord->XMax, york->XMin);
        EXPECT_LT(york->XMax, city->XMin);
        EXPECT_LT(city->XMax, shalom->XMin);
        // The Latin line starts left, where the Hebrew line's numbers stand right of.
        EXPECT_LT(it->XMin, shalom->PageWidth / 4);
    }
}

} // namespace versewell
