// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/backup_chooser.h"

#include "collection/overlay_placement.h"
#include "collection/restore_plan.h"
#include "widgets/flat_button.h"
#include "widgets/panel_look.h"

#include <QLabel>
#include <QListWidget>

namespace versewell {

namespace {
// The dialog is fixed at this size. With Margin 8, each list is (460 - 3 * 8) / 2 = 218 pixels
// wide. The lists start at 2 * 8 + 18 = 34, the buttons at 300 - 8 - 25 = 267, and the lists are
// 267 - 8 - 34 = 225 high.
constexpr QSize ChooserSize{460, 300};
constexpr int Margin = 8;
constexpr int CaptionHeight = 18;
constexpr int ButtonHeight = 25;
// The item data role that holds a copy's index into copies_, which SelectedCopy reads back.
constexpr int CopyRole = Qt::UserRole;
} // namespace

// A negative TextCount marks an unreadable copy, and Damage is added in parentheses only when it
// is known. A count of exactly 1 takes the singular.
QString BackupCaption(const TextsBackup& copy)
{
    const QString when = copy.Taken.toString(copy.HasTime ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                          : QStringLiteral("yyyy-MM-dd"));
    QString count;
    if (copy.TextCount < 0)
        count = copy.Damage.isEmpty() ? QStringLiteral("cannot be read")
                                      : QStringLiteral("cannot be read (%1)").arg(copy.Damage);
    else if (copy.TextCount == 1)
        count = QStringLiteral("1 text");
    else
        count = QStringLiteral("%1 texts").arg(copy.TextCount);
    // The date part and the count part are joined by a middle dot between spaces.
    return when + QStringLiteral(" \u00B7 ") + count;
}

// The widgets are built once and reused by every Choose call; only the lists' contents change.
BackupChooser::BackupChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      caption_(new QLabel(QStringLiteral("Restore a backup"), this)),
      list_(new QListWidget(this)),
      titlesCaption_(new QLabel(QStringLiteral("Its texts"), this)),
      titles_(new QListWidget(this)),
      restore_(new FlatButton(QStringLiteral("Restore all"), this)),
      restoreText_(new FlatButton(QStringLiteral("Restore this text"), this)),
      cancel_(new FlatButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Restore a backup"));
    setModal(true);
    SetPanelColours(this, Grey(55), Grey(192));
    for (QLabel* label : {caption_, titlesCaption_}) {
        label->setFont(PixelFont(QStringLiteral("Arial"), 13));
        SetPanelColours(label, Grey(55), Qt::white);
    }
    for (QListWidget* view : {list_, titles_}) {
        view->setFont(PixelFont(QStringLiteral("Arial"), 13));
        view->setFrameShape(QFrame::NoFrame);
        view->setWordWrap(true);  // a copy's reason for being unreadable may be long
        SetPanelColours(view, Grey(70), Grey(192));
    }
    list_->setAccessibleName(QStringLiteral("Backups"));
    titles_->setAccessibleName(QStringLiteral("Texts of the backup"));
    for (FlatButton* button : {restore_, restoreText_, cancel_}) {
        StyleOverlayButton(button, Grey(55));
        // A button is at least 74 pixels wide, otherwise its text's width plus 16: a caption 90
        // pixels wide gives 106.
        button->resize(std::max(74, button->fontMetrics().horizontalAdvance(button->text()) + 16), ButtonHeight);
    }
    connect(restore_, &FlatButton::clicked, this, &BackupChooser::ChooseCopy);
    connect(restoreText_, &FlatButton::clicked, this, &BackupChooser::ChooseText);
    connect(cancel_, &FlatButton::clicked, this, &QDialog::reject);
    // Enter or a double click activates an item. Both lambdas ignore the item passed and act on
    // the current selection, so a disabled copy still chooses nothing.
    connect(list_, &QListWidget::itemActivated, this, [this] { ChooseCopy(); });
    connect(titles_, &QListWidget::itemActivated, this, [this] { ChooseText(); });
    // Each change of copy reloads the titles and sets whether "Restore all" is enabled.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { ShowTitlesOf(SelectedCopy()); });
    connect(titles_, &QListWidget::itemSelectionChanged, this,
            [this] { restoreText_->setEnabled(!titles_->selectedItems().isEmpty()); });
    setFixedSize(ChooserSize);
}

// Gives -1 when nothing is selected or the selected item is disabled, that is, an unreadable copy.
// Otherwise it gives the index stored under CopyRole.
int BackupChooser::SelectedCopy() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty() || !(selected.front()->flags() & Qt::ItemIsEnabled))
        return -1;
    return selected.front()->data(CopyRole).toInt();
}

