// SPDX-License-Identifier: GPL-3.0-or-later
// The current text in the view: collection list, wrapping, gutter, font size.
#include "app/main_window.h"
#include "app/panel_host.h"
#include "app/title_strip.h"
#include "app/view_area_panel.h"
#include "collection/collection_list.h"
#include "collection/collection_model.h"
#include "collection/collection_panel.h"
#include "collection/texts_table.h"
#include "collection/wrap.h"
#include "interaction/font_size.h"
#include "interaction/line_numbers.h"
#include "interaction/reveal_box.h"
#include "interaction/view_caret.h"
#include "widgets/rich_memo.h"

#include <QListWidget>
#include <QTimer>

namespace versewell {

namespace {
// Whole points to the pixel height the view draws with, at 96 dots per inch.
int PointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}
} // namespace

void MainWindow::RefreshCollectionList()
{
    reviewRoom_->ForgetTexts();
    if (panelHost_)
        panelHost_->Collection()->Refill();
}

void MainWindow::LoadSelectedText()
{
    if (!panelHost_)
        return;
    CollectionPanel* panel = panelHost_->Collection();
    panel->LoadTimer()->stop();
    // The item may stand for another row than its place in the list.
    const int row = panel->CurrentRow();
    if (row < 0)
        return;
    panel->hide();
    StopPractice();  // a drill or an attempt stays with its own text
    TextEntry entry = collection_->Entry(row);
    // Style marks in a text would restyle the view; they enter it as blanks.
    state_.CurrentText = WithoutStyleMarks(entry.Text);
    loadedTitle_ = entry.Title;
    loadedMarkedBody_.reset();
    if (entry.Text != state_.CurrentText)
        loadedMarkedBody_ = std::move(entry.Text);
    titleStrip_->SetCaption(QStringLiteral(" ") + QString::fromStdU16String(entry.Title));
    shownPart_.Load(entry.Title);
    RewrapCurrentText();
    ApplyDisplayMode(true);
    ArrangeFrame();  // the text was wrapped and composed for the frame as it stands
}

TextEntry MainWindow::LoadedEntry() const
{
    return {loadedTitle_.value_or(std::u16string()), loadedMarkedBody_.value_or(state_.CurrentText)};
}

void MainWindow::RewrapCurrentText()
{
    // The reveal box goes away with the old lines.
    revealBox_->hide();
    // While the start applies font, window and text one by one, nothing is
    // wrapped: the first composition wraps once, for all of them.
    if (state_.RenderSuspended) {
        wrapPending_ = true;
        wrappedWidth_ = -1;
        return;
    }
    wrapPending_ = false;
    // Wrapped by the view's layout rules at its width and font, without
    // handing the text to the view: the composition that follows every
    // re-wrap gives the view its lines.
    shownPart_.SetWholeLines(WrapTextForView(state_.CurrentText, view_->Metrics(), view_->WrapWidth()));
    wrappedWidth_ = view_->WrapWidth();
    wrappedFont_ = view_->ViewFont();
    ++wraps_;
    caretGuard_->Post();
}

void MainWindow::RewrapAfterResize()
{
    // The text and the font have not changed since the last wrap (each of
    // their changes re-wraps at once); only a new width needs new lines.
    if (view_->WrapWidth() == wrappedWidth_ && view_->ViewFont() == wrappedFont_) {
        revealBox_->hide();
        return;
    }
    RewrapCurrentText();
}

void MainWindow::UpdateLineNumbers()
{
    const bool wasShown = gutter_->isVisibleTo(viewArea_);
    versewell::UpdateLineNumbers(*view_, *gutter_, state_.ShowLineNumbers, shownPart_.GutterNumbers());
    if (gutter_->isVisibleTo(viewArea_) != wasShown)
        LayoutViewArea();  // the view takes or gives back the gutter's width
}

void MainWindow::ApplyFontSize(int newSize)
{
    const int firstWord = FirstVisibleWordIndex(state_.PlainLines, view_->FirstVisibleLine());
    settings_.FontSize = newSize;
    QFont font = view_->ViewFont();
    font.setPixelSize(PointsToPixels(newSize));
    view_->SetViewFont(font);
    UpdateLineNumbers();
    RewrapCurrentText();
    ApplyDisplayMode(false);
    view_->SetFirstVisibleLine(LineOfWordIndex(state_.PlainLines, firstWord));
}

void MainWindow::EnlargeFont() { KeyDown(KeyFontLarger); }

void MainWindow::ShrinkFont() { KeyDown(KeyFontSmaller); }

} // namespace versewell
