// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the view as a PDF practice sheet through the title strip's save image.
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "app/page_export.h"
#include "app/sheet_export.h"
#include "app/title_strip.h"
#include "pdf_text.h"
#include "widgets/check_label.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QFile>
#include <QFileDialog>
#include <QSet>
#include <QTest>

namespace versewell {

namespace {

// Starts the program in "Cover text" and saves through the title strip's save image.
// StartInCoverText must run before Save, since it sets the path_ that the save dialog answers and
// that Save reads back.
class SheetFixture : public AppFixture {
protected:
    // Starts over one text in "Cover text" at `amount`; the save dialog
    // answers `name` in a folder of the test's own.
    void StartInCoverText(const std::u16string& text, int amount, const QString& name)
    {
        WriteCollection({{u"Annabel Lee", text}});
        Start();
        // Clicking the mode label at (3, 3) selects the mode the way a learner's click would.
        QTest::mouseClick(mainWindow_->Modes()->ModeLabel(DisplayMode::CoverText), Qt::LeftButton, {}, QPoint(3, 3));
        mainWindow_->Modes()->AmountBar()->SetPosition(amount);
        path_ = out_.filePath(name);
        // The lambda captures this and reads path_ when the dialog is asked, so no real file
        // dialog opens and the save goes into out_.
        mainWindow_->PageSaving().AskFileName = [this](QWidget*) { return path_; };
    }

    // Returns an empty array when no file was written, so a failed save fails the startsWith
    // checks rather than a read.
    QByteArray Save()
    {
        QTest::mouseClick(mainWindow_->Title()->SaveImage(), Qt::LeftButton, {}, QPoint(8, 8));
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir out_;
    QString path_;
};

// Duplicate words and their order drop out, leaving only which words a page shows.
QSet<QString> WordSet(const QString& text)
{
    const QStringList words = WordsOf(text);
    return QSet<QString>(words.begin(), words.end());
}

} // namespace

TEST_F(SheetFixture, PdfNameGetsTheSheetOfTheShownView)
{
    const QStringList words = {"It", "was", "long", "ago", "In", "kingdom", "by", "the", "sea"};
    StartInCoverText(u"It was long ago\r\nIn kingdom by the sea", 5, "sheet.PDF");
    QSet<QString> covered;
    // Each covered word sits between two QChar(3) marks, so splitting on the mark puts the covered
    // words at the odd indexes: "a \x03b\x03 c" gives {"a ", "b", " c"}, with "b" at index 1.
    const QStringList parts = mainWindow_->View()->Text().split(QChar(3));
    for (qsizetype i = 1; i < parts.size(); i += 2)
        covered.insert(parts[i]);
    // At amount 5 some words, but not all of them, must be covered, so the check below tests both
    // outcomes.
    ASSERT_FALSE(covered.isEmpty());
    ASSERT_LT(covered.size(), words.size());

    const QByteArray pdf = Save();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QSet<QString> shown = WordSet(pages[0]);
    for (const QString& word : words)
        EXPECT_EQ(shown.contains(word), !covered.contains(word)) << word.toStdString();
    EXPECT_TRUE(pages[0].contains("Annabel Lee"));
    EXPECT_TRUE(pages[1].contains("Answer key"));
    const QSet<QString> key = WordSet(pages[1]);
    for (const QString& word : words)
        EXPECT_TRUE(key.contains(word)) << word.toStdString();
}

// The sheet's date is the program's, which VERSEWELL_TODAY sets.
TEST_F(SheetFixture, TheSheetIsDatedByTheProgramsClock)
{
    qputenv("VERSEWELL_TODAY", "2031-03-04");
    StartInCoverText(u"It was long ago", 2, "sheet.pdf");
    const QByteArray pdf = Save();
    // Unset right after the save, so the date does not carry over into later tests.
    qunsetenv("VERSEWELL_TODAY");
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_FALSE(pages.isEmpty());
    // Only the year is checked, because how the rest of the date is written depends on the locale.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("2031"))) << pages[0].toStdString();
}

TEST_F(SheetFixture, TheMarginNumbersTheTextsOwnLinesOnce)
{
    // Line 2 is long enough to wrap onto several lines of the view.
    std::u16string longLine;
    // Forty copies of "wrapping " make a 360-character line.
    for (int i = 0; i < 40; ++i)
        longLine += u"wrapping ";
    StartInCoverText(u"one\r\n" + longLine + u"\r\nthree", 1, "sheet.pdf");
    // A fixed date and US English locale make the date text and the Letter page size predictable.
    const PracticeSheet sheet = SheetOfView(*mainWindow_, QDate(2026, 12, 15), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(sheet.Title, "Annabel Lee");
    EXPECT_EQ(sheet.Date, "Tuesday, December 15, 2026");
    EXPECT_EQ(sheet.PageSize.id(), QPageSize::Letter);
    const std::vector<std::string>& lines = mainWindow_->State().TextLines;
    // More than four view lines: the empty first line, "one", at least two lines from the wrapped
    // line, and "three".
    ASSERT_GT(lines.size(), 4u);  // the view's empty first line, then the text, wrapped
    ASSERT_EQ(sheet.Answers.size(), static_cast<qsizetype>(lines.size()));
    ASSERT_EQ(sheet.Shown.size(), sheet.Answers.size());
    std::vector<int> numbers;
    for (const SheetLine& line : sheet.Answers)
        numbers.push_back(line.Number);
    // Only the first view line of each text line is numbered: index 1 is "one", index 2 starts the
    // wrapped line, and the last line is "three". Index 0 and the wrapped rest stay 0.
    std::vector<int> expected(lines.size(), 0);  // no number beside a wrapped line's rest
    expected[1] = 1;
    expected[2] = 2;
    expected.back() = 3;
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(sheet.Answers[1].Text, "one");
    EXPECT_EQ(sheet.Answers.back().Text, "three");
    EXPECT_EQ(sheet.Shown.back().Number, 3);
}

TEST_F(SheetFixture, HtmNameStillGetsThePage)
{
    // With a .htm name the save still produces the HTML page, so the name's extension picks the
    // format.
    StartInCoverText(u"It was long ago", 5, "view.htm");
    EXPECT_TRUE(Save().startsWith("<!DOCTYPE HTML"));
}

TEST_F(SheetFixture, ChoosingTheSheetFilterMakesPdfTheDefaultExtension)
{
    QFileDialog dialog;
    PageExport::SetUpSaveDialog(dialog);
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"Html files (*.htm)", "PDF practice sheet (*.pdf)"}));
    EXPECT_EQ(dialog.defaultSuffix(), "htm");
    // Emitting filterSelected does what picking that filter in the dialog would do, and the
    // default suffix follows each choice in both directions.
    emit dialog.filterSelected("PDF practice sheet (*.pdf)");
    EXPECT_EQ(dialog.defaultSuffix(), "pdf");
    emit dialog.filterSelected("Html files (*.htm)");
    EXPECT_EQ(dialog.defaultSuffix(), "htm");
}

} // namespace versewell
