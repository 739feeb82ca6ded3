// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/file_drop.h"

#include "collection/collection_host.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "storage/text_file_import.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace versewell {

// URLs that are not local files are skipped, so a drag of only web links gives an empty list and
// TakesDrop refuses it.
QStringList DroppedFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

FileDrop::FileDrop(QWidget& window, CollectionHost& host, TextCollection& collection, CollectionPanel& panel,
                   EditorPanel& editor)
    : QObject(&window), host_(host), collection_(collection), panel_(panel), editor_(editor)
{
    // The filter sees the window's drag events before the window does; it goes away with this
    // object, a child of the window.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FileDrop::TakesDrop(const QMimeData* data) const
{
    // Refused while the editor is open, and when nothing local is carried.
    return !editor_.isVisible() && !DroppedFiles(data).isEmpty();
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (TakesDrop(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // True keeps the window from handling the drag itself, accepted or not.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!TakesDrop(drop->mimeData())) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // The files are read once the drop has ended, so that the program
        // that dragged them never waits on a message box of ours.
        QTimer::singleShot(0, this, [this, paths = DroppedFiles(drop->mimeData())] { AddFiles(paths); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void FileDrop::AddFiles(const QStringList& paths)
{
    // Checked again: the editor may have opened between the drop and this deferred call.
    if (editor_.isVisible())
        return;
    const TextFilesRead read = ReadTextFiles(paths);
    const CollectionChange change = collection_.AddImported(read.Texts);
    // With nothing read the list and the view are left alone, yet the notes on refused files are
    // still shown below.
    if (!read.Texts.empty()) {
        // The list follows the table whether or not the file was written.
        host_.RefreshCollectionList();
        panel_.SelectRow(change.SelectRow);
        if (!panel_.isVisible())
            host_.LoadSelectedText();
        else
            panel_.List()->setFocus();
    }
    // Example: one file refused and texts.dat not written gives the import notes and then the
    // write report, one per line, in a single box.
    QStringList told = ImportNotes(read);
    if (!change.Report().isEmpty())
        told.append(change.Report());
    if (!told.isEmpty())
        host_.ShowMessageBox(told.join(QStringLiteral("\n")), QStringLiteral("Ok"));
}

} // namespace versewell
