// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/daily_backup.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;

namespace versewell {

class FlatButton;

// How a backup copy is listed: its date (and time, for a copy a restore
// kept) and its number of texts, or why it cannot be read.
//   "2026-12-15 · 2 texts", "2026-12-15 14:30:05 · 1 text",
//   "2026-12-14 · cannot be read (Stream read error)"
QString BackupCaption(const TextsBackup& copy);

// What the chooser chose: the copy (an index into the copies it was given),
// and one text of it (its record in the copy, counted from 0) or -1 for the
// whole copy. Copy -1: nothing was chosen.
struct BackupChoice {
    int Copy = -1;
    int Text = -1;
};

// The list of backup copies "Restore a backup..." shows, newest first, with
// the titles of the selected copy beside it. A copy that cannot be read is
// listed, greyed, with the reason, but cannot be chosen. The newest copy
// that holds texts is selected at the start; none when no copy holds any
// (a copy of no texts is never offered ready to empty the collection).
// "Restore all", Enter or a double click in the copies chooses the selected
// copy; "Restore this text" (or a double click on a title) one text of it;
// "Cancel" or Escape chooses none.
class BackupChooser : public QDialog {
    Q_OBJECT
public:
    explicit BackupChooser(QWidget* parent = nullptr);

    // Shows `copies` modally over the centre of `owner` and waits.
    BackupChoice Choose(QWidget* owner, const std::vector<TextsBackup>& copies);

    QListWidget* List() const { return list_; }     // the copies
    QListWidget* Titles() const { return titles_; }  // the selected copy's titles
    FlatButton* RestoreButton() const { return restore_; }  // "Restore all"
    FlatButton* RestoreTextButton() const { return restoreText_; }
    FlatButton* CancelButton() const { return cancel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int SelectedCopy() const;
    void ShowTitlesOf(int copy);
    void ChooseCopy();
    void ChooseText();

    QLabel* caption_;
    QListWidget* list_;
    QLabel* titlesCaption_;
    QListWidget* titles_;
    FlatButton* restore_;
    FlatButton* restoreText_;
    FlatButton* cancel_;
    std::vector<TextsBackup> copies_;
    BackupChoice choice_;
};

} // namespace versewell
