// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace versewell {

class MainWindow;
class WriteOutDrafts;

// When an unchecked "Write it out" attempt cannot be kept in drafts.dat at
// close, the learner may save the drafts elsewhere and put the copy back as
// drafts.dat later, where "Write it out" finds it.
class DraftsCopy {
public:
    // Asks where to save the copy; an empty name means the learner
    // cancelled. Tests put a function of their own here in place of the
    // modal dialog.
    std::function<QString(QWidget* parent)> AskFileName = AskCopyFileName;

    // Tells why drafts.dat could not be written (`error`), offering "Save a
    // copy" (the collection copy's box and dialog) until a copy is written
    // or the learner closes.
    void OfferAtClose(MainWindow& form, const WriteOutDrafts& drafts, const QString& error) const;

    // The copy's dialog with "drafts.dat" preset.
    static QString AskCopyFileName(QWidget* parent);
};

} // namespace versewell
