// SPDX-License-Identifier: GPL-3.0-or-later
// "Restore a backup..." of the collection panel's menu.
#include "collection/backup_chooser.h"
#include "collection/collection_host.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"

namespace versewell {

void CollectionPanel::RestoreBackup()
{
    if (!host_)
        return;
    const std::vector<TextsBackup> copies = collection_->Backups();
    if (copies.empty()) {
        host_->ShowMessageBox(QStringLiteral("There are no backups yet."), QStringLiteral("Ok"));
        return;
    }
    BackupChooser chooser(window());
    const QString chosen = chooser.Choose(window(), copies);
    wideListBox1_->setFocus();
    if (chosen.isEmpty())
        return;
    const std::vector<TextEntry> before = collection_->Entries();
    const CollectionChange change = collection_->Restore(chosen);
    if (change.Written())
        host_->CollectionRestored(before, collection_->Entries());
    host_->RefreshCollectionList();
    wideListBox1_->setFocus();
    if (!change.Report().isEmpty())
        host_->ShowMessageBox(change.Report(), QStringLiteral("Ok"));
}

} // namespace versewell
