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
constexpr int BarHeight = 91;
constexpr int FilterLength = 25;

// Case folded in every script ("М" finds "м", "Ἄ" finds "ἄ"); ASCII letters
// fold to lower case as they always did.
QString Folded(const QString& text)
{
    return text.toCaseFolded();
}
} // namespace

CollectionPanel::CollectionPanel(QWidget* parent)
    : QWidget(parent),
      placement_(new OverlayPlacement(this)),
      wideListBox1_(new CollectionList(this)),
      timer2_(new QTimer(this)),
      panel7_(new QWidget(this)),
      memo1_(new QLabel(panel7_)),
      flatButton5_(new FlatButton(QStringLiteral("Close"), panel7_)),
      flatButton4_(new FlatButton(QStringLiteral("Delete selected"), panel7_)),
      label10_(new QLabel(QStringLiteral("Type part of a title:"), panel7_)),
      wideEdit2_(new QLineEdit(panel7_)),
      popupMenu1_(new QMenu(this)),
      dueOnly_(nullptr),
      dueSort_(nullptr),
      hintLine_(new QLabel(panel7_))
{
    setObjectName(QStringLiteral("Panel6"));
    SetPanelColours(this, Grey(70), Grey(192));
    hide();

    timer2_->setSingleShot(true);
    timer2_->setInterval(150);

    SetPanelColours(wideListBox1_, Grey(70), Grey(192));
    wideListBox1_->setFont(PixelFont(QStringLiteral("Arial"), 16));
    // Each title takes 18 pixels.
    wideListBox1_->setStyleSheet(QStringLiteral("QListView::item { height: 18px; }"));
    wideListBox1_->setItemDelegate(new TitleMarkDelegate(wideListBox1_));
    wideListBox1_->setMouseTracking(true);  // the hint line follows the pointer

    SetPanelColours(panel7_, Grey(55), Grey(128));
    memo1_->setTextFormat(Qt::PlainText);
    memo1_->setText(QStringLiteral("Click - load  text\nDoubleclick - edit  text\nCtrl click - select multiple items"));
    memo1_->setFont(PixelFont(QStringLiteral("Courier New"), 11));
    memo1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    memo1_->setEnabled(false);
    SetPanelColours(memo1_, Grey(55), Grey(128));
    for (FlatButton* button : {flatButton5_, flatButton4_}) {
        StyleOverlayButton(button, Grey(55));
        button->resize(104, 25);
    }
    label10_->setFont(PixelFont(QStringLiteral("Courier New"), 11));
    label10_->setTextFormat(Qt::PlainText);
    label10_->adjustSize();
    label10_->setBuddy(wideEdit2_);
    wideListBox1_->setAccessibleName(QStringLiteral("Texts"));
    wideEdit2_->setMaxLength(FilterLength);
    wideEdit2_->setFont(PixelFont(QStringLiteral("Courier New"), 11));
    wideEdit2_->setFrame(false);
    wideEdit2_->resize(79, 20);
    SetPanelColours(wideEdit2_, Grey(70), Grey(128));
    SetPanelColours(label10_, Grey(55), Grey(128));
    hintLine_->setObjectName(QStringLiteral("CollectionHint"));
    hintLine_->setTextFormat(Qt::PlainText);
    hintLine_->setFont(PixelFont(QStringLiteral("Courier New"), 11));
    hintLine_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetPanelColours(hintLine_, Grey(55), Grey(192));

    popupMenu1_->addAction(QStringLiteral("Sort titles from A-Z"), this, [this] { SortTitles(true); });
    popupMenu1_->addAction(QStringLiteral("Sort titles from Z-A"), this, [this] { SortTitles(false); });
    popupMenu1_->addAction(QStringLiteral("Restore a backup..."), this, [this] { RestoreBackup(); });
    popupMenu1_->addSeparator();
    dueOnly_ = popupMenu1_->addAction(QStringLiteral("Show only texts due"));
    dueOnly_->setCheckable(true);
    connect(dueOnly_, &QAction::toggled, this, [this](bool on) { ShowOnlyDue(on); });
    dueSort_ = popupMenu1_->addAction(QStringLiteral("Sort by due date"));
    dueSort_->setCheckable(true);
    connect(dueSort_, &QAction::toggled, this, [this](bool on) { SortByDue(on); });

    const auto showHint = [this](QListWidgetItem* item) {
        hintLine_->setText(item ? item->data(Qt::StatusTipRole).toString() : QString());
    };
    connect(wideListBox1_, &QListWidget::itemEntered, this, showHint);
    connect(wideListBox1_, &QListWidget::currentItemChanged, this, showHint);

    connect(flatButton5_, &FlatButton::clicked, this, &QWidget::hide);
    connect(flatButton4_, &FlatButton::clicked, this, [this] { DeleteSelected(); });
    connect(wideEdit2_, &QLineEdit::textChanged, this, [this](const QString& text) { ApplyFilter(text); });
    wideListBox1_->OnPlainPress = [this] { timer2_->start(); };
    wideListBox1_->OnEnter = [this] { timer2_->start(); };
    wideListBox1_->OnEscape = [this] { hide(); };
    wideListBox1_->OnDelete = [this] { DeleteSelected(); };
    wideListBox1_->OnDoubleClick = [this] {
        timer2_->stop();
        if (host_)
            host_->EditCurrentText();
    };
    wideListBox1_->OnMenu = [this](QPoint globalPos) { popupMenu1_->exec(globalPos); };
}

