// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/collection_panel.h"

#include "collection/collection_host.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/editor_panel.h"
#include "collection/overlay_placement.h"
#include "collection/title_mark_delegate.h"
#include "widgets/flat_button.h"
#include "widgets/panel_look.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <set>

namespace versewell {

namespace {
// LayoutBar keeps the bottom 91 pixels for the bar and gives the list the rest; the bar's children
// reach down to 83 (buttons at 58 plus 25), inside this height.
constexpr int BarHeight = 91;
// The filter line takes at most this many characters.
constexpr int FilterLength = 25;

// Case folded in every script ("М" finds "м", "Ἄ" finds "ἄ"); ASCII letters
// fold to lower case as they always did.
QString Folded(const QString& text)
{
    // ApplyFilter folds both the typed text and each title, so the contains() test there is
    // case-insensitive.
    return text.toCaseFolded();
}
} // namespace

// Every child widget is parented to the panel or the bar, so Qt deletes them with it; dueOnly_ and
// dueSort_ stay null until the menu is built below, and ShownRows and RefreshMarks dereference
// them.
CollectionPanel::CollectionPanel(QWidget* parent)
    : QWidget(parent),
      placement_(new OverlayPlacement(this)),
      list_(new CollectionList(this)),
      loadTimer_(new QTimer(this)),
      bottomBar_(new QWidget(this)),
      helpLines_(new QLabel(bottomBar_)),
      closeButton_(new FlatButton(QStringLiteral("Close"), bottomBar_)),
      deleteButton_(new FlatButton(QStringLiteral("Delete selected"), bottomBar_)),
      filterLabel_(new QLabel(QStringLiteral("Type part of a title:"), bottomBar_)),
      filter_(new QLineEdit(bottomBar_)),
      sortMenu_(new QMenu(this)),
      dueOnly_(nullptr),
      dueSort_(nullptr),
      hintLine_(new QLabel(bottomBar_))
{
    setObjectName(QStringLiteral("CollectionPanel"));
    SetPanelColours(this, Grey(70), Grey(192));
    hide();

    // A press only starts this single-shot timer; the 150 ms leaves room for a double click to
    // stop it before the load runs.
    loadTimer_->setSingleShot(true);
    loadTimer_->setInterval(150);

    SetPanelColours(list_, Grey(70), Grey(192));
    list_->setFont(PixelFont(QStringLiteral("Arial"), 16));
    // Each title takes 18 pixels.
    list_->setStyleSheet(QStringLiteral("QListView::item { height: 18px; }"));
    list_->setItemDelegate(new TitleMarkDelegate(list_));
    list_->setMouseTracking(true);  // the hint line follows the pointer

    SetPanelColours(bottomBar_, Grey(55), Grey(128));
    helpLines_->setTextFormat(Qt::PlainText);
    helpLines_->setText(QStringLiteral("Click - load  text\nDoubleclick - edit  text\nCtrl click - select multiple items"));
    helpLines_->setFont(PixelFont(QStringLiteral("Courier New"), 11));
    helpLines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpLines_->setEnabled(false);
    SetPanelColours(helpLines_, Grey(55), Grey(128));
    for (FlatButton* button : {closeButton_, deleteButton_}) {
        StyleOverlayButton(button, Grey(55));
        button->resize(104, 25);
    }
    filterLabel_->setFont(PixelFont(QStringLiteral("Courier New"), 11));
    filterLabel_->setTextFormat(Qt::PlainText);
    filterLabel_->adjustSize();
    filterLabel_->setBuddy(filter_);
    list_->setAccessibleName(QStringLiteral("Texts"));
    filter_->setMaxLength(FilterLength);
    filter_->setFont(PixelFont(QStringLiteral("Courier New"), 11));
    filter_->setFrame(false);
    filter_->resize(79, 20);
    SetPanelColours(filter_, Grey(70), Grey(128));
    SetPanelColours(filterLabel_, Grey(55), Grey(128));
    hintLine_->setObjectName(QStringLiteral("CollectionHint"));
    hintLine_->setTextFormat(Qt::PlainText);
    hintLine_->setFont(PixelFont(QStringLiteral("Courier New"), 11));
    hintLine_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetPanelColours(hintLine_, Grey(55), Grey(192));

    sortMenu_->addAction(QStringLiteral("Sort titles from A-Z"), this, [this] { SortTitles(true); });
    sortMenu_->addAction(QStringLiteral("Sort titles from Z-A"), this, [this] { SortTitles(false); });
    sortMenu_->addAction(QStringLiteral("Restore a backup..."), this, [this] { RestoreBackup(); });
    sortMenu_->addSeparator();
    dueOnly_ = sortMenu_->addAction(QStringLiteral("Show only texts due"));
    dueOnly_->setCheckable(true);
    connect(dueOnly_, &QAction::toggled, this, [this](bool on) { ShowOnlyDue(on); });
    dueSort_ = sortMenu_->addAction(QStringLiteral("Sort by due date"));
    dueSort_->setCheckable(true);
    connect(dueSort_, &QAction::toggled, this, [this](bool on) { SortByDue(on); });

    // A null item, as when the pointer leaves every item or the list is emptied, clears the hint
    // line.
    const auto showHint = [this](QListWidgetItem* item) {
        hintLine_->setText(item ? item->data(Qt::StatusTipRole).toString() : QString());
    };
    connect(list_, &QListWidget::itemEntered, this, showHint);
    connect(list_, &QListWidget::currentItemChanged, this, showHint);

    connect(closeButton_, &FlatButton::clicked, this, &QWidget::hide);
    connect(deleteButton_, &FlatButton::clicked, this, [this] { DeleteSelected(); });
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) { ApplyFilter(text); });
    // The load itself is the timer's timeout, connected in Connect; before Connect the timer fires
    // into nothing.
    list_->OnPlainPress = [this] { loadTimer_->start(); };
    list_->OnEnter = [this] { loadTimer_->start(); };
    list_->OnEscape = [this] { hide(); };
    list_->OnDelete = [this] { DeleteSelected(); };
    // Stopping the timer first cancels the load the first click of the double click started.
    list_->OnDoubleClick = [this] {
        loadTimer_->stop();
        if (host_)
            host_->EditCurrentText();
    };
    list_->OnMenu = [this](QPoint globalPos) { sortMenu_->exec(globalPos); };
}

