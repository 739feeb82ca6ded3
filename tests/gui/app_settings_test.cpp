// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record through the main window: first start, the round trip
// over a close and a new start, stored values the window cannot use, the
// options panel, the information panel and the About box.
#include "app_fixture.h"
#include "url_catcher.h"

#include "app/message_dialog.h"
#include "app/mode_bar.h"
#include "app/link_label.h"
#include "app/readme_location.h"
#include "app/about_box.h"
#include "settings_panels/information_panel.h"
#include "settings_panels/options_panel.h"
#include "settings/settings_table.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "widgets/border_panel.h"
#include "widgets/check_label.h"
#include "widgets/flat_button.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace versewell {

namespace {
// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to empty bytes.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `count` lines of "one two three four" joined by CRLF with no break after the last; Lines(2)
// gives "one two three four\r\none two three four".
std::u16string Lines(int count)
{
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += u"\r\n";
        text += u"one two three four";
    }
    return text;
}

const std::vector<StoredText> ThreeTexts = {
    {u"First", u"alpha beta gamma delta"},
    {u"Second", Lines(120)},
    {u"Third", u"one two three four five six seven eight nine ten"},
};

// Clicks at (3, 3), near the top left, instead of QTest's default of the widget's centre.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
}

class AppSettings : public AppFixture {
protected:
    OptionsPanel* Options() const { return panelHost_->Options(); }
    InformationPanel* Information() const { return panelHost_->Information(); }

    // Writes settings.dat with `record` as a first close would.
    void WriteSettings(const SettingsRecord& record)
    {
        // The data folder is created first so the settings file can be written into it, as it
        // would be after a first close.
        QDir().mkpath(DataDir());
        TMemoryTable table;
        DefineSettingsFields(table);
        SaveSettings(table, record, SettingsFile());
    }

    SettingsRecord Stored()
    {
        // Loads the settings file into an empty table and reads the record back from it.
        TMemoryTable table;
        LoadTableFile(table, SettingsFile());
        return ReadSettings(table);
    }

    // Closes the main window, as the close image does, and starts again.
    void Restart()
    {
        // Closing lets the window write its settings; the window and then the panel host are
        // destroyed before Start builds both again from the files.
        mainWindow_->close();
        mainWindow_.reset();
        panelHost_.reset();
        Start();
    }
};
} // namespace

TEST_F(AppSettings, FirstStartAppliesNothingAndTheCloseWritesTheFirstStartValues)
{
    WriteCollection(ThreeTexts);
    Start();
    TMemoryTable fresh;
    DefineSettingsFields(fresh);
    // At a first start the settings file holds a fresh table with its fields defined and no
    // record, and the default tile picture is in use.
    EXPECT_EQ(ReadFile(SettingsFile()), SaveTableBytes(fresh));
    EXPECT_EQ(mainWindow_->View()->BackgroundPicture().cacheKey(), TilePicture(1).cacheKey());
    const QRect bounds = mainWindow_->geometry();
    mainWindow_->close();

    EXPECT_EQ(QFileInfo(SettingsFile()).size(), 547);
    SettingsRecord expected;
    expected.Bounds = bounds;
    // The close writes a record equal to a default SettingsRecord except for Bounds, which are the
    // window's geometry.
    EXPECT_EQ(Stored(), expected);
}

