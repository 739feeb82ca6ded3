// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the view as an HTML page through the title strip's save image.
#include "app_fixture.h"

#include "app/message_dialog.h"
#include "widgets/flat_button.h"
#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "app/page_export.h"
#include "app/save_folder.h"
#include "app/title_strip.h"
#include "widgets/check_label.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

namespace versewell {

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportFixture : public AppFixture {
protected:
    // Starts the program over one text and answers the save dialog with `path`.
    void StartWith(const std::u16string& text, const QString& path)
    {
        WriteCollection({{u"Annabel Lee", text}});
        Start();
        asked_ = 0;
        // The hook can only be set after Start(), because the main window exists only from then
        // on. Each question bumps asked_ and checks that the main window is the dialog's parent.
        // Answering with an empty QString is how CancelledDialogWritesNothing stands in for a
        // cancelled dialog.
        mainWindow_->PageSaving().AskFileName = [this, path](QWidget* parent) {
            ++asked_;
            EXPECT_EQ(parent, mainWindow_.get());
            return path;
        };
    }

    void ClickSaveImage()
    {
        // The click lands at (8, 8) in the save image's own coordinates, so it goes straight to
        // that widget and not through the window.
        QTest::mouseClick(mainWindow_->Title()->SaveImage(), Qt::LeftButton, {}, QPoint(8, 8));
    }

    // Folder that every page in these tests is written into; it is removed along with the fixture.
    QTemporaryDir out_;
    int asked_ = 0;
};

} // namespace

TEST_F(ExportFixture, CoverTextPageShowsEachCoveredWordAsOneGreyTag)
{
    const QString path = out_.filePath("view.htm");
    // The lines end in CR LF, and the last line holds "101", a word made only of digits.
    StartWith(u"It was many and many a year ago,\r\nIn a kingdom by the sea\r\nroom 101", path);
    QTest::mouseClick(mainWindow_->Modes()->ModeLabel(DisplayMode::CoverText), Qt::LeftButton, {}, QPoint(3, 3));
    mainWindow_->Modes()->AmountBar()->SetPosition(5);
    const QString shown = mainWindow_->View()->Text();
    // The view marks each covered word with a pair of QChar(3), so half their count is the number
    // of covered words; amount 5 has to cover at least one.
    const qsizetype covered = shown.count(QChar(3)) / 2;
    ASSERT_GT(covered, 0);

    ClickSaveImage();

    EXPECT_EQ(asked_, 1);
    const QByteArray page = ReadFile(path);
    // Splitting on LF leaves each line's CR in place, which is why every expected line ends in
    // "\r".
    const QList<QByteArray> lines = page.split('\n');
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(lines[0], "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r");
    EXPECT_EQ(lines[3], "<meta charset=\"utf-8\"/>\r");
    EXPECT_EQ(lines[5], "<STYLE>BODY { font-family: \"Courier New\", monospace; font-size: 10pt; }</STYLE>\r");
    EXPECT_EQ(lines[8], "<BASEFONT   FACE=\"Courier New\" STYLE=\"color: #000000; font-size: 10pt\">\r");
    EXPECT_TRUE(page.endsWith("</HTML>\r\n"));
    // The cover markers from the view must not reach the written page.
    EXPECT_FALSE(page.contains('\3'));
    // Covered words that hold only digits are blue on grey instead.
    const qsizetype greyTags = page.count("<FONT STYLE=\"color: #8B8B8B; background-color: #808080\">");
    const qsizetype blueOnGrey = page.count("<FONT STYLE=\"color: #0080FF; background-color: #808080\">");
    EXPECT_EQ(greyTags + blueOnGrey, covered);
    // The digits appear once, whether or not their word is covered.
    EXPECT_EQ(page.count("101"), 1);
    EXPECT_TRUE(page.contains("#0080FF"));
    // One line per view line: the view's empty first line and the three of the text.
    EXPECT_EQ(page.count("<BR>\r\n"), 4);
    EXPECT_TRUE(page.contains("<DIV ALIGN=LEFT>\r\n<BR>\r\n"));
}

TEST_F(ExportFixture, CancelledDialogWritesNothing)
{
    StartWith(u"a < b & c", QString());
    ClickSaveImage();
    EXPECT_EQ(asked_, 1);
    EXPECT_TRUE(QDir(out_.path()).isEmpty());
}

TEST_F(ExportFixture, PageThatCannotBeWrittenIsReportedInTheMessageBox)
{
    const QString path = out_.filePath("no such folder/view.htm");
    StartWith(u"a < b & c", path);
    // The window is given a message box owned by the test. The zero-delay timer fires while that
    // box runs modally; it records the text and button and then closes the box so ClickSaveImage
    // can return.
    MessageDialog messageBox(mainWindow_.get());
    mainWindow_->SetDialogs(&messageBox, nullptr);
    QStringList shown;
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget() == &messageBox) {
            shown = {messageBox.Message(), messageBox.FirstButton()->text()};
            messageBox.close();
        }
    });

    ClickSaveImage();

    ASSERT_FALSE(shown.isEmpty());
    // The message starts with the quoted path and goes on past it, so a reason follows the prefix.
    EXPECT_TRUE(shown.first().startsWith("Cannot create file \"" + path + "\". ")) << shown.first().toStdString();
    EXPECT_GT(shown.first().size(), QString("Cannot create file \"" + path + "\". ").size());
    EXPECT_TRUE(shown.contains("Ok"));
    // The folder does not exist, so no file may be left behind at that path.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ExportFixture, SaveImageOpensAnHtmlSaveDialogThatAsksBeforeReplacing)
{
    WriteCollection({{u"Annabel Lee", u"x"}});
    Start();
    const FrameImage* image = mainWindow_->Title()->SaveImage();
    EXPECT_EQ(image->Hint(), "Save current view as a html file");
    EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);

    QFileDialog dialog;
    // SetUpSaveDialog is static and is checked on a fresh dialog, with no window involved.
    PageExport::SetUpSaveDialog(dialog);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"Html files (*.htm)", "PDF practice sheet (*.pdf)"}));
    EXPECT_EQ(dialog.defaultSuffix(), "htm");
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
}

// The dialog opens where the platform's would: Documents, then the folder
// last saved to in this run; never the working folder.
TEST_F(ExportFixture, SaveDialogOpensInDocumentsThenWhereTheLastPageWent)
{
    // HOME points at the fixture's temporary folder, so this Documents folder is created inside
    // it.
    const QString documents = QDir::homePath() + "/Documents";
    ASSERT_TRUE(QDir().mkpath(documents));
    const QString working = QDir::currentPath();
    // The working folder is switched to out_, so a dialog that fell back to it would fail the
    // check; it is restored right after setup.
    ASSERT_TRUE(QDir::setCurrent(out_.path()));
    QFileDialog first;
    PageExport::SetUpSaveDialog(first);
    QDir::setCurrent(working);
    EXPECT_EQ(first.directory().absolutePath(), QDir(documents).absolutePath());

    // Only a file path is remembered; its folder is created before the second dialog, so
    // directory() resolves to it.
    RememberSaveFolder(out_.filePath("pages/view.htm"));
    ASSERT_TRUE(QDir().mkpath(out_.filePath("pages")));
    QFileDialog second;
    PageExport::SetUpSaveDialog(second);
    EXPECT_EQ(second.directory().absolutePath(), QDir(out_.filePath("pages")).absolutePath());
}

} // namespace versewell