// The titles are cleared and "Restore this text" is disabled before anything is read. When
// BackupEntries gives nothing, the titles stay empty while "Restore all" stays enabled for a copy
// of 0 or more.
void BackupChooser::ShowTitlesOf(int copy)
{
    titles_->clear();
    restore_->setEnabled(copy >= 0);
    restoreText_->setEnabled(false);
    if (copy < 0)
        return;
    // The copy's file is read again on every change of selection; nothing is cached.
    const std::optional<std::vector<TextEntry>> entries = BackupEntries(copies_[std::size_t(copy)].Path);
    if (!entries)
        return;
    for (const TextEntry& entry : *entries)
        new QListWidgetItem(QString::fromStdU16String(entry.Title), titles_);
}

void BackupChooser::ChooseCopy()
{
    const int copy = SelectedCopy();
    if (copy < 0)
        return;
    // Text -1 asks for the whole copy.
    choice_ = {copy, -1};
    accept();
}

void BackupChooser::ChooseText()
{
    const int copy = SelectedCopy();
    const QList<QListWidgetItem*> selected = titles_->selectedItems();
    if (copy < 0 || selected.isEmpty())
        return;
    // The titles were added in entry order, so the title's row is the text's record in the copy,
    // counted from 0.
    choice_ = {copy, titles_->row(selected.front())};
    accept();
}

BackupChoice BackupChooser::Choose(QWidget* owner, const std::vector<TextsBackup>& copies)
{
    // State from an earlier call is replaced, and choice_ is reset so that a cancel yields Copy
    // -1.
    copies_ = copies;
    choice_ = {};
    list_->clear();
    int preselected = -1;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        auto* item = new QListWidgetItem(BackupCaption(copies[i]), list_);
        item->setData(CopyRole, static_cast<int>(i));
        // An unreadable copy can be neither enabled nor selected. The first readable copy in the
        // given order that holds at least one text becomes the preselection; a copy of 0 texts is
        // never preselected.
        if (copies[i].TextCount < 0) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setForeground(Grey(128));  // greyed: listed with its reason, never chosen
        }
        else if (preselected < 0 && copies[i].TextCount > 0)
            preselected = static_cast<int>(i);
    }
    list_->setCurrentRow(-1);
    if (preselected >= 0)
        list_->setCurrentRow(preselected);
    // Called directly, because no selection signal fires when nothing is preselected; this keeps
    // the titles and buttons in step with the list.
    ShowTitlesOf(SelectedCopy());
    if (owner) {
        const QRect main = owner->frameGeometry();
        // Centres on the owner's frame: a frame at left 100 and 800 wide puts the dialog's left
        // edge at 100 + 400 - 230 = 270.
        move(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 2 - height() / 2);
    }
    list_->setFocus();
    // Cancel, Escape or a close all return the default, which chooses nothing.
    if (exec() != QDialog::Accepted)
        return {};
    return choice_;
}

void BackupChooser::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int half = (width() - 3 * Margin) / 2;
    const int listsTop = 2 * Margin + CaptionHeight;
    const int buttonsTop = height() - Margin - ButtonHeight;
    const int listsHeight = buttonsTop - Margin - listsTop;
    caption_->setGeometry(Margin, Margin, half, CaptionHeight);
    titlesCaption_->setGeometry(2 * Margin + half, Margin, half, CaptionHeight);
    list_->setGeometry(Margin, listsTop, half, listsHeight);
    titles_->setGeometry(2 * Margin + half, listsTop, half, listsHeight);
    // The buttons are laid right to left from Cancel, each one Margin to the left of the one
    // before.
    cancel_->move(width() - Margin - cancel_->width(), buttonsTop);
    restoreText_->move(cancel_->x() - Margin - restoreText_->width(), buttonsTop);
    restore_->move(restoreText_->x() - Margin - restore_->width(), buttonsTop);
}

} // namespace versewell
