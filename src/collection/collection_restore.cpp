// SPDX-License-Identifier: GPL-3.0-or-later
// "Restore a backup..." of the collection panel's menu: a whole copy, or one
// text of it, each after a question that says what changes.
#include "collection/backup_chooser.h"
#include "collection/collection_host.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/restore_plan.h"

#include <QDir>

namespace versewell {

namespace {
const QString Ok = QStringLiteral("Ok");
const QString Cancel = QStringLiteral("Cancel");
} // namespace

void CollectionPanel::RestoreBackup()
{
    if (!host_)
        return;
    const std::vector<TextsBackup> copies = collection_->Backups();
    if (copies.empty()) {
        host_->ShowMessageBox(QStringLiteral("There are no backups yet."), Ok);
        return;
    }
    BackupChooser chooser(window());
    const BackupChoice choice = chooser.Choose(window(), copies);
    list_->setFocus();
    if (choice.Copy < 0)
        return;
    const TextsBackup& copy = copies[std::size_t(choice.Copy)];
    if (choice.Text >= 0)
        RestoreOneText(copy, choice.Text);
    else
        RestoreWholeCopy(copy);
    list_->setFocus();
}

void CollectionPanel::RestoreWholeCopy(const TextsBackup& copy)
{
    const std::optional<std::vector<TextEntry>> entries = BackupEntries(copy.Path);
    std::vector<TextEntry> before = collection_->Entries();
    if (entries) {
        const QString day = copy.Taken.date().toString(Qt::ISODate);
        // The summary is of the collection as it is when the restore is
        // made: another program may change texts.dat while a question is
        // open, and then the learner is asked again about the new state.
        QString changedMeanwhile;
        for (;;) {
            const RestoreChanges changes = CompareForRestore(before, *entries);
            if (!host_->ShowMessageBox(changedMeanwhile + RestoreQuestion(changes, day), QStringLiteral("Restore"),
                                       Cancel))
                return;
            // A copy of no texts would empty the collection: asked twice.
            if (entries->empty() && !before.empty()
                && !host_->ShowMessageBox(EmptyingQuestion(static_cast<int>(before.size())),
                                          QStringLiteral("Empty it"), Cancel))
                return;
            if (!CollectionChangedMeanwhile(before, &changedMeanwhile))
                break;
        }
    }
    // A copy that cannot be read (damaged since it was listed) is refused by
    // the model, which says why.
    const CollectionChange change = collection_->Restore(copy.Path);
    if (change.Written())
        host_->CollectionRestored(before, collection_->Entries());
    host_->RefreshCollectionList();
    if (!change.Report().isEmpty())
        host_->ShowMessageBox(change.Report(), Ok);
}

void CollectionPanel::RestoreOneText(const TextsBackup& copy, int text)
{
    const std::optional<std::vector<TextEntry>> entries = BackupEntries(copy.Path);
    if (!entries || text >= static_cast<int>(entries->size())) {
        host_->ShowMessageBox(QStringLiteral("The backup \"%1\" can no longer be read. The collection is unchanged.")
                                  .arg(QDir::toNativeSeparators(copy.Path)),
                              Ok);
        return;
    }
    const QString day = copy.Taken.date().toString(Qt::ISODate);
    std::vector<TextEntry> before = collection_->Entries();
    TextEntry restored;
    QString changedMeanwhile;
    for (;;) {
        restored = (*entries)[std::size_t(text)];
        const QString title = QString::fromStdU16String(restored.Title);
        QStringList titles;
        bool titleTaken = false;
        for (const TextEntry& entry : before) {
            titles.append(QString::fromStdU16String(entry.Title));
            if (entry.Title != restored.Title)
                continue;
            if (entry.Text == restored.Text) {
                host_->ShowMessageBox(changedMeanwhile +
                                          QStringLiteral("\"%1\" is in the collection as the backup of %2 has it: "
                                                         "there is nothing to restore.")
                                              .arg(title, day),
                                      Ok);
                return;
            }
            titleTaken = true;
        }
        // A text of the title stays as it is: the restored one comes beside it
        // under a title of its own, and the learner deletes the one not wanted.
        QString question;
        if (titleTaken) {
            restored.Title = RestoredTitle(restored.Title, copy.Taken.date(), titles);
            question = QStringLiteral("Bring \"%1\" back from the backup of %2?\nThe collection has a text of that "
                                      "title with other words; it stays as it is, and the one from the backup is "
                                      "added as \"%3\".")
                           .arg(title, day, QString::fromStdU16String(restored.Title));
        } else {
            question = QStringLiteral("Bring \"%1\" back from the backup of %2?\nThe other texts stay as they are.")
                           .arg(title, day);
        }
        if (!host_->ShowMessageBox(changedMeanwhile + question, QStringLiteral("Restore"), Cancel))
            return;
        // The title chosen must still be free when the text is added.
        if (!CollectionChangedMeanwhile(before, &changedMeanwhile))
            break;
    }
    const CollectionChange change = collection_->Add(restored);
    if (change.Written())
        host_->CollectionRestored(before, collection_->Entries());
    host_->RefreshCollectionList();
    SelectRow(change.SelectRow);
    if (!change.Report().isEmpty())
        host_->ShowMessageBox(change.Report(), Ok);
}

bool CollectionPanel::CollectionChangedMeanwhile(std::vector<TextEntry>& before, QString* told)
{
    QStringList notes;
    collection_->FollowDisk(&notes);
    std::vector<TextEntry> now = collection_->Entries();
    if (now == before)
        return false;
    before = std::move(now);
    host_->RefreshCollectionList();
    // The once-a-run note of another program's change, or a plain word when
    // it was told before.
    if (notes.isEmpty())
        notes.append(QStringLiteral("The collection was changed by another program while the question was open."));
    *told = notes.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n");
    return true;
}

} // namespace versewell
