// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/backup_chooser.h"

#include "collection/overlay_placement.h"
#include "widgets/flat_button.h"
#include "widgets/panel_look.h"

#include <QLabel>
#include <QListWidget>

namespace versewell {

namespace {
constexpr QSize ChooserSize{300, 280};
constexpr int Margin = 8;
constexpr int PathRole = Qt::UserRole;
} // namespace

QString BackupCaption(const TextsBackup& copy)
{
    const QString when = copy.Taken.toString(copy.HasTime ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                          : QStringLiteral("yyyy-MM-dd"));
    QString count;
    if (copy.TextCount < 0)
        count = QStringLiteral("cannot be read");
    else if (copy.TextCount == 1)
        count = QStringLiteral("1 text");
    else
        count = QStringLiteral("%1 texts").arg(copy.TextCount);
    return when + QStringLiteral(" \u00B7 ") + count;
}

BackupChooser::BackupChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      caption_(new QLabel(QStringLiteral("Restore a backup"), this)),
      list_(new QListWidget(this)),
      restore_(new FlatButton(QStringLiteral("Restore"), this)),
      cancel_(new FlatButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Restore a backup"));
    setModal(true);
    SetPanelColours(this, Grey(55), Grey(192));
    caption_->setFont(PixelFont(QStringLiteral("Arial"), 13));
    SetPanelColours(caption_, Grey(55), Qt::white);
    list_->setFont(PixelFont(QStringLiteral("Arial"), 13));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setAccessibleName(QStringLiteral("Backups"));
    SetPanelColours(list_, Grey(70), Grey(192));
    for (FlatButton* button : {restore_, cancel_}) {
        StyleOverlayButton(button, Grey(55));
        button->resize(74, 25);
    }
    connect(restore_, &FlatButton::clicked, this, [this] {
        if (list_->currentItem() && list_->currentItem()->isSelected())
            accept();
    });
    connect(cancel_, &FlatButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (item->flags() & Qt::ItemIsEnabled)
            accept();
    });
    setFixedSize(ChooserSize);
}

QString BackupChooser::Choose(QWidget* owner, const std::vector<TextsBackup>& copies)
{
    list_->clear();
    for (const TextsBackup& copy : copies) {
        auto* item = new QListWidgetItem(BackupCaption(copy), list_);
        item->setData(PathRole, copy.Path);
        if (copy.TextCount < 0)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->flags() & Qt::ItemIsEnabled) {
            list_->setCurrentRow(i);
            break;
        }
    }
    if (owner) {
        const QRect main = owner->frameGeometry();
        move(main.left() + main.width() / 2 - width() / 2, main.top() + main.height() / 2 - height() / 2);
    }
    list_->setFocus();
    if (exec() != QDialog::Accepted || !list_->currentItem())
        return QString();
    return list_->currentItem()->data(PathRole).toString();
}

void BackupChooser::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    caption_->setGeometry(Margin, Margin, width() - 2 * Margin, 18);
    const int buttonsTop = height() - Margin - 25;
    list_->setGeometry(Margin, 2 * Margin + 18, width() - 2 * Margin, buttonsTop - 3 * Margin - 18);
    cancel_->move(width() - Margin - cancel_->width(), buttonsTop);
    restore_->move(cancel_->x() - Margin - restore_->width(), buttonsTop);
}

} // namespace versewell
