// SPDX-License-Identifier: GPL-3.0-or-later
// Building and placing the main window's controls.
#include "app/mode_bar.h"
#include "app/main_window.h"
#include "app/title_strip.h"
#include "app/frame_image.h"
#include "app/view_area_panel.h"
#include "app/panel_host.h"
#include "interaction/hint_box.h"
#include "interaction/reveal_box.h"
#include "widgets/scroll_sync.h"
#include "interaction/view_caret.h"
#include "settings_panels/options_panel.h"
#include "widgets/check_label.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QLabel>

namespace versewell {

namespace {
// Width in pixels of the line-number gutter; LayoutViewArea always gives the gutter this width,
// but shifts the view right by it only while the gutter is visible.
constexpr int GutterWidth = 45;
// Width in pixels of the scroll bar strip; the view adds it to its 10-pixel margin in SetMargins,
// which keeps its text clear of the bar.
constexpr int ScrollBarWidth = 25;

} // namespace

// Builds the window's controls, wires their signals to the window's handlers and sets the look of
// the view and gutter; the view must exist before revealBox_, caretGuard_ and viewScroll_, which
// take it by reference, and CreateDrillControls runs near the end because it uses the view and the
// title strip made here.
void MainWindow::CreateControls()
{
    logo_ = new FrameImage(LogoPicture(), QString(), false, this);

    // The loop below puts entry i into tools_[i], and the connections find buttons by ToolSlot, so
    // these pairs must follow ToolSlot's order for each picture and hint to land on the button its
    // slot connects.
    const std::array<std::pair<ToolImage, const char*>, ToolSlotCount> tools{{
        {ToolImage::Close, "Close the application"},
        {ToolImage::IncreaseFont, "Increase font    [ + ]"},
        {ToolImage::DecreaseFont, "Decrease font  [ - ]"},
        {ToolImage::QuickReveal, "Quickly reveal the text while the mouse is down   [Space]"},
        {ToolImage::Collection, "Show available texts in collection"},
        {ToolImage::AddNew, "Add new text to the collection from the clipboard"},
        {ToolImage::Edit, "Edit the current text"},
        {ToolImage::Info, "Info and keyboard shortcuts"},
        {ToolImage::Options, "Display options"},
    }};
    for (int i = 0; i < ToolSlotCount; ++i)
        tools_[i] = new FrameImage(ToolPicture(tools[i].first), QString::fromUtf8(tools[i].second), true, this);
    modeBarToggle_ = new FrameImage(ToolPicture(ToolImage::ToggleToolbar),
                             QStringLiteral("Show/Hide the toolbar  [Enter]"), true, this);
    resizeGrip_ = new FrameImage(GripPicture(), QStringLiteral("Drag to resize the window"), false, this);

    // Close acts on a click, while the two font buttons act on Pressed, so the size changes as
    // soon as the button goes down.
    connect(tools_[static_cast<int>(ToolSlot::Close)], &FrameImage::Clicked, this, [this] { CloseWindow(); });
    connect(tools_[static_cast<int>(ToolSlot::IncreaseFont)], &FrameImage::Pressed, this,
            [this] { EnlargeFont(); });
    connect(tools_[static_cast<int>(ToolSlot::DecreaseFont)], &FrameImage::Pressed, this,
            [this] { ShrinkFont(); });
    // Connects a slot's Clicked signal straight to a member function that takes no arguments; the
    // five plain click handlers below use it.
    const auto onClick = [this](ToolSlot slot, void (MainWindow::*handler)()) {
        connect(tools_[static_cast<int>(slot)], &FrameImage::Clicked, this, handler);
    };
    onClick(ToolSlot::Collection, &MainWindow::ShowCollection);
    onClick(ToolSlot::AddNew, &MainWindow::AddFromClipboard);
    onClick(ToolSlot::Edit, &MainWindow::EditCurrentText);
    onClick(ToolSlot::Info, &MainWindow::ShowInformation);
    onClick(ToolSlot::Options, &MainWindow::ShowDisplayOptions);
    // The image keeps the pointer while a button is held on it, so the
    // release ends the reveal wherever it happens.
    connect(tools_[static_cast<int>(ToolSlot::QuickReveal)], &FrameImage::Pressed, this,
            [this] { StartQuickReveal(); });
    connect(tools_[static_cast<int>(ToolSlot::QuickReveal)], &FrameImage::Released, this,
            [this] { EndQuickReveal(); });
    // The toolbar toggle acts on press rather than on click.
    connect(modeBarToggle_, &FrameImage::Pressed, this, [this] { ToggleModeBar(); });

    // The strip, mode bar, gutter, view, scroll bar and reveal box are children of viewArea_, so
    // LayoutViewArea places them in the view area's coordinates.
    viewArea_ = new ViewAreaPanel(this);
    titleStrip_ = new TitleStrip(viewArea_);
    connect(titleStrip_->SaveImage(), &FrameImage::Clicked, this, &MainWindow::SaveViewAsPage);
    modeBar_ = new ModeBar(viewArea_);
    gutter_ = new RichMemo(viewArea_);
    view_ = new RichMemo(viewArea_);
    scrollBar_ = new FlatScrollBar(viewArea_);
    view_->setAccessibleName(QStringLiteral("Text"));
    gutter_->setAccessibleName(QStringLiteral("Line numbers"));
    scrollBar_->setAccessibleName(QStringLiteral("Text scroll bar"));
    revealBox_ = new RevealBox(*view_, state_, viewArea_);
    // The callback asks panelHost_ each time it runs and returns null while no panel host is set.
    revealBox_->SetOverlayAbove([this]() -> QWidget* { return panelHost_ ? panelHost_->Options() : nullptr; });
    revealBox_->HideOnForeignMoves();
    caretGuard_ = new ViewCaretGuard(*view_);
    hintSource_ = new HintSource(this);
    connect(hintSource_, &HintSource::HintChanged, this, [this](const QString& hint) { ShowHint(hint); });

    view_->SetViewFont(RichMemo::DefaultFont());
    // The view reaches under its scroll bar, so the view's own background
    // fills that strip while the bar is hidden; the right margin keeps the
    // text clear of the bar either way.
    view_->SetMargins(10, 10 + ScrollBarWidth);
    view_->SetBackgroundPicture(TilePicture(1));
    // A disabled gutter takes no mouse or key input; it only shows the numbers that
    // UpdateLineNumbers writes.
    gutter_->setEnabled(false);
    gutter_->SetWordWrap(false);
    gutter_->SetDigitKeywords(false);
    gutter_->SetMargins(0, 0);
    gutter_->SetAlignment(Qt::AlignHCenter);
    gutter_->SetBackgroundColor(QColor(128, 128, 128));
    gutter_->SetTextColor(QColor(192, 192, 192));

    // The view area calls this on each of its resizes, so its children are placed again whenever
    // its geometry changes.
    viewArea_->OnResize = [this] { LayoutViewArea(); };

    // The bar follows the view's scrolling; before each follow the reveal box is hidden and the
    // gutter numbers are refreshed for the lines now in view.
    viewScroll_ = std::make_unique<ScrollLink>(*view_, *scrollBar_, ScrollLink::Options{
        .BarFollowsView = true,
        .UseEchoMark = true,
        .BeforeBarFollows = [this] {
            revealBox_->hide();
            UpdateLineNumbers();
        },
    });

    // Display modes are numbered from 1 to DisplayModeCount; each lambda captures its own mode
    // number by value.
    for (int mode = 1; mode <= DisplayModeCount; ++mode)
        connect(modeBar_->ModeLabel(static_cast<DisplayMode>(mode)), &CheckLabel::Pressed, this,
                [this, mode] { ChooseMode(static_cast<DisplayMode>(mode)); });
    // The gutter follows the pointer too, so its numbers are always current.
    connect(view_, &RichMemo::MouseMoved, this, [this](QPoint pos) { ViewMouseMove(pos); });
    connect(view_, &RichMemo::MousePressed, this, [this](QPoint pos) { ViewMousePress(pos); });
    connect(view_, &RichMemo::MouseReleased, this, [this] { ViewMouseRelease(); });
    connect(modeBar_->SpreadLabel(), &CheckLabel::Pressed, this, [this] { ToggleSpreadEvenly(); });
    connect(modeBar_->AmountBar(), &TrackBar::PositionChanged, this,
            [this](int position) { ChangeAmount(position); });
    CreateDrillControls();
    ConnectGutter();
}

// Stacks the title strip at the top and the mode bar at the bottom, with the gutter, view and
// scroll bar between them. For example, a 600-pixel-wide area with the gutter shown puts the view
// at x 45 with width 555, and the scroll bar at x 575.
void MainWindow::LayoutViewArea()
{
    const int w = viewArea_->width();
    const int h = viewArea_->height();
    titleStrip_->setGeometry(0, 0, w, TitleStrip::Height);
    const int bottom = modeBar_->isVisibleTo(viewArea_) ? h - ModeBar::Height : h;
    // The mode bar is placed even while hidden, so it already sits in place when ToggleModeBar
    // shows it; only its visibility moves the bottom edge of the text.
    modeBar_->setGeometry(0, h - ModeBar::Height, w, ModeBar::Height);
    const int top = TitleStrip::Height;
    const int gutter = gutter_->isVisibleTo(viewArea_) ? GutterWidth : 0;
    gutter_->setGeometry(0, top, GutterWidth, bottom - top);
    view_->setGeometry(gutter, top, w - gutter, bottom - top);
    // The scroll bar lies over the view's right edge rather than taking width from it.
    scrollBar_->setGeometry(w - ScrollBarWidth, top, ScrollBarWidth, bottom - top);
    UpdateLineNumbers();  // as many numbers as lines now fit
    // Runs after the view is placed, so the practice panels follow the new size of the area.
    PlacePracticePanels();
}

} // namespace versewell