CollectionPanel::~CollectionPanel() = default;

void CollectionPanel::Connect(CollectionHost& host, TextCollection& collection, EditorPanel& editor)
{
    host_ = &host;
    collection_ = &collection;
    editor_ = &editor;
    // Drops every earlier timeout connection to this panel, so a second Connect does not load
    // twice per click.
    loadTimer_->disconnect(this);
    // host_ is used unchecked here; it was set just above.
    connect(loadTimer_, &QTimer::timeout, this, [this] { host_->LoadSelectedText(); });
}

// Does nothing until Connect has run; editor_ is set together with host_ there, so the host_ check
// also covers the editor_ dereference below.
void CollectionPanel::Open()
{
    if (!host_)
        return;
    if (editor_->isVisible()) {
        host_->ShowMessageBox(QStringLiteral("Accesible from main screen only"), QStringLiteral("Ok"));
        return;
    }
    // The due filter may show no item of a collection that has texts.
    if (collection_->Count() == 0) {
        // Every text deleted: the day's backups are the way back, and the
        // list's menu that offers them cannot open without a text.
        const QString message = QStringLiteral("There are no texts in the list.");
        if (collection_->Backups().empty()) {
            host_->ShowMessageBox(message, QStringLiteral("Ok"));
            return;
        }
        // The first button ("Ok") answers true and ends the opening; the second goes on to the
        // restore.
        if (host_->ShowMessageBox(message, QStringLiteral("Ok"), QStringLiteral("Restore a backup...")))
            return;
        RestoreBackup();
        // The restore may be cancelled or may fail, leaving nothing to list.
        if (collection_->Count() == 0)
            return;
    }
    host_->HideOtherPanels();
    // Also sets marksWanted_, so every later Refill asks MarksSource too.
    RefreshMarks();
    placement_->PlaceOver(host_->ViewArea());
    // With revealHidden false, a current row the due filter hides stays unselected and the filter
    // stays on.
    SelectRow(collection_->CurrentRow(), false);
    list_->setFocus();
}

void CollectionPanel::Refill()
{
    // Without a collection the list is emptied.
    titles_ = collection_ ? collection_->Titles() : QStringList();
    marks_.clear();
    if (marksWanted_ && MarksSource)
        marks_ = MarksSource();
    // false: a refill drops the selection and makes the first item current.
    FillList(false);
}