TEST_F(AppSettings, EverythingSetThroughTheWindowComesBackAfterAClose)
{
    WriteCollection(ThreeTexts);
    Start();
    mainWindow_->move(30, 20);
    mainWindow_->resize(860, 640);
    panelHost_->CollectionList()->setCurrentRow(1);
    mainWindow_->LoadSelectedText();
    // Every setting goes through the window's own controls: mode, amount, spread, colour scheme,
    // six option labels, font size and mode bar.
    Click(mainWindow_->Modes()->ModeLabel(DisplayMode::ScrambleInside));
    mainWindow_->Modes()->AmountBar()->SetPosition(4);
    Click(mainWindow_->Modes()->SpreadLabel());
    mainWindow_->ShowDisplayOptions();
    Click(Options()->SchemeButton(ColourScheme::Sepia));
    for (OptionLabel option : {OptionLabel::LineNumbers, OptionLabel::Bold, OptionLabel::Italic,
                               OptionLabel::RevealOnClick, OptionLabel::RevealWholeLine, OptionLabel::Hints})
        Click(Options()->Label(option));
    mainWindow_->EnlargeFont();  // font 11
    mainWindow_->ToggleModeBar();  // mode bar hidden
    const SettingsRecord before = mainWindow_->CollectSettings();
    ASSERT_EQ(before.CurrentLabel, 8);
    ASSERT_EQ(before.TrackPosition, 4);
    ASSERT_EQ(before.FontSize, 11);

    Restart();
    const SettingsRecord stored = Stored();
    // Both the file written at the close and the record the restarted window collects must equal
    // what was set before it.
    EXPECT_EQ(stored, before);
    EXPECT_EQ(mainWindow_->CollectSettings(), before);
    // What the learner sees.
    EXPECT_EQ(mainWindow_->geometry(), QRect(30, 20, 860, 640));
    EXPECT_EQ(panelHost_->CollectionList()->currentRow(), 1);
    EXPECT_TRUE(mainWindow_->Modes()->ModeLabel(DisplayMode::ScrambleInside)->Checked());
    EXPECT_EQ(mainWindow_->Modes()->AmountBar()->Position(), 4);
    EXPECT_TRUE(mainWindow_->Modes()->SpreadLabel()->Checked());
    EXPECT_FALSE(mainWindow_->Modes()->isVisibleTo(mainWindow_->ViewArea()));
    EXPECT_FALSE(mainWindow_->Gutter()->isVisibleTo(mainWindow_->ViewArea()));
    EXPECT_EQ(mainWindow_->View()->BackgroundColor(), QColor(180, 150, 114));
    EXPECT_EQ(mainWindow_->View()->TextColor(), QColor(45, 45, 45));
    EXPECT_TRUE(mainWindow_->View()->BackgroundPicture().isNull());
    EXPECT_TRUE(mainWindow_->View()->ViewFont().bold());
    EXPECT_TRUE(mainWindow_->View()->ViewFont().italic());
    // Font size 11 is drawn at 15 pixels.
    EXPECT_EQ(mainWindow_->View()->ViewFont().pixelSize(), 15);
    // The single click turned LineNumbers and Hints off and the other four options on.
    EXPECT_FALSE(Options()->OptionChecked(OptionLabel::LineNumbers));
    for (OptionLabel option : {OptionLabel::Bold, OptionLabel::Italic, OptionLabel::RevealOnClick,
                               OptionLabel::RevealWholeLine}) {
        EXPECT_TRUE(Options()->OptionChecked(option));
        EXPECT_TRUE(Options()->Label(option)->Opaque());
    }
    EXPECT_FALSE(Options()->OptionChecked(OptionLabel::Hints));
    // The mode was pressed and the amount set: composed, and in that mode.
    EXPECT_TRUE(mainWindow_->State().ScrambleOn);
    EXPECT_FALSE(mainWindow_->State().ScrambleWhole);
    EXPECT_GT(mainWindow_->CompositionCount(), 0);

    // Saving what was applied gives back the same file.
    const QByteArray bytes = ReadFile(SettingsFile());
    mainWindow_->close();
    // Closing again, after the stored values were applied, writes the same bytes.
    EXPECT_EQ(ReadFile(SettingsFile()), bytes);
}

TEST_F(AppSettings, FullScreenAtCloseKeepsTheLastNormalBounds)
{
    WriteCollection(ThreeTexts);
    Start();
    mainWindow_->move(25, 35);
    // A close in the normal state stores (25, 35), and the new window starts there.
    mainWindow_->CloseWindow();  // a close in the normal state
    mainWindow_.reset();
    panelHost_.reset();
    Start();
    const QRect normal = mainWindow_->geometry();
    ASSERT_EQ(normal.topLeft(), QPoint(25, 35));
    // Full screen at the close stores FullScreen, but Bounds keep the normal geometry from before,
    // which leaving full screen restores.
    mainWindow_->ToggleFullScreen();
    Restart();

    EXPECT_TRUE(mainWindow_->IsFullScreen());
    EXPECT_TRUE(Stored().FullScreen);
    EXPECT_EQ(Stored().Bounds, normal);
    mainWindow_->ToggleFullScreen();  // back to the stored bounds
    EXPECT_EQ(mainWindow_->geometry(), normal);
}

