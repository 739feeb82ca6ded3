// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "collection/text_mark.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAction;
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
struct TextsBackup;
struct TextEntry;

// The collection panel: the list of titles over a bottom bar with
// its help lines, "Close", "Delete selected" and the title filter; the sort
// menu on a right click in the list. It covers the view area while open.
//
// The list: a plain click loads the clicked entry 150 ms later (LoadTimer) and
// closes the panel; a double click within that time cancels the load and
// opens the editor on it; Shift- and Ctrl-clicks and the arrow keys only
// select; Enter loads; Delete deletes the selection after confirmation;
// Escape closes. The filter selects (never hides) every title holding the
// typed text, letters of every script in either case (Unicode case folding).
//
// Each title carries its review mark (new, due, or the next review date) and
// the mark's words as its hint, shown in the bar under the pointer. The menu
// can show only the due texts and order the list by due date; both change
// only what is shown: items keep the collection row they stand for, and every
// action (load, edit, delete, settings) goes by that row.
class CollectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit CollectionPanel(QWidget* parent = nullptr);
    ~CollectionPanel() override;

    void Connect(CollectionHost& host, TextCollection& collection, EditorPanel& editor);

    CollectionList* List() const { return list_; }
    QTimer* LoadTimer() const { return loadTimer_; }           // 150 ms
    QLineEdit* Filter() const { return filter_; }
    FlatButton* CloseButton() const { return closeButton_; }   // "Close"
    FlatButton* DeleteButton() const { return deleteButton_; }  // "Delete selected"
    QMenu* SortMenu() const { return sortMenu_; }            // sorts, restore
    QAction* DueOnlyAction() const { return dueOnly_; }        // "Show only texts due"
    QAction* DueSortAction() const { return dueSort_; }        // "Sort by due date"
    QLabel* HintLine() const { return hintLine_; }             // the hint of the title under the pointer

    // The marks of the collection's rows, asked for at every opening, when
    // the list is refilled after the first time, and by RefreshMarks.
    std::function<std::vector<TextMark>()> MarksSource;
    // Asks MarksSource again and shows what changed (a drill, a new day).
    void RefreshMarks();
    const std::vector<TextMark>& Marks() const { return marks_; }

    // The collection row of list item `item`, -1 when there is none; the
    // item of `row`, -1 when it is not shown.
    int RowOfItem(int item) const;
    int ItemOfRow(int row) const;
    // The collection row of the current item, -1 when none.
    int CurrentRow() const;

    // Opening with the tool image or M: refused while the editor is shown or
    // when there are no texts; otherwise selects the current record's item.
    void Open();
    // Empties the list and fills it with the collection's titles; nothing
    // selected, the first item current.
    void Refill();
    // Selects `row` alone and makes it the current item (nothing for -1). A
    // row the due filter hides switches the filter off, so that a text just
    // stored is seen; with `revealHidden` false it is left unselected.
    void SelectRow(int row, bool revealHidden = true);
    void DeleteSelected();
    void SortTitles(bool ascending);
    void ShowOnlyDue(bool on);  // "Show only texts due"
    void SortByDue(bool on);    // "Sort by due date"
    // "Restore a backup...": the backup copies to choose from (BackupChooser).
    // A whole copy replaces the collection (the current one is backed up
    // first) once the learner has seen what goes, comes back and changes and
    // said yes; a copy of no texts asks a second time. One text of a copy is
    // added beside the others, under "Title (restored YYYY-MM-DD)" when the
    // collection has a text of its title with other words; nothing is
    // replaced. Either way the host hears CollectionRestored.
    void RestoreBackup();
    void ApplyFilter(const QString& text);
    // While the editor is shown the list takes no input.
    void SetListBlocked(bool blocked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RestoreWholeCopy(const TextsBackup& copy);
    void RestoreOneText(const TextsBackup& copy, int text);
    // After a restore question: takes in another program's change to
    // texts.dat made while it was open. True when the collection is no
    // longer `before`, which then becomes what it is now, with what the
    // learner is to be told of it in front of the question asked again.
    bool CollectionChangedMeanwhile(std::vector<TextEntry>& before, QString* told);
    void LayoutBar();
    // Fills the list with titles_ in the shown order; the selection and the
    // current item follow their rows when `keepSelection`.
    void FillList(bool keepSelection);
    std::vector<int> ShownRows() const;
    void ShowMarksOnItems();

    CollectionHost* host_ = nullptr;
    TextCollection* collection_ = nullptr;
    EditorPanel* editor_ = nullptr;
    OverlayPlacement* placement_;
    CollectionList* list_;
    QTimer* loadTimer_;
    QWidget* bottomBar_;
    QLabel* helpLines_;         // the three help lines
    FlatButton* closeButton_;
    FlatButton* deleteButton_;
    QLabel* filterLabel_;       // "Type part of a title:"
    QLineEdit* filter_;
    QMenu* sortMenu_;
    QAction* dueOnly_;
    QAction* dueSort_;
    QLabel* hintLine_;
    QStringList titles_;            // by collection row
    std::vector<TextMark> marks_;   // by collection row; empty until asked for
    std::vector<int> shownRows_;    // the collection row of each item
    bool marksWanted_ = false;
};

} // namespace versewell
