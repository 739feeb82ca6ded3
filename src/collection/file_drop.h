// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

namespace versewell {

class CollectionHost;
class CollectionPanel;
class EditorPanel;
class TextCollection;

// The local files a drag carries, in its order; none for other data.
QStringList DroppedFiles(const QMimeData* data);

// Files dropped on the main window become texts of the collection: each
// .txt file is added under its name without the extension, all of them in
// one write of texts.dat, the first one selected in the list and loaded into
// the view (only selected while the collection panel is open, as an
// accepted edit is). The learner is told which files were read as
// Windows-1252 and which were refused, by name. While the editor is open a
// drop is refused, as its entry is noted by its place in the list.
class FileDrop : public QObject {
    Q_OBJECT
public:
    // Watches `window`, which is made to take drops, and becomes its child.
    FileDrop(QWidget& window, CollectionHost& host, TextCollection& collection, CollectionPanel& panel,
             EditorPanel& editor);

    // The dropped files' way in, after the drop has ended.
    void AddFiles(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakesDrop(const QMimeData* data) const;

    CollectionHost& host_;
    TextCollection& collection_;
    CollectionPanel& panel_;
    EditorPanel& editor_;
};

} // namespace versewell