TEST_F(AppSettings, ARecordlessFileIsAFirstStart)
{
    WriteCollection(ThreeTexts);
    QDir().mkpath(DataDir());
    TMemoryTable table;
    DefineSettingsFields(table);
    // The fields are defined but no record is stored, which the window must treat as a first
    // start.
    SaveTableFile(table, SettingsFile());
    Start();

    SettingsRecord expected;
    expected.Bounds = mainWindow_->geometry();
    EXPECT_EQ(mainWindow_->CollectSettings(), expected);
    EXPECT_EQ(mainWindow_->View()->BackgroundPicture().cacheKey(), TilePicture(1).cacheKey());
    EXPECT_EQ(mainWindow_->View()->BackgroundColor(), QColor(255, 255, 255));
    EXPECT_TRUE(mainWindow_->Modes()->isVisibleTo(mainWindow_->ViewArea()));
    // An amount maximum of 10 and a 13-pixel font are the first-start values.
    EXPECT_EQ(mainWindow_->Modes()->AmountBar()->Maximum(), 10);
    EXPECT_EQ(mainWindow_->View()->ViewFont().pixelSize(), 13);
    mainWindow_->close();
    EXPECT_EQ(Stored(), expected);
}

TEST_F(AppSettings, StoredValuesTheWindowCannotUseGiveSafeOnes)
{
    WriteCollection(ThreeTexts);
    SettingsRecord stored;
    // Each stored value is out of range: bounds far off every screen, font 40, label 12, item 9
    // with three texts, a track maximum of 0 and picture index 7.
    stored.Bounds = QRect(-20000, -20000, 700, 620);
    stored.FontSize = 40;
    stored.CurrentLabel = 12;
    stored.Item = 9;
    stored.TrackMax = 0;
    stored.TrackPosition = 0;
    stored.BackgroundImageIndex = 7;
    WriteSettings(stored);
    Start();

    const SettingsRecord now = mainWindow_->CollectSettings();
    // Each one is replaced: font 20, label 1 (Show all), item 0, track position 1 and no picture.
    EXPECT_EQ(now.FontSize, 20);
    EXPECT_EQ(now.CurrentLabel, 1);
    EXPECT_EQ(now.Item, 0);
    EXPECT_EQ(now.TrackPosition, 1);
    EXPECT_EQ(now.BackgroundImageIndex, -1);
    EXPECT_TRUE(mainWindow_->Modes()->ModeLabel(DisplayMode::ShowAll)->Checked());
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(mainWindow_->size(), QSize(700, 620));
    // The stored size is kept, but the window is moved so that its centre lies within the primary
    // screen's available area.
    EXPECT_TRUE(primary.contains(mainWindow_->geometry().center(), true));
}

TEST_F(AppSettings, MissingFieldsKeepTheirFirstStartValues)
{
    WriteCollection(ThreeTexts);
    QDir().mkpath(DataDir());
    TMemoryTable old;
    // A file with only two of the fields, as an older file might have; every other field keeps its
    // first-start value.
    old.AddFieldDefinition("currentlabel", ftInteger);
    old.AddFieldDefinition("trackposition", ftInteger);
    old.SetActive(true);
    old.StartInsert();
    old.SetIntegerValue(old.FieldNamed("currentlabel"), 4);
    old.SetIntegerValue(old.FieldNamed("trackposition"), 3);
    old.StoreRecord();
    SaveTableFile(old, SettingsFile());
    Start();

    // Label 4 is Blanks, which turns on both the letter mask and hiding of first letters.
    EXPECT_TRUE(mainWindow_->State().LetterMaskOn && mainWindow_->State().HideFirstLetter);  // Blanks
    SettingsRecord expected;
    expected.Bounds = mainWindow_->geometry();
    expected.CurrentLabel = 4;
    expected.TrackPosition = 3;
    EXPECT_EQ(mainWindow_->CollectSettings(), expected);
    EXPECT_EQ(mainWindow_->View()->ViewFont().pixelSize(), 13);
}

TEST_F(AppSettings, SettingsWithoutTheirCollectionAreNotApplied)
{
    SettingsRecord stored;
    stored.CurrentLabel = 5;
    stored.FontSize = 16;
    WriteSettings(stored);
    // With the collection file removed, the stored label 5 and font 16 are ignored: the window
    // starts in mode 1 with font 10.
    QFile::remove(TextsFile());
    Start();

    EXPECT_EQ(mainWindow_->State().CurrentMode, 1);
    EXPECT_EQ(mainWindow_->FontSize(), 10);
    EXPECT_EQ(QFileInfo(SettingsFile()).size(), 395);
}