void CollectionPanel::RefreshMarks()
{
    if (!MarksSource)
        return;
    marksWanted_ = true;
    std::vector<TextMark> marks = MarksSource();
    // Equal marks change nothing on screen, so the list is left untouched.
    if (marks == marks_)
        return;
    marks_ = std::move(marks);
    // With the due filter or due order on, new marks can change which items show and in what
    // order, so the list is rebuilt; otherwise only the labels are rewritten.
    if (dueOnly_->isChecked() || dueSort_->isChecked())
        FillList(true);
    else
        ShowMarksOnItems();
}

std::vector<int> CollectionPanel::ShownRows() const
{
    const int count = static_cast<int>(titles_.size());
    // Marks count only when there is one per title; with 5 titles and 4 marks (or none fetched
    // yet) both due options are ignored and every row shows in collection order.
    const bool marked = static_cast<int>(marks_.size()) == count;
    std::vector<int> rows;
    if (marked && dueSort_->isChecked()) {
        rows = DueOrder(marks_);
    } else {
        rows.resize(static_cast<size_t>(count));
        for (int row = 0; row < count; ++row)
            rows[static_cast<size_t>(row)] = row;
    }
    if (marked && dueOnly_->isChecked())
        std::erase_if(rows, [this](int row) { return marks_[static_cast<size_t>(row)].Kind != TextMarkKind::Due; });
    return rows;
}

void CollectionPanel::FillList(bool keepSelection)
{
    std::set<int> selected;
    // Read before the clear, while items still map to rows through the old shownRows_.
    const int current = keepSelection ? CurrentRow() : -1;
    if (keepSelection) {
        // Selection is kept as collection rows, not item indices, because item positions change
        // when the order or filter does.
        for (int i = 0; i < list_->count(); ++i) {
            if (list_->item(i)->isSelected())
                selected.insert(RowOfItem(i));
        }
    }
    list_->clear();
    shownRows_ = ShownRows();
    for (int row : shownRows_) {
        auto* item = new QListWidgetItem(titles_[row]);
        item->setData(RowRole, row);
        list_->addItem(item);
    }
    ShowMarksOnItems();
    // NoUpdate below moves the current item without selecting it, so only the rows selected before
    // come back selected.
    list_->clearSelection();
    const int currentItem = ItemOfRow(current);
    if (currentItem >= 0)
        list_->setCurrentRow(currentItem, QItemSelectionModel::NoUpdate);
    else if (list_->count() > 0)
        list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    // A selected row the new filter hides is dropped from the selection.
    for (int row : selected) {
        if (const int item = ItemOfRow(row); item >= 0)
            list_->item(item)->setSelected(true);
    }
}

void CollectionPanel::ShowMarksOnItems()
{
    for (int i = 0; i < list_->count(); ++i) {
        const int row = RowOfItem(i);
        // A row past the end of marks_ (marks not fetched yet) gets a default TextMark.
        const TextMark mark = row < static_cast<int>(marks_.size()) ? marks_[static_cast<size_t>(row)] : TextMark{};
        QListWidgetItem* item = list_->item(i);
        const QString label = TextMarkLabel(mark);
        // Items whose label and kind are unchanged keep their data as it is.
        if (item->data(MarkLabelRole).toString() == label && item->data(MarkKindRole).toInt() == int(mark.Kind))
            continue;
        const QString hint = TextMarkHint(mark);
        item->setData(MarkKindRole, static_cast<int>(mark.Kind));
        item->setData(MarkLabelRole, label);
        item->setData(Qt::StatusTipRole, hint);
        item->setData(Qt::AccessibleDescriptionRole, hint);
    }
    // The current item's hint may have changed, so the bar is refreshed without waiting for the
    // pointer.
    if (QListWidgetItem* item = list_->currentItem())
        hintLine_->setText(item->data(Qt::StatusTipRole).toString());
}

int CollectionPanel::RowOfItem(int item) const
{
    // Example: shownRows_ {2, 0} maps item 0 to row 2 and item 5 to -1.
    return item >= 0 && item < static_cast<int>(shownRows_.size()) ? shownRows_[static_cast<size_t>(item)] : -1;
}

int CollectionPanel::ItemOfRow(int row) const
{
    if (row < 0)
        return -1;
    // A linear search over the shown items.
    const auto at = std::find(shownRows_.begin(), shownRows_.end(), row);
    return at == shownRows_.end() ? -1 : static_cast<int>(at - shownRows_.begin());
}

int CollectionPanel::CurrentRow() const { return RowOfItem(list_->currentRow()); }