CollectionPanel::~CollectionPanel() = default;

void CollectionPanel::Connect(CollectionHost& host, TextCollection& collection, EditorPanel& editor)
{
    host_ = &host;
    collection_ = &collection;
    editor_ = &editor;
    timer2_->disconnect(this);
    connect(timer2_, &QTimer::timeout, this, [this] { host_->LoadSelectedText(); });
}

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
        if (host_->ShowMessageBox(message, QStringLiteral("Ok"), QStringLiteral("Restore a backup...")))
            return;
        RestoreBackup();
        if (collection_->Count() == 0)
            return;
    }
    host_->HideOtherPanels();
    RefreshMarks();
    placement_->PlaceOver(host_->ViewArea());
    SelectRow(collection_->CurrentRow(), false);
    wideListBox1_->setFocus();
}

void CollectionPanel::Refill()
{
    titles_ = collection_ ? collection_->Titles() : QStringList();
    marks_.clear();
    if (marksWanted_ && MarksSource)
        marks_ = MarksSource();
    FillList(false);
}

void CollectionPanel::RefreshMarks()
{
    if (!MarksSource)
        return;
    marksWanted_ = true;
    std::vector<TextMark> marks = MarksSource();
    if (marks == marks_)
        return;
    marks_ = std::move(marks);
    if (dueOnly_->isChecked() || dueSort_->isChecked())
        FillList(true);
    else
        ShowMarksOnItems();
}

std::vector<int> CollectionPanel::ShownRows() const
{
    const int count = static_cast<int>(titles_.size());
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
    const int current = keepSelection ? CurrentRow() : -1;
    if (keepSelection) {
        for (int i = 0; i < wideListBox1_->count(); ++i) {
            if (wideListBox1_->item(i)->isSelected())
                selected.insert(RowOfItem(i));
        }
    }
    wideListBox1_->clear();
    shownRows_ = ShownRows();
    for (int row : shownRows_) {
        auto* item = new QListWidgetItem(titles_[row]);
        item->setData(RowRole, row);
        wideListBox1_->addItem(item);
    }
    ShowMarksOnItems();
    wideListBox1_->clearSelection();
    const int currentItem = ItemOfRow(current);
    if (currentItem >= 0)
        wideListBox1_->setCurrentRow(currentItem, QItemSelectionModel::NoUpdate);
    else if (wideListBox1_->count() > 0)
        wideListBox1_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    for (int row : selected) {
        if (const int item = ItemOfRow(row); item >= 0)
            wideListBox1_->item(item)->setSelected(true);
    }
}

void CollectionPanel::ShowMarksOnItems()
{
    for (int i = 0; i < wideListBox1_->count(); ++i) {
        const int row = RowOfItem(i);
        const TextMark mark = row < static_cast<int>(marks_.size()) ? marks_[static_cast<size_t>(row)] : TextMark{};
        QListWidgetItem* item = wideListBox1_->item(i);
        const QString label = TextMarkLabel(mark);
        if (item->data(MarkLabelRole).toString() == label && item->data(MarkKindRole).toInt() == int(mark.Kind))
            continue;
        const QString hint = TextMarkHint(mark);
        item->setData(MarkKindRole, static_cast<int>(mark.Kind));
        item->setData(MarkLabelRole, label);
        item->setData(Qt::StatusTipRole, hint);
        item->setData(Qt::AccessibleDescriptionRole, hint);
    }
    if (QListWidgetItem* item = wideListBox1_->currentItem())
        hintLine_->setText(item->data(Qt::StatusTipRole).toString());
}

