// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace versewell {

class CollectionHost;
class CollectionList;
class EditorPanel;
class FlatButton;
class OverlayPlacement;
class TextCollection;

// The collection panel (Panel6): the list of titles over a bottom bar with
// its help lines, "Close", "Delete selected" and the title filter; the sort
// menu on a right click in the list. It covers the view area while open.
//
// The list: a plain click loads the clicked entry 150 ms later (Timer2) and
// closes the panel; a double click within that time cancels the load and
// opens the editor on it; Shift- and Ctrl-clicks and the arrow keys only
// select; Enter loads; Delete deletes the selection after confirmation;
// Escape closes. The filter selects (never hides) every title holding the
// typed text, letters of every script in either case (Unicode case folding).
class CollectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit CollectionPanel(QWidget* parent = nullptr);
    ~CollectionPanel() override;

    void Connect(CollectionHost& host, TextCollection& collection, EditorPanel& editor);

    CollectionList* List() const { return wideListBox1_; }  // WideListBox1
    QTimer* LoadTimer() const { return timer2_; }           // Timer2, 150 ms
    QLineEdit* Filter() const { return wideEdit2_; }        // WideEdit2
    FlatButton* CloseButton() const { return flatButton5_; }   // "Close"
    FlatButton* DeleteButton() const { return flatButton4_; }  // "Delete selected"
    QMenu* SortMenu() const { return popupMenu1_; }            // PopupMenu1: sorts, restore

    // Opening with the tool image or M: refused while the editor is shown or
    // when there are no texts; otherwise selects the current record's item.
    void Open();
    // Empties the list and fills it with the collection's titles; nothing
    // selected, the first item current.
    void Refill();
    // Selects `row` alone and makes it the current item (nothing for -1).
    void SelectRow(int row);
    void DeleteSelected();       // FlatButton4Click
    void SortTitles(bool ascending);
    // "Restore a backup...": the backup copies to choose from; the chosen one
    // replaces the collection (the current one is backed up first).
    void RestoreBackup();
    void ApplyFilter(const QString& text);  // WideEdit2Change
    // While the editor is shown the list takes no input.
    void SetListBlocked(bool blocked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutBar();

    CollectionHost* host_ = nullptr;
    TextCollection* collection_ = nullptr;
    EditorPanel* editor_ = nullptr;
    OverlayPlacement* placement_;
    CollectionList* wideListBox1_;
    QTimer* timer2_;
    QWidget* panel7_;       // the bottom bar
    QLabel* memo1_;         // the three help lines
    FlatButton* flatButton5_;
    FlatButton* flatButton4_;
    QLabel* label10_;       // "Type part of a title:"
    QLineEdit* wideEdit2_;
    QMenu* popupMenu1_;
};

} // namespace versewell
