// SPDX-License-Identifier: GPL-3.0-or-later
// The hint band: the hint of the control under the pointer, with its key.
#include "app/mode_bar.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/title_strip.h"
#include "app/view_area_panel.h"
#include "collection/collection_panel.h"
#include "collection/editor_panel.h"
#include "interaction/hint_box.h"
#include "settings/information_panel.h"
#include "widgets/rich_memo.h"

namespace versewell {

void TForm1::ApplicationEvents1Hint(const QString& hint)
{
    if (!form2_)
        return;
    HintBox* box = form2_->Hints();
    box->HideHint();
    if (!state_.ShowHints || form2_->Editor()->isVisible() || form2_->Collection()->isVisible() ||
        form2_->Information()->isVisible())
        return;
    if (hint.isEmpty())
        return;
    box->Prepare(hint, this,
                 HintPlacement{
                     .ViewArea = panel1_->geometry(),
                     .LineHeight = richMemo1_->LineHeight(),
                     .ModeBarShown = panel3_->isVisibleTo(panel1_),
                     .TitleHeight = TitleStrip::Height,
                     .ViewHeight = richMemo1_->height(),
                 });
}

void TForm1::SetHolder(TForm2* holder)
{
    form2_ = holder;
    ConnectCollectionPanels();
    ConnectPracticePanels();
    // The band stays hidden while these panels are shown, and goes away when
    // one of them opens under a pointer that rests on the same control.
    for (QWidget* panel : std::initializer_list<QWidget*>{holder->Editor(), holder->Collection(), holder->Information()})
        holder->Hints()->HideWhenShown(panel);
}

void TForm1::HideHintBox()
{
    if (form2_)
        form2_->Hints()->HideHint();
}

} // namespace versewell
