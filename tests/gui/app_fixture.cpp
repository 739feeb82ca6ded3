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

AppFixture::AppFixture()
{
    savedHome_ = qgetenv("HOME");
    savedData_ = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
}

AppFixture::~AppFixture()
{
    form3_.reset();  // before the main window, its parent
    form1_.reset();
    form2_.reset();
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
        table.SetCurrentRecordNumber(1);
        table.StartInsert();
        table.SetStringValue(table.FieldNamed("title"), EncodeUtf8(entry.Title));
        table.SetStringValue(table.FieldNamed("text"), EncodeUtf8(entry.Text));
        table.StoreRecord();
    }
    SaveTableFile(table, TextsFile());
}

void AppFixture::Start(QSize size)
{
    form1_ = std::make_unique<TForm1>();
    form2_ = std::make_unique<TForm2>();
    form1_->SetHolder(form2_.get());
    form1_->resize(size);
    form1_->show();
    QApplication::processEvents();
}

void AppFixture::StartWithMessageBox(QSize size)
{
    form1_ = std::make_unique<TForm1>();
    form2_ = std::make_unique<TForm2>();
    form3_ = std::make_unique<TForm3>(form1_.get());
    form1_->SetHolder(form2_.get());
    form1_->SetDialogs(form3_.get(), nullptr);
    form1_->resize(size);
    form1_->show();
    QApplication::setActiveWindow(form1_.get());
    QApplication::processEvents();
}

void AppFixture::LoadText(const std::u16string& text)
{
    form1_->State().CurrentText = text;
    form1_->RewrapCurrentText();
    form1_->ApplyDisplayMode(true);
}

void AppFixture::TypeInView(const QString& letters)
{
    for (const QChar c : letters) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(form1_->View(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(form1_->View(), &release);
    }
}

QString AppFixture::Shown() const { return form1_->View()->Text(); }

std::vector<std::string> AppFixture::ShownLines() const
{
    std::vector<std::string> lines;
    const RichMemo* view = form1_->View();
    for (int i = 0; i < view->LineCount(); ++i) {
        const QString line = view->LineText(i);
        lines.push_back(EncodeUtf8String(line));  // as the engine holds its lines
    }
    return lines;
}

} // namespace versewell
