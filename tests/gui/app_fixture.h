// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/panel_host.h"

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

// A main window and its panel host over a data folder of their own.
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

    // Creates MainWindow and PanelHost, shows the main window and lets it settle.
    void Start(QSize size = {800, 600});
    // The same with the program's message box (MessageDialog) over the main window,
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
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<PanelHost> panelHost_;
    std::unique_ptr<MessageDialog> messageDialog_;  // StartWithMessageBox; a child of the main window
};

} // namespace versewell
