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
// Fixed pixel layout: the top bar is 37 high, the body starts at 113 (under the body label at 93),
// and the scroll bar takes the right 26 pixels of the body's row; resizeEvent places everything
// from these.
constexpr int TopBarHeight = 37;
constexpr int BodyTop = 113;
constexpr int BarWidth = 26;
// The typing limit of the title box; SetTitle and the textEdited handler raise the box's maximum
// above it only to fit a longer title that was set, so such a title can shrink back to 25 but
// never grow.
constexpr int TitleLength = 25;

// Blank to both ends: every character is of code 32 or less.
bool IsBlankTitle(const QString& title)
{
    // Codes up to 32 are the space and the control characters, so a title of only spaces or tabs
    // counts as blank; an empty title skips the loop and is blank too.
    for (const QChar c : title) {
        if (c.unicode() > 32)
            return false;
    }
    return true;
}
} // namespace

// The members are declared in the order listed here, so body_ is built after the bar it is handed;
// every child belongs to this panel, the two buttons to the top bar.
EditorPanel::EditorPanel(QWidget* parent)
    : QWidget(parent),
      placement_(new OverlayPlacement(this)),
      topBar_(new QWidget(this)),
      acceptButton_(new FlatButton(QStringLiteral("Accept"), topBar_)),
      cancelButton_(new FlatButton(QStringLiteral("Cancel"), topBar_)),
      titleLabel_(new QLabel(QStringLiteral("Title:"), this)),
      titleBox_(new QLineEdit(QStringLiteral("Untitled"), this)),
      bodyLabel_(new QLabel(QStringLiteral("Text:"), this)),
      bodyScrollBar_(new FlatScrollBar(this)),
      body_(new EditorBody(bodyScrollBar_, this))
{
    setObjectName(QStringLiteral("EditorPanel"));
    SetPanelColours(this, Grey(70), Grey(192));
    // Starts hidden; Place shows it over the view area when AddNew, EditCurrent or AddNewHolding
    // runs.
    hide();

    SetPanelColours(topBar_, Grey(55), Grey(128));
    for (FlatButton* button : {acceptButton_, cancelButton_}) {
        StyleOverlayButton(button, Grey(55));
        button->resize(74, 25);
    }
    acceptButton_->move(2, 4);
    cancelButton_->move(85, 4);
    for (QLabel* label : {titleLabel_, bodyLabel_}) {
        label->setFont(PixelFont(QStringLiteral("Arial"), 13));
        label->setTextFormat(Qt::PlainText);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        // Sizes each label to its text after its font is set, so the move calls below only place
        // them.
        label->adjustSize();
    }
    titleLabel_->move(3, 42);
    titleLabel_->setBuddy(titleBox_);
    bodyLabel_->setBuddy(body_);
    bodyScrollBar_->setAccessibleName(QStringLiteral("Text scroll bar"));
    bodyLabel_->move(3, 93);
    titleBox_->setFont(PixelFont(QStringLiteral("Arial"), 13));
    titleBox_->setFrame(false);
    titleBox_->setMaxLength(TitleLength);
    SetPanelColours(titleBox_, Grey(70), Grey(192));
    // Only typing is held to 25 characters: a longer stored title opens whole
    // and can be shortened, never lengthened.
    connect(titleBox_, &QLineEdit::textEdited, this,
            [this](const QString& text) { titleBox_->setMaxLength(std::max<int>(TitleLength, text.size())); });
    body_->setFont(PixelFont(QStringLiteral("Arial"), 13));
    SetPanelColours(body_, Grey(70), Grey(192));
    SetPanelColours(body_->viewport(), Grey(70), Grey(192));
    bodyScrollBar_->SetBarColor(Grey(128));
    bodyScrollBar_->SetArrowColor(Grey(128));
    bodyScrollBar_->SetBorderColor(Grey(128));
    bodyScrollBar_->SetFaceColor(Grey(70));

    connect(acceptButton_, &FlatButton::clicked, this, [this] { Accept(); });
    connect(cancelButton_, &FlatButton::clicked, this, [this] { Cancel(); });
}

EditorPanel::~EditorPanel() = default;

