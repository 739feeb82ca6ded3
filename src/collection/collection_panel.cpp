// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/collection_panel.h"

#include "collection/collection_host.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/editor_panel.h"
#include "collection/overlay_placement.h"
#include "widgets/flat_button.h"
#include "widgets/panel_look.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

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
      popupMenu1_(new QMenu(this))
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

    popupMenu1_->addAction(QStringLiteral("Sort titles from A-Z"), this, [this] { SortTitles(true); });
    popupMenu1_->addAction(QStringLiteral("Sort titles from Z-A"), this, [this] { SortTitles(false); });
    popupMenu1_->addAction(QStringLiteral("Restore a backup..."), this, [this] { RestoreBackup(); });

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
    if (wideListBox1_->count() == 0) {
        host_->ShowMessageBox(QStringLiteral("There are no texts in the list."), QStringLiteral("Ok"));
        return;
    }
    host_->HideOtherPanels();
    placement_->PlaceOver(host_->ViewArea());
    SelectRow(collection_->CurrentRow());
    wideListBox1_->setFocus();
}

void CollectionPanel::Refill()
{
    wideListBox1_->clear();
    if (collection_)
        wideListBox1_->addItems(collection_->Titles());
    wideListBox1_->clearSelection();
    if (wideListBox1_->count() > 0)
        wideListBox1_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void CollectionPanel::SelectRow(int row)
{
    wideListBox1_->clearSelection();
    if (row < 0 || row >= wideListBox1_->count())
        return;
    wideListBox1_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    wideListBox1_->scrollToItem(wideListBox1_->item(row));
}

void CollectionPanel::DeleteSelected()
{
    if (!host_)
        return;
    std::vector<int> rows;
    for (int i = 0; i < wideListBox1_->count(); ++i) {
        if (wideListBox1_->item(i)->isSelected())
            rows.push_back(i);
    }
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
    collection_->Sort(ascending);
    host_->RefreshCollectionList();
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
}

} // namespace versewell