TEST_F(AppSettings, KeysActOnTheOptionsWithThePanelHidden)
{
    WriteCollection({{u"Long", u"one two three four five six seven eight nine ten eleven twelve "
                               u"thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty "
                               u"one two three four five six seven eight nine ten eleven twelve"}});
    Start(QSize(600, 600));
    const int viewWidth = mainWindow_->View()->width();
    const auto lineCount = mainWindow_->State().TextLines.size();

    // Turning line numbers off hides the gutter and widens the view, and the text is wrapped again
    // for the new width, giving no more lines than before.
    mainWindow_->ToggleLineNumbersOption();  // N
    EXPECT_FALSE(mainWindow_->State().ShowLineNumbers);
    EXPECT_FALSE(mainWindow_->Gutter()->isVisibleTo(mainWindow_->ViewArea()));
    EXPECT_GT(mainWindow_->View()->width(), viewWidth);
    EXPECT_LE(mainWindow_->State().TextLines.size(), lineCount);  // wrapped for the wider view
    EXPECT_FALSE(Options()->OptionChecked(OptionLabel::LineNumbers));

    // The keys change the state even with the panel hidden; the panel shows the new values the
    // next time it opens.
    mainWindow_->ToggleRevealOnClickOption();  // H
    mainWindow_->ToggleRevealWholeLineOption();  // W
    EXPECT_TRUE(mainWindow_->State().RevealOnClick);
    EXPECT_TRUE(mainWindow_->State().RevealWholeLine);
    EXPECT_FALSE(Options()->isVisible());
    mainWindow_->ShowDisplayOptions();
    EXPECT_TRUE(Options()->OptionChecked(OptionLabel::RevealOnClick));
    EXPECT_TRUE(Options()->Label(OptionLabel::RevealOnClick)->Opaque());
    EXPECT_TRUE(Options()->OptionChecked(OptionLabel::RevealWholeLine));

    mainWindow_->ToggleLineNumbersOption();
    EXPECT_TRUE(mainWindow_->Gutter()->isVisibleTo(mainWindow_->ViewArea()));
    // Turning line numbers back on gives the view its first width again.
    EXPECT_EQ(mainWindow_->View()->width(), viewWidth);
}

TEST_F(AppSettings, Text2AtLine40KeepsTheLineAndComesBack)
{
    WriteCollection({{u"Long", Lines(200)}});
    Start();
    mainWindow_->View()->SetFirstVisibleLine(40);
    mainWindow_->ShowDisplayOptions();
    const int compositions = mainWindow_->CompositionCount();
    const std::vector<std::uint8_t> mask = mainWindow_->State().MaskFlags;
    // Text2 changes only the colours and the picture: the first line, the composition count and
    // the mask flags stay as they were.
    Click(Options()->SchemeButton(ColourScheme::Text2));

    EXPECT_EQ(mainWindow_->View()->FirstVisibleLine(), 40);
    EXPECT_EQ(mainWindow_->CompositionCount(), compositions);
    EXPECT_EQ(mainWindow_->State().MaskFlags, mask);
    EXPECT_EQ(mainWindow_->View()->BackgroundPicture().cacheKey(), TilePicture(0).cacheKey());
    EXPECT_EQ(mainWindow_->View()->TextColor(), QColor(242, 242, 242));

    Restart();
    // The restart keeps picture index 0 and the scheme's background colour.
    EXPECT_EQ(Stored().BackgroundImageIndex, 0);
    EXPECT_EQ(mainWindow_->View()->BackgroundPicture().cacheKey(), TilePicture(0).cacheKey());
    EXPECT_EQ(mainWindow_->View()->BackgroundColor(), QColor(61, 69, 87));

    mainWindow_->ShowDisplayOptions();
    Click(Options()->SchemeButton(ColourScheme::Sepia));
    EXPECT_TRUE(mainWindow_->View()->BackgroundPicture().isNull());
    // Sepia clears the picture, and its index becomes -1.
    EXPECT_EQ(mainWindow_->State().BackgroundImageIndex, -1);
}