void CollectionPanel::SelectRow(int row, bool revealHidden)
{
    list_->clearSelection();
    if (row < 0 || row >= static_cast<int>(titles_.size()))
        return;
    // Unchecking emits toggled, which refills through ShowOnlyDue, so the item is looked up again
    // afterwards.
    if (ItemOfRow(row) < 0 && revealHidden && dueOnly_->isChecked())
        dueOnly_->setChecked(false);  // refills through ShowOnlyDue
    const int item = ItemOfRow(row);
    if (item < 0)
        return;
    // ClearAndSelect makes the item both current and the only one selected.
    list_->setCurrentRow(item, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(list_->item(item));
}

void CollectionPanel::DeleteSelected()
{
    if (!host_)
        return;
    std::vector<int> rows;
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->isSelected())
            rows.push_back(RowOfItem(i));
    }
    // Remove receives the collection rows in ascending order.
    std::sort(rows.begin(), rows.end());
    if (rows.empty()) {
        host_->ShowMessageBox(QStringLiteral("Please select something first !"), QStringLiteral("Ok"));
        return;
    }
    const bool confirmed =
        host_->ShowMessageBox(QStringLiteral("Delete selected items?"), QStringLiteral("Yes"), QStringLiteral("Cancel"));
    // Focus goes back to the list after the dialog, whatever the answer.
    list_->setFocus();
    if (!confirmed)
        return;
    const CollectionChange change = collection_->Remove(std::move(rows));
    // The list follows the table whether or not the file was written.
    host_->RefreshCollectionList();
    list_->setFocus();
    if (!change.Report().isEmpty())
        host_->ShowMessageBox(change.Report(), QStringLiteral("Ok"));
}

void CollectionPanel::SortTitles(bool ascending)
{
    // An empty list has nothing to sort.
    if (!host_ || list_->count() == 0)
        return;
    // A title order asked for replaces the due order.
    if (dueSort_->isChecked()) {
        // The blocker keeps the unchecking from refilling the list through SortByDue; the host's
        // refresh after the sort refills it once.
        const QSignalBlocker blocker(dueSort_);
        dueSort_->setChecked(false);
    }
    collection_->Sort(ascending);
    host_->RefreshCollectionList();
}

void CollectionPanel::ShowOnlyDue(bool on)
{
    // The first time either option goes on the marks are fetched; RefreshMarks may already refill,
    // and the FillList after it is repeated work only.
    if (on && !marksWanted_)
        RefreshMarks();
    FillList(true);
}

void CollectionPanel::SortByDue(bool on)
{
    if (on && !marksWanted_)
        RefreshMarks();
    FillList(true);
    if (QListWidgetItem* item = list_->currentItem())
        list_->scrollToItem(item);
}

void CollectionPanel::ApplyFilter(const QString& text)
{
    // Edits while the panel is hidden select nothing.
    if (!isVisible())
        return;
    const QString filter = Folded(text);
    // An empty filter, as after erasing the last character, clears the selection.
    if (filter.isEmpty()) {
        list_->clearSelection();
        return;
    }
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        // Each item is selected or deselected; none is hidden.
        item->setSelected(Folded(item->text()).contains(filter));
    }
}

void CollectionPanel::SetListBlocked(bool blocked)
{
    if (blocked)
        loadTimer_->stop();  // a load waiting for its timer would act under the editor
    list_->setEnabled(!blocked);
    bottomBar_->setEnabled(!blocked);
}

void CollectionPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutBar();
}

void CollectionPanel::LayoutBar()
{
    const int w = width();
    const int h = height();
    // The list height is clamped at 0 when the panel is shorter than the bar.
    list_->setGeometry(0, 0, w, std::max(0, h - BarHeight));
    bottomBar_->setGeometry(0, h - BarHeight, w, BarHeight);
    helpLines_->setGeometry(8, 6, 248, 51);
    closeButton_->move(8, 58);
    // One button width (104) and an 8-pixel gap to the right of Close, at x 120.
    deleteButton_->move(8 + 104 + 8, 58);
    // The filter sits 8 pixels from the right edge, and its label 6 pixels to its left.
    filter_->move(w - 79 - 8, 60);
    filterLabel_->move(filter_->x() - filterLabel_->width() - 6, 62);
    // Starts at x 264, right of the help lines (8 plus 248 plus a gap), and fills the width that
    // remains.
    hintLine_->setGeometry(264, 6, std::max(0, w - 264 - 8), 16);
}

} // namespace versewell
