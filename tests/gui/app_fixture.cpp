// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include <QApplication>
#include <QKeyEvent>

#include "collection/texts_table.h"
#include "storage/data_folder.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"
#include "storage/text_codec.h"
#include "widgets/rich_memo.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace versewell {

// HOME and XDG_DATA_HOME are pointed at home_ before any window is built, so the data folder, the
// texts file and the settings end up there. The old values are kept for the destructor.
AppFixture::AppFixture()
{
    savedHome_ = qgetenv("HOME");
    savedData_ = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
}

AppFixture::~AppFixture()
{
    messageDialog_.reset();  // before the main window, its parent
    // The main window goes before the panel host, whose pointer it was given in Start().
    mainWindow_.reset();
    panelHost_.reset();
    // The environment is restored last, after every window that could read it is gone.
    qputenv("HOME", savedHome_);
    qputenv("XDG_DATA_HOME", savedData_);
}

QString AppFixture::DataDir() const { return DataFolder(); }
QString AppFixture::TextsFile() const { return TextsPath(); }
QString AppFixture::SettingsFile() const { return SettingsPath(); }

void AppFixture::WriteCollection(const std::vector<StoredText>& texts)
{
    QDir().mkpath(DataDir());
    TMemoryTable table;
    DefineTextsFields(table);
    table.SetActive(true);
    // Each insert goes in front of the current record: insert from the last.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        const StoredText& entry = *it;
        // Each entry is inserted at record 1, in reverse order. For texts A, B: B goes in first,
        // then A goes in front of it, which leaves A, B.
        table.SetCurrentRecordNumber(1);
        table.StartInsert();
        table.SetStringValue(table.FieldNamed("title"), EncodeUtf8(entry.Title));
        table.SetStringValue(table.FieldNamed("text"), EncodeUtf8(entry.Text));
        table.StoreRecord();
    }
    // The table is written to the texts file that MainWindow reads when Start() builds it.
    SaveTableFile(table, TextsFile());
}

void AppFixture::Start(QSize size)
{
    // Any earlier window from this fixture is replaced, because the unique_ptr destroys the old
    // one.
    mainWindow_ = std::make_unique<MainWindow>();
    panelHost_ = std::make_unique<PanelHost>();
    mainWindow_->SetPanelHost(panelHost_.get());
    mainWindow_->resize(size);
    mainWindow_->show();
    // Lets the pending show, resize and layout events run before the test touches any widget.
    QApplication::processEvents();
}

void AppFixture::StartWithMessageBox(QSize size)
{
    mainWindow_ = std::make_unique<MainWindow>();
    panelHost_ = std::make_unique<PanelHost>();
    messageDialog_ = std::make_unique<MessageDialog>(mainWindow_.get());
    mainWindow_->SetPanelHost(panelHost_.get());
    // The message box is created after the main window, so that window can be its parent.
    mainWindow_->SetDialogs(messageDialog_.get(), nullptr);
    mainWindow_->resize(size);
    mainWindow_->show();
    // Makes the main window the active one, so focus and modal handling behave as they do at a
    // real start.
    QApplication::setActiveWindow(mainWindow_.get());
    QApplication::processEvents();
}

void AppFixture::LoadText(const std::u16string& text)
{
    mainWindow_->State().CurrentText = text;
    // The view is rewrapped and then redrawn in the current display mode, in that order, so the
    // new text shows at once.
    mainWindow_->RewrapCurrentText();
    mainWindow_->ApplyDisplayMode(true);
}

void AppFixture::TypeInView(const QString& letters)
{
    for (const QChar c : letters) {
        // The key is the capital's code, so 'a' sends Qt::Key_A while its text stays "a".
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        // Press and release go straight to the view, not through the window, so no other widget
        // can take them.
        QApplication::sendEvent(mainWindow_->View(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(mainWindow_->View(), &release);
    }
}

QString AppFixture::Shown() const { return mainWindow_->View()->Text(); }

std::vector<std::string> AppFixture::ShownLines() const
{
    std::vector<std::string> lines;
    const RichMemo* view = mainWindow_->View();
    for (int i = 0; i < view->LineCount(); ++i) {
        const QString line = view->LineText(i);
        lines.push_back(EncodeUtf8String(line));  // as the engine holds its lines
    }
    return lines;
}

} // namespace versewell