// Until this runs host_ is null and AddNew, EditCurrent, AddNewHolding and Accept return at once;
// the three objects are kept by pointer and must outlive the panel.
void EditorPanel::Connect(CollectionHost& host, TextCollection& collection, CollectionPanel& panel)
{
    host_ = &host;
    collection_ = &collection;
    collectionPanel_ = &panel;
}

void EditorPanel::SetTitle(const QString& title)
{
    titleBox_->setMaxLength(std::max<int>(TitleLength, title.size()));
    titleBox_->setText(title);
}

void EditorPanel::AddNew()
{
    if (!host_)
        return;
    host_->HideOtherPanels();
    editorMode_ = EditorMode::NewText;
    // With text on the clipboard, insertPlainText replaces this selection, that is the whole old
    // body; without it the old body stays, all selected.
    body_->selectAll();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    if (clip && clip->hasText())
        body_->insertPlainText(clip->text());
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
    // Example: no row shown (-1) and the collection's current row 4 gives row 4; both -1 gives row
    // 0 through std::max.
    const int openedRow = std::max(0, shown >= 0 ? shown : collection_->CurrentRow());
    const TextEntry entry = collection_->Entry(openedRow);
    // Kept by value: Accept hands Update the entry itself, title and body, not its row, which may
    // move while the editor is open.
    openedEntry_ = entry;
    SetTitle(QString::fromStdU16String(entry.Title));
    body_->SetBodyText(entry.Text);
    Place();
}

void EditorPanel::AddNewHolding(const TextEntry& entry)
{
    if (!host_)
        return;
    host_->HideOtherPanels();
    // NewText, so Accept adds rather than updates; openedEntry_ keeps whatever it held and is read
    // only in ChangeText.
    editorMode_ = EditorMode::NewText;
    SetTitle(QString::fromStdU16String(entry.Title));
    body_->SetBodyText(entry.Text);
    Place();
}

bool EditorPanel::HasUnsavedChanges() const
{
    // Compared with the snapshot Place took, so a change typed and then undone by hand counts as
    // none; a hidden panel reports none.
    return isVisible() && (titleBox_->text() != openedTitle_ || body_->BodyText() != openedBody_);
}

void EditorPanel::Place()
{
    // The snapshot is taken after the title and body are filled, and SyncBar runs after placing
    // because the bar's fit depends on the body's new height.
    openedTitle_ = titleBox_->text();
    openedBody_ = body_->BodyText();
    placement_->PlaceOver(host_->ViewArea());
    body_->SyncBar();
    body_->setFocus();
}

void EditorPanel::Accept()
{
    if (!host_)
        return;
    // Hidden first, so hideEvent unblocks the collection list before it is refilled and selected
    // below.
    hide();
    if (IsBlankTitle(titleBox_->text()))
        SetTitle(QStringLiteral("Untitled"));
    const TextEntry entry{titleBox_->text().toStdU16String(), body_->BodyText()};
    const bool changing = editorMode_ == EditorMode::ChangeText;
    // Taken before Update, from the noted entry: the drills are told the body that was replaced,
    // not the one shown when the editor opened.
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
    // Only with the collection panel hidden is the stored text loaded into the view; with it open
    // the list just takes the focus.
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
    // Cancel only hides: the collection is untouched and the title and body keep their text until
    // an open method sets them.
    if (collectionPanel_ && collectionPanel_->isVisible())
        collectionPanel_->List()->setFocus();
}

void EditorPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    topBar_->setGeometry(0, 0, w, TopBarHeight);
    titleBox_->setGeometry(0, 59, w, 22);
    // Clamped at 0 so a panel lower than 113 or narrower than 26 pixels gives empty rather than
    // negative sizes.
    const int bodyHeight = std::max(0, height() - BodyTop);
    body_->setGeometry(0, BodyTop, std::max(0, w - BarWidth), bodyHeight);
    bodyScrollBar_->setGeometry(w - BarWidth, BodyTop, BarWidth, bodyHeight);
    body_->SyncBar();
}

void EditorPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The list takes no input while the editor is open; hideEvent lifts the block on every hide,
    // by Accept, Cancel or otherwise.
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
