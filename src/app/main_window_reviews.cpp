// SPDX-License-Identifier: GPL-3.0-or-later
// The review room's links to the window: the collection list's marks, the
// title strip's count of due texts and the message box.
#include "app/main_window.h"
#include "app/panel_host.h"
#include "app/title_strip.h"
#include "collection/collection_panel.h"
#include "storage/data_folder.h"

#include <QTimer>

namespace versewell {

void MainWindow::CreateReviewRoom()
{
    ReviewRoomLinks links;
    links.Collection = [this]() -> TextCollection& { return *collection_; };
    links.Unwritten = [this] { return pendingRecords_.Records(); };
    links.RefreshListMarks = [this] {
        if (!panelHost_)
            return false;
        panelHost_->Collection()->RefreshMarks();
        return true;
    };
    links.ShowDueNotice = [this](const QString& notice) { titleStrip_->SetNotice(notice); };
    links.TellTrouble = [this](const QString& message) {
        progressMessage_ = message;
        QTimer::singleShot(0, this, [this, message] { ShowMessageBox(message, QStringLiteral("Ok")); });
    };
    reviewRoom_ = new ReviewRoom(std::move(links), DataFolder(), this);
    connect(reviewRoom_, &ReviewRoom::DueCountShown, this, &MainWindow::DueCountShown);
}

void MainWindow::ConnectReviewMarks()
{
    panelHost_->Collection()->MarksSource = [this] { return reviewRoom_->ListMarks(); };
}

} // namespace versewell
