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
// kept) and its number of texts.
//   "2026-12-15 · 2 texts", "2026-12-15 14:30:05 · 1 text",
//   "2026-12-14 · cannot be read"
QString BackupCaption(const TextsBackup& copy);

// The list of backup copies "Restore a backup..." shows: newest first, a
// copy that cannot be read listed but not choosable. "Restore", Enter or a
// double click chooses the selected copy; "Cancel" or Escape chooses none.
class BackupChooser : public QDialog {
    Q_OBJECT
public:
    explicit BackupChooser(QWidget* parent = nullptr);

    // Shows `copies` modally over the centre of `owner` and waits; the
    // chosen copy's path, empty when none was chosen.
    QString Choose(QWidget* owner, const std::vector<TextsBackup>& copies);

    QListWidget* List() const { return list_; }
    FlatButton* RestoreButton() const { return restore_; }
    FlatButton* CancelButton() const { return cancel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* caption_;
    QListWidget* list_;
    FlatButton* restore_;
    FlatButton* cancel_;
};

} // namespace versewell
