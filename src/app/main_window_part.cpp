// SPDX-License-Identifier: GPL-3.0-or-later
// A part of the text: the window's side of ShownPart, which owns the part.
#include "app/main_window.h"
#include "app/title_strip.h"
#include "engine/mask_counts.h"
#include "interaction/gutter_clicks.h"
#include "interaction/key_commands.h"
#include "interaction/reveal_box.h"
#include "progress/review_book.h"
#include "widgets/rich_memo.h"

#include <QTimer>

namespace versewell {

// Builds the callbacks ShownPart uses to reach the window; every hook captures this, so none may
// be called after the window is gone.
ShownPartHooks MainWindow::PartHooks()
{
    ShownPartHooks hooks;
    // Locked uses the same context the key table builds: true while a drill runs or the practice
    // panel, editor or collection panel is shown.
    hooks.Locked = [this] {
        const KeyContext context = KeysContext();
        return context.DrillRunning || context.PracticeShown || context.EditorShown || context.CollectionShown;
    };
    hooks.StopPractice = [this] { StopPractice(); };
    // The reveal box is hidden before composing because its lines go away; the view then returns
    // to its top line, and the gutter is renumbered for the new lines.
    hooks.Recompose = [this] {
        revealBox_->hide();
        ApplyDisplayMode(true);
        view_->SetFirstVisibleLine(0);
        UpdateLineNumbers();
    };
    hooks.RenumberGutter = [this] { UpdateLineNumbers(); };
    hooks.ShowCaption = [this](const QString& caption) { titleStrip_->SetPartCaption(caption); };
    // Once the view stands on the screen.
    hooks.Tell = [this](const QString& message) {
        // The message is captured by value because the box opens on a later pass of the event
        // loop.
        QTimer::singleShot(0, this, [this, message] { ShowMessageBox(message, QStringLiteral("Ok")); });
    };
    hooks.Reviews = [this]() -> ReviewBook& { return Reviews(); };
    return hooks;
}

void MainWindow::ConnectGutter()
{
    // A gutter click passes the view line and whether Shift was held on to shownPart_.
    new GutterClicks(*gutter_, *view_, [this](int viewLine, bool shift) { shownPart_.GutterClick(viewLine, shift); });
}

bool MainWindow::PractiseWeakLines() { return shownPart_.PractiseWeakLines(); }

void MainWindow::StartBuildUp() { shownPart_.StartBuildUp(); }

QString MainWindow::CountsCaption() const
{
    return QString::fromStdString(MaskCountsCaption(state_)) + shownPart_.CountsTail();
}

} // namespace versewell
