// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/dialogs.h"
#include "app/tform1.h"
#include "app/tform2.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace versewell {

struct StoredText {
    std::u16string Title;
    std::u16string Text;
};

// A main window and its holder window over a data folder of their own.
// Files can be put in place before Start() builds and shows the windows.
class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    QString DataDir() const;           // .../versewell
    QString TextsFile() const;
    QString SettingsFile() const;
    void WriteCollection(const std::vector<StoredText>& texts);
    void WriteEmptySettings();

    // Creates TForm1 and TForm2, shows the main window and lets it settle.
    void Start(QSize size = {800, 600});
    // The same with the program's message box (TForm3) over the main window,
    // which is then the active window, as at a real start.
    void StartWithMessageBox(QSize size = {800, 600});
    // Loads `text` as the current text (as loading a collection entry does).
    void LoadText(const std::u16string& text);
    // The text the view shows, with its CR LF line ends.
    QString Shown() const;
    std::vector<std::string> ShownLines() const;
    // Letters as the keyboard types them into the view: each on the key of
    // its capital, with its own text.
    void TypeInView(const QString& letters);

    QTemporaryDir home_;
    QByteArray savedHome_, savedData_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;  // StartWithMessageBox; a child of the main window
};

} // namespace versewell
