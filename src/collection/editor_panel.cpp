// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor_panel.h"

#include "collection/collection_host.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/editor_body.h"
#include "collection/overlay_placement.h"
#include "widgets/flat_button.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/panel_look.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

namespace versewell {

namespace {
constexpr int TopBarHeight = 37;
constexpr int BodyTop = 113;
constexpr int BarWidth = 26;
constexpr int TitleLength = 25;

// Blank to both ends: every character is of code 32 or less.
bool IsBlankTitle(const QString& title)
{
    for (const QChar c : title) {
        if (c.unicode() > 32)
            return false;
    }
    return true;
}
} // namespace

EditorPanel::EditorPanel(QWidget* parent)
    : QWidget(parent),
      placement_(new OverlayPlacement(this)),
      panel5_(new QWidget(this)),
      flatButton1_(new FlatButton(QStringLiteral("Accept"), panel5_)),
      flatButton2_(new FlatButton(QStringLiteral("Cancel"), panel5_)),
      label1_(new QLabel(QStringLiteral("Title:"), this)),
      wideEdit1_(new QLineEdit(QStringLiteral("Untitled"), this)),
      label2_(new QLabel(QStringLiteral("Text:"), this)),
      flatScrollBar1_(new FlatScrollBar(this)),
      richMemo1_(new EditorBody(flatScrollBar1_, this))
{
    setObjectName(QStringLiteral("EditorPanel1"));
    SetPanelColours(this, Grey(70), Grey(192));
    hide();

    SetPanelColours(panel5_, Grey(55), Grey(128));
    for (FlatButton* button : {flatButton1_, flatButton2_}) {
        StyleOverlayButton(button, Grey(55));
        button->resize(74, 25);
    }
    flatButton1_->move(2, 4);
    flatButton2_->move(85, 4);
    for (QLabel* label : {label1_, label2_}) {
        label->setFont(PixelFont(QStringLiteral("Arial"), 13));
        label->setTextFormat(Qt::PlainText);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        label->adjustSize();
    }
    label1_->move(3, 42);
    label1_->setBuddy(wideEdit1_);
    label2_->setBuddy(richMemo1_);
    flatScrollBar1_->setAccessibleName(QStringLiteral("Text scroll bar"));
    label2_->move(3, 93);
    wideEdit1_->setFont(PixelFont(QStringLiteral("Arial"), 13));
    wideEdit1_->setFrame(false);
    wideEdit1_->setMaxLength(TitleLength);
    SetPanelColours(wideEdit1_, Grey(70), Grey(192));
    // Only typing is held to 25 characters: a longer stored title opens whole
    // and can be shortened, never lengthened.
    connect(wideEdit1_, &QLineEdit::textEdited, this,
            [this](const QString& text) { wideEdit1_->setMaxLength(std::max<int>(TitleLength, text.size())); });
    richMemo1_->setFont(PixelFont(QStringLiteral("Arial"), 13));
    SetPanelColours(richMemo1_, Grey(70), Grey(192));
    SetPanelColours(richMemo1_->viewport(), Grey(70), Grey(192));
    flatScrollBar1_->SetBarColor(Grey(128));
    flatScrollBar1_->SetArrowColor(Grey(128));
    flatScrollBar1_->SetBorderColor(Grey(128));
    flatScrollBar1_->SetFaceColor(Grey(70));

    connect(flatButton1_, &FlatButton::clicked, this, [this] { Accept(); });
    connect(flatButton2_, &FlatButton::clicked, this, [this] { Cancel(); });
}

EditorPanel::~EditorPanel() = default;

void EditorPanel::Connect(CollectionHost& host, TextCollection& collection, CollectionPanel& panel)
{
    host_ = &host;
    collection_ = &collection;
    collectionPanel_ = &panel;
}

void EditorPanel::SetTitle(const QString& title)
{
    wideEdit1_->setMaxLength(std::max<int>(TitleLength, title.size()));
    wideEdit1_->setText(title);
}

void EditorPanel::AddNew()
{
    if (!host_)
        return;
    host_->HideOtherPanels();
    editorMode_ = EditorMode::NewText;
    richMemo1_->selectAll();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    if (clip && clip->hasText())
        richMemo1_->insertPlainText(clip->text());
    SetTitle(QStringLiteral("Untitled"));
    Place();
}

void EditorPanel::EditCurrent()
{
    if (!host_)
        return;
    host_->HideOtherPanels();
    editorMode_ = EditorMode::ChangeText;
    // The current item's row; with none shown (the due filter hides the
    // loaded text) the current record.
    const int shown = collectionPanel_->CurrentRow();
    const int openedRow = std::max(0, shown >= 0 ? shown : collection_->CurrentRow());
    const TextEntry entry = collection_->Entry(openedRow);
    openedEntry_ = entry;
    SetTitle(QString::fromStdU16String(entry.Title));
    richMemo1_->SetBodyText(entry.Text);
    Place();
}

void EditorPanel::AddNewHolding(const TextEntry& entry)
{
    if (!host_)
        return;
    host_->HideOtherPanels();
    editorMode_ = EditorMode::NewText;
    SetTitle(QString::fromStdU16String(entry.Title));
    richMemo1_->SetBodyText(entry.Text);
    Place();
}

bool EditorPanel::HasUnsavedChanges() const
{
    return isVisible() && (wideEdit1_->text() != openedTitle_ || richMemo1_->BodyText() != openedBody_);
}

void EditorPanel::Place()
{
    openedTitle_ = wideEdit1_->text();
    openedBody_ = richMemo1_->BodyText();
    placement_->PlaceOver(host_->ViewArea());
    richMemo1_->SyncBar();
    richMemo1_->setFocus();
}

void EditorPanel::Accept()
{
    if (!host_)
        return;
    hide();
    if (IsBlankTitle(wideEdit1_->text()))
        SetTitle(QStringLiteral("Untitled"));
    const TextEntry entry{wideEdit1_->text().toStdU16String(), richMemo1_->BodyText()};
    const bool changing = editorMode_ == EditorMode::ChangeText;
    const std::u16string oldBody = changing ? openedEntry_.Text : std::u16string();
    const CollectionChange change = changing ? collection_->Update(openedEntry_, entry) : collection_->Add(entry);
    // The body changed in memory whether or not texts.dat could be written
    // (the next write stores it), so the drills follow it now; their edit row
    // names the title the body is stored under, which is another than the one
    // typed when another program changed the same text meanwhile.
    if (changing && oldBody != entry.Text) {
        const std::u16string storedTitle =
            change.SelectRow >= 0 ? collection_->Entry(change.SelectRow).Title : entry.Title;
        host_->TextBodyChanged(storedTitle, oldBody, entry.Text);
    }
    // The list follows the table whether or not the file was written.
    host_->RefreshCollectionList();
    collectionPanel_->SelectRow(change.SelectRow);
    if (!collectionPanel_->isVisible())
        host_->LoadSelectedText();
    else
        collectionPanel_->List()->setFocus();
    if (!change.Report().isEmpty())
        host_->ShowMessageBox(change.Report(), QStringLiteral("Ok"));
}

void EditorPanel::Cancel()
{
    hide();
    if (collectionPanel_ && collectionPanel_->isVisible())
        collectionPanel_->List()->setFocus();
}

void EditorPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    panel5_->setGeometry(0, 0, w, TopBarHeight);
    wideEdit1_->setGeometry(0, 59, w, 22);
    const int bodyHeight = std::max(0, height() - BodyTop);
    richMemo1_->setGeometry(0, BodyTop, std::max(0, w - BarWidth), bodyHeight);
    flatScrollBar1_->setGeometry(w - BarWidth, BodyTop, BarWidth, bodyHeight);
    richMemo1_->SyncBar();
}

void EditorPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (collectionPanel_)
        collectionPanel_->SetListBlocked(true);
}

void EditorPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (collectionPanel_)
        collectionPanel_->SetListBlocked(false);
}

} // namespace versewell
