// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace versewell {

class MainWindow;

// The offer at close of what the program could not write to its own file:
// the message box with "Save a copy" and "Close", the save dialog, and the
// offer again when the dialog is cancelled or the copy cannot be written
// either (then with that copy's error as the problem).
//   OfferCopyAtClose(form, "Cannot create file ...",
//       [](problem) { return problem + "\n\nSave a copy ..."; },
//       askFileName, [](path) { return WriteCopyTo(path); })
void OfferCopyAtClose(MainWindow& form, const QString& error, const std::function<QString(const QString& problem)>& message,
                      const std::function<QString(QWidget* parent)>& askFileName,
                      const std::function<QString(const QString& path)>& writeCopy);

// The save dialog of a copy: a table file, `fileName` preset, asks before
// replacing a file, opens in SaveDialogFolder().
void SetUpCopyDialog(QFileDialog& dialog, const QString& fileName);
// Runs that dialog; the chosen path (its folder remembered), or empty when
// the learner cancelled.
QString AskCopyFileName(QWidget* parent, const QString& fileName);

} // namespace versewell