int CollectionPanel::RowOfItem(int item) const
{
    return item >= 0 && item < static_cast<int>(shownRows_.size()) ? shownRows_[static_cast<size_t>(item)] : -1;
}

int CollectionPanel::ItemOfRow(int row) const
{
    if (row < 0)
        return -1;
    const auto at = std::find(shownRows_.begin(), shownRows_.end(), row);
    return at == shownRows_.end() ? -1 : static_cast<int>(at - shownRows_.begin());
}

int CollectionPanel::CurrentRow() const { return RowOfItem(wideListBox1_->currentRow()); }

void CollectionPanel::SelectRow(int row, bool revealHidden)
{
    wideListBox1_->clearSelection();
    if (row < 0 || row >= static_cast<int>(titles_.size()))
        return;
    if (ItemOfRow(row) < 0 && revealHidden && dueOnly_->isChecked())
        dueOnly_->setChecked(false);  // refills through ShowOnlyDue
    const int item = ItemOfRow(row);
    if (item < 0)
        return;
    wideListBox1_->setCurrentRow(item, QItemSelectionModel::ClearAndSelect);
    wideListBox1_->scrollToItem(wideListBox1_->item(item));
}

void CollectionPanel::DeleteSelected()
{
    if (!host_)
        return;
    std::vector<int> rows;
    for (int i = 0; i < wideListBox1_->count(); ++i) {
        if (wideListBox1_->item(i)->isSelected())
            rows.push_back(RowOfItem(i));
    }
    std::sort(rows.begin(), rows.end());
    if (rows.empty()) {
        host_->ShowMessageBox(QStringLiteral("Please select something first !"), QStringLiteral("Ok"));
        return;
    }
    const bool confirmed =
        host_->ShowMessageBox(QStringLiteral("Delete selected items?"), QStringLiteral("Yes"), QStringLiteral("Cancel"));
    wideListBox1_->setFocus();
    if (!confirmed)
        return;
    const CollectionChange change = collection_->Remove(std::move(rows));
    // The list follows the table whether or not the file was written.
    host_->RefreshCollectionList();
    wideListBox1_->setFocus();
    if (!change.Report().isEmpty())
        host_->ShowMessageBox(change.Report(), QStringLiteral("Ok"));
}

void CollectionPanel::SortTitles(bool ascending)
{
    if (!host_ || wideListBox1_->count() == 0)
        return;
    // A title order asked for replaces the due order.
    if (dueSort_->isChecked()) {
        const QSignalBlocker blocker(dueSort_);
        dueSort_->setChecked(false);
    }
    collection_->Sort(ascending);
    host_->RefreshCollectionList();
}

void CollectionPanel::ShowOnlyDue(bool on)
{
    if (on && !marksWanted_)
        RefreshMarks();
    FillList(true);
}

void CollectionPanel::SortByDue(bool on)
{
    if (on && !marksWanted_)
        RefreshMarks();
    FillList(true);
    if (QListWidgetItem* item = wideListBox1_->currentItem())
        wideListBox1_->scrollToItem(item);
}

void CollectionPanel::ApplyFilter(const QString& text)
{
    if (!isVisible())
        return;
    const QString filter = Folded(text);
    if (filter.isEmpty()) {
        wideListBox1_->clearSelection();
        return;
    }
    for (int i = 0; i < wideListBox1_->count(); ++i) {
        QListWidgetItem* item = wideListBox1_->item(i);
        item->setSelected(Folded(item->text()).contains(filter));
    }
}

void CollectionPanel::SetListBlocked(bool blocked)
{
    if (blocked)
        timer2_->stop();  // a load waiting for its timer would act under the editor
    wideListBox1_->setEnabled(!blocked);
    panel7_->setEnabled(!blocked);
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
    wideListBox1_->setGeometry(0, 0, w, std::max(0, h - BarHeight));
    panel7_->setGeometry(0, h - BarHeight, w, BarHeight);
    memo1_->setGeometry(8, 6, 248, 51);
    flatButton5_->move(8, 58);
    flatButton4_->move(8 + 104 + 8, 58);
    wideEdit2_->move(w - 79 - 8, 60);
    label10_->move(wideEdit2_->x() - label10_->width() - 6, 62);
    hintLine_->setGeometry(264, 6, std::max(0, w - 264 - 8), 16);
}

} // namespace versewell
