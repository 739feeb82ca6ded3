// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace versewell {

class PendingRecords;
class MainWindow;

// When drills are still unwritten at close (this machine's progress file
// could not be written), the learner may save them elsewhere as a progress
// file of their own and put it in the data folder later, where it is read
// with the other progress files.
class ProgressCopy {
public:
    // Asks where to save the copy; an empty name means the learner
    // cancelled. Tests put a function of their own here in place of the
    // modal dialog.
    std::function<QString(QWidget* parent)> AskFileName = AskCopyFileName;

    // Tells why the progress file at progressPath could not be written
    // (`error`) and how many drills wait, offering "Save a copy" (the
    // collection copy's box and dialog); a copy that cannot be written
    // either is told in the same way and offered again. A copy written
    // leaves nothing pending.
    void OfferAtClose(MainWindow& form, PendingRecords& pending, const QString& progressPath, const QString& error) const;

    // The copy's dialog with "progress-unsaved-YYYYMMDD-HHMMSS.dat" preset
    // (PendingRecords::CopyFileName of now).
    static QString AskCopyFileName(QWidget* parent);
};

} // namespace versewell