TEST_F(AppSettings, OptionsPanelSitsOverTheViewAndEveryLayoutHidesIt)
{
    WriteCollection(ThreeTexts);
    Start();
    mainWindow_->ShowDisplayOptions();
    QWidget* viewArea = mainWindow_->ViewArea();
    EXPECT_TRUE(Options()->isVisible());
    EXPECT_EQ(Options()->parentWidget(), viewArea);
    // The panel is a child of the view area and is placed relative to its centre.
    EXPECT_EQ(Options()->pos(), QPoint(viewArea->width() / 2 - 142, viewArea->height() / 2 - 205));
    // Not modal: the mode bar still works.
    Click(mainWindow_->Modes()->ModeLabel(DisplayMode::Blanks));
    EXPECT_EQ(mainWindow_->State().CurrentMode, 4);
    EXPECT_TRUE(Options()->isVisible());

    // Any change of layout, here a wider window, hides the panel once the events are processed.
    mainWindow_->resize(mainWindow_->width() + 40, mainWindow_->height());
    QApplication::processEvents();
    EXPECT_FALSE(Options()->isVisible());
}

TEST_F(AppSettings, InformationPanelOpensOverTheViewAreaAndEscapeClosesIt)
{
    WriteCollection(ThreeTexts);
    Start();
    mainWindow_->ShowDisplayOptions();
    mainWindow_->ShowInformation();
    EXPECT_TRUE(Information()->isVisible());
    // The information panel is a child of the main window, not of the view area, and keeps the
    // view area's geometry when the window is resized.
    EXPECT_EQ(Information()->parentWidget(), mainWindow_.get());
    EXPECT_EQ(Information()->geometry(), mainWindow_->ViewArea()->geometry());

    mainWindow_->resize(mainWindow_->width() + 30, mainWindow_->height() + 20);
    QApplication::processEvents();
    EXPECT_EQ(Information()->geometry(), mainWindow_->ViewArea()->geometry());

    mainWindow_->ShowDisplayOptions();
    // Escape hides only the information panel; the options panel beneath it stays open, and a
    // second call changes nothing.
    mainWindow_->HideInformationPanel();  // Esc
    EXPECT_FALSE(Information()->isVisible());
    EXPECT_TRUE(Options()->isVisible());  // left open beneath it
    mainWindow_->HideInformationPanel();
    EXPECT_FALSE(Information()->isVisible());
}

TEST_F(AppSettings, ASettingsFileThatCannotBeWrittenIsReportedAndTheCloseGoesOn)
{
    WriteCollection(ThreeTexts);
    Start();
    MessageDialog messageBox;
    // A local message dialog is put in place so the test can read its message; the second dialog
    // is left null.
    mainWindow_->SetDialogs(&messageBox, nullptr);
    // A folder in the file's place: the new file cannot replace it.
    ASSERT_TRUE(QFile::remove(SettingsFile()));
    // A folder with a child now stands where the settings file was, so the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(SettingsFile() + "/inside"));

    QString shown;
    // Runs once the event loop turns, which is inside the message box's modal loop; it records the
    // message and closes the box so the close can go on, and if no box is shown it leaves `shown`
    // empty, so the check fails.
    QTimer::singleShot(0, [&shown, &messageBox] {
        if (QApplication::activeModalWidget() != &messageBox)
            return;
        shown = messageBox.Message();
        messageBox.close();
    });
    // The failed write is reported, yet close() returns true and the window hides.
    EXPECT_TRUE(mainWindow_->close());
    EXPECT_FALSE(mainWindow_->isVisible());
    EXPECT_TRUE(shown.startsWith(
        QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(SettingsFile()))))
        << shown.toStdString();
    // The window is destroyed here, while the local dialog it was given still exists.
    mainWindow_.reset();
}

// A line break in a message starts a new line: six short lines make the box
// taller than the same words on one line.
TEST(MessageBox, LineBreaksStartNewLines)
{
    MessageDialog box;
    // Queues a close for the next turn of the event loop, shows the message, then returns the
    // box's height.
    const auto heightFor = [&box](const QString& message) {
        QTimer::singleShot(0, [&box] { box.close(); });
        box.ShowMessageBox(nullptr, message, QStringLiteral("Ok"), QString());
        return box.height();
    };
    const int oneLine = heightFor(QStringLiteral("1 2 3 4 5 6"));
    EXPECT_GT(heightFor(QStringLiteral("1\n2\n3\n4\n5\n6")), oneLine);
    // The message keeps its line breaks as given.
    EXPECT_EQ(box.Message(), QStringLiteral("1\n2\n3\n4\n5\n6"));
}

