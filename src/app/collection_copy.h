// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace versewell {

class TextCollection;
class MainWindow;

// When texts.dat cannot be written at close, the learner may save a copy of
// the whole collection elsewhere and put it back as texts.dat later.
class CollectionCopy {
public:
    // Asks where to save the copy; an empty name means the learner
    // cancelled. Tests put a function of their own here in place of the
    // modal dialog.
    std::function<QString(QWidget* parent)> AskFileName = AskCopyFileName;

    // Tells why texts.dat could not be written (`error`) and names its
    // folder, offering "Save a copy"; a copy that cannot be written either
    // is told in the same way and offered again.
    void OfferAtClose(MainWindow& form, TextCollection& collection, const QString& error) const;

    // The copy's dialog: a table file, "texts.dat" preset, asks before
    // replacing a file, opens in SaveDialogFolder().
    static void SetUpCopyDialog(QFileDialog& dialog);
    static QString AskCopyFileName(QWidget* parent);
};

} // namespace versewell
