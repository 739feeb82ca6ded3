// SPDX-License-Identifier: GPL-3.0-or-later
// The hint band: the hint of the control under the pointer, with its key.
#include "app/main_window.h"
#include "app/mode_bar.h"
#include "app/panel_host.h"
#include "app/title_strip.h"
#include "app/view_area_panel.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "interaction/hint_box.h"
#include "settings_panels/information_panel.h"
#include "widgets/rich_memo.h"

namespace versewell {

void MainWindow::ShowHint(const QString& hint)
{
    if (!panelHost_)
        return;
    HintBox* box = panelHost_->Hints();
    box->HideHint();
    if (!state_.ShowHints || panelHost_->Editor()->isVisible() || panelHost_->Collection()->isVisible() ||
        panelHost_->Information()->isVisible())
        return;
    if (hint.isEmpty())
        return;
    box->Prepare(hint, this,
                 HintPlacement{
                     .ViewArea = viewArea_->geometry(),
                     .LineHeight = view_->LineHeight(),
                     .ModeBarShown = modeBar_->isVisibleTo(viewArea_),
                     .TitleHeight = TitleStrip::Height,
                     .ViewHeight = view_->height(),
                 });
}

void MainWindow::SetPanelHost(PanelHost* holder)
{
    panelHost_ = holder;
    ConnectCollectionPanels();
    ConnectPracticePanels();
    // The band stays hidden while these panels are shown, and goes away when
    // one of them opens under a pointer that rests on the same control.
    for (QWidget* panel : std::initializer_list<QWidget*>{holder->Editor(), holder->Collection(), holder->Information()})
        holder->Hints()->HideWhenShown(panel);
}

void MainWindow::HideHintBox()
{
    if (panelHost_)
        panelHost_->Hints()->HideHint();
}

} // namespace versewell