// Each showing waits for the window, so the clicks land inside it.
TEST(AboutBox, ClosesOnCloseEscapeAndTheLink)
{
    AboutBox about;
    // The box is modal, 312x130, titled "About", and shows the version, which is not empty.
    EXPECT_EQ(about.size(), QSize(312, 130));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_TRUE(about.isModal());
    EXPECT_EQ(about.VersionLabel()->text(), QStringLiteral("Version %1").arg(ProgramVersion()));
    EXPECT_FALSE(ProgramVersion().isEmpty());

    const auto show = [&about] {
        about.show();
        return QTest::qWaitForWindowExposed(&about);
    };
    ASSERT_TRUE(show());
    // Escape closes the box.
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());

    ASSERT_TRUE(show());
    QTest::mouseClick(about.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());

    // Run from a build, the link opens the checkout's README.
    UrlCatcher viewer(QStringLiteral("file"));
    ASSERT_TRUE(show());
    QTest::mouseClick(about.Link(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    // The link opened exactly one URL, a README.md that exists on disk, and closed the box.
    ASSERT_EQ(viewer.Opened.size(), 1);
    EXPECT_EQ(viewer.Opened[0].fileName(), QStringLiteral("README.md"));
    EXPECT_TRUE(QFileInfo(viewer.Opened[0].toLocalFile()).isFile());

    // Tab reaches the link and Enter follows it.
    ASSERT_TRUE(show());
    // The box must be the active window before it gets keys; Tab then moves focus to the link, and
    // Return follows it.
    QApplication::setActiveWindow(&about);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(&about, Qt::Key_Tab);
    ASSERT_TRUE(about.Link()->hasFocus());
    QTest::keyClick(about.Link(), Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(viewer.Opened.size(), 2);
}

// A screen reader finds the link by its text and can press it.
TEST(AboutBox, TheLinkIsInTheAccessibilityTree)
{
    AboutBox about;
    UrlCatcher viewer(QStringLiteral("file"));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* link = nullptr;
    // Looks among the box's accessible children for the one whose object is the link.
    for (int i = 0; i < box->childCount(); ++i) {
        if (box->child(i)->object() == about.Link())
            link = box->child(i);
    }
    ASSERT_NE(link, nullptr) << "the link is a child of the box in the tree";
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("Read the Versewell README"));
    EXPECT_TRUE(link->state().focusable);
    // The press action follows the link as a click would: the box closes and one URL is opened.
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(viewer.Opened.size(), 1);
}

// The README beside an installed program wins over the checkout's.
TEST(AboutBox, TheReadmeIsTheInstalledOneElseTheCheckouts)
{
    QTemporaryDir prefix;
    QTemporaryDir checkout;
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("bin")));
    const QString bin = prefix.filePath("bin");
    // With no README anywhere the path is empty; with only the checkout's it is the checkout's;
    // once prefix/share/doc/versewell has one, that one wins, even with an empty checkout path.
    EXPECT_EQ(ReadmePath(bin, checkout.path()), QString());
    QFile(checkout.filePath("README.md")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ReadmePath(bin, checkout.path()), QFileInfo(checkout.filePath("README.md")).absoluteFilePath());
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("share/doc/versewell")));
    QFile(prefix.filePath("share/doc/versewell/README.md")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ReadmePath(bin, checkout.path()),
              QFileInfo(prefix.filePath("share/doc/versewell/README.md")).absoluteFilePath());
    EXPECT_EQ(ReadmePath(bin, QString()), ReadmePath(bin, checkout.path()));
}

// A start with stored settings wraps the stored text once, for the stored
// font and window, and composes it once.
TEST_F(AppSettings, AStartWithStoredSettingsWrapsAndComposesOnce)
{
    WriteCollection(ThreeTexts);
    SettingsRecord record;
    record.Bounds = QRect(30, 20, 860, 640);
    record.FontSize = 12;
    record.Bold = true;
    record.Item = 1;
    record.CurrentLabel = 3;
    WriteSettings(record);
    Start();
    ASSERT_EQ(mainWindow_->State().CurrentMode, 3);
    ASSERT_EQ(mainWindow_->FontSize(), 12);
    // A start with stored font, window, item and label wraps the text once and composes it once.
    EXPECT_EQ(mainWindow_->WrapCount(), 1);
    EXPECT_EQ(mainWindow_->CompositionCount(), 1);
}

} // namespace versewell
