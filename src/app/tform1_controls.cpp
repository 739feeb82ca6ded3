// SPDX-License-Identifier: GPL-3.0-or-later
// Building and placing the main window's controls.
#include "app/mode_bar.h"
#include "app/tform1.h"
#include "app/title_strip.h"
#include "app/frame_image.h"
#include "app/view_area_panel.h"
#include "app/tform2.h"
#include "interaction/hint_box.h"
#include "interaction/reveal_box.h"
#include "widgets/scroll_sync.h"
#include "interaction/view_caret.h"
#include "settings/options_panel.h"
#include "widgets/check_label.h"
#include "widgets/flat_scroll_bar.h"
#include "widgets/pictures.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QLabel>

namespace versewell {

namespace {
// The width in pixels of the line-number gutter (richMemo2_) at the view area's left.
constexpr int GutterWidth = 45;
// The width of the flat scroll bar at the view area's right. The same width is added to the view's
// right margin.
constexpr int ScrollBarWidth = 25;

} // namespace

void TForm1::CreateControls()
{
    image2_ = new FrameImage(LogoPicture(), QString(), false, this);

    // Each pair is a tool's picture and its hint. The order must follow ToolSlot, because
    // tools_[i] is filled by position while the connections below pick images by ToolSlot.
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
    image12_ = new FrameImage(ToolPicture(ToolImage::ToggleToolbar),
                             QStringLiteral("Show/Hide the toolbar  [Enter]"), true, this);
    image13_ = new FrameImage(GripPicture(), QStringLiteral("Drag to resize the window"), false, this);

    // Close acts on a click, while the two font tools act as soon as the button is pressed.
    connect(tools_[static_cast<int>(ToolSlot::Close)], &FrameImage::Clicked, this, [this] { Image3Click(); });
    connect(tools_[static_cast<int>(ToolSlot::IncreaseFont)], &FrameImage::Pressed, this,
            [this] { Image4MouseDown(); });
    connect(tools_[static_cast<int>(ToolSlot::DecreaseFont)], &FrameImage::Pressed, this,
            [this] { Image5MouseDown(); });
    // Binds a slot's Clicked signal straight to a member handler that takes no arguments.
    const auto onClick = [this](ToolSlot slot, void (TForm1::*handler)()) {
        connect(tools_[static_cast<int>(slot)], &FrameImage::Clicked, this, handler);
    };
    onClick(ToolSlot::Collection, &TForm1::Image6Click);
    onClick(ToolSlot::AddNew, &TForm1::Image7Click);
    onClick(ToolSlot::Edit, &TForm1::Image8Click);
    onClick(ToolSlot::Info, &TForm1::Image9Click);
    onClick(ToolSlot::Options, &TForm1::Image11Click);
    // The image keeps the pointer while a button is held on it, so the
    // release ends the reveal wherever it happens.
    connect(tools_[static_cast<int>(ToolSlot::QuickReveal)], &FrameImage::Pressed, this,
            [this] { Image10MouseDown(); });
    connect(tools_[static_cast<int>(ToolSlot::QuickReveal)], &FrameImage::Released, this,
            [this] { Image10MouseUp(); });
    // The toolbar toggle acts on the press, not the click.
    connect(image12_, &FrameImage::Pressed, this, [this] { Image12MouseDown(); });

    // panel1_ is the parent of the title strip, the mode bar, both memos, the scroll bar and the
    // reveal box, and LayoutViewArea places all of them.
    panel1_ = new ViewAreaPanel(this);
    widePanel1_ = new TitleStrip(panel1_);
    connect(widePanel1_->SaveImage(), &FrameImage::Clicked, this, &TForm1::Image14Click);
    panel3_ = new ModeBar(panel1_);
    richMemo2_ = new RichMemo(panel1_);
    richMemo1_ = new RichMemo(panel1_);
    // The scroll bar is created after the view, so it stacks above the view where the view reaches
    // under it.
    flatScrollBar1_ = new FlatScrollBar(panel1_);
    richMemo1_->setAccessibleName(QStringLiteral("Text"));
    richMemo2_->setAccessibleName(QStringLiteral("Line numbers"));
    flatScrollBar1_->setAccessibleName(QStringLiteral("Text scroll bar"));
    borderPanel1_ = new RevealBox(*richMemo1_, state_, panel1_);
    // The options panel, when the second form exists, stays above the reveal box.
    borderPanel1_->SetOverlayAbove([this]() -> QWidget* { return form2_ ? form2_->Options() : nullptr; });
    borderPanel1_->HideOnForeignMoves();
    caretGuard_ = new ViewCaretGuard(*richMemo1_);
    hintSource_ = new HintSource(this);
    connect(hintSource_, &HintSource::HintChanged, this, [this](const QString& hint) { ApplicationEvents1Hint(hint); });

    richMemo1_->SetViewFont(RichMemo::DefaultFont());
    // The view reaches under its scroll bar, so the view's own background
    // fills that strip while the bar is hidden; the right margin keeps the
    // text clear of the bar either way.
    richMemo1_->SetMargins(10, 10 + ScrollBarWidth);
    richMemo1_->SetBackgroundPicture(TilePicture(1));
    // The gutter is disabled so that it takes no input. It only shows numbers, unwrapped and
    // centred on grey.
    richMemo2_->setEnabled(false);
    richMemo2_->SetWordWrap(false);
    richMemo2_->SetDigitKeywords(false);
    richMemo2_->SetMargins(0, 0);
    richMemo2_->SetAlignment(Qt::AlignHCenter);
    richMemo2_->SetBackgroundColor(QColor(128, 128, 128));
    richMemo2_->SetTextColor(QColor(192, 192, 192));

    // Every resize of the view area lays its children out again.
    panel1_->OnResize = [this] { LayoutViewArea(); };

    // The bar follows the view's scrolling. Just before it follows, the reveal box is hidden and
    // the gutter's numbers are redone for the new first line.
    viewScroll_ = std::make_unique<ScrollLink>(*richMemo1_, *flatScrollBar1_, ScrollLink::Options{
        .BarFollowsView = true,
        .UseEchoMark = true,
        .BeforeBarFollows = [this] {
            borderPanel1_->hide();
            UpdateLineNumbers();
        },
    });

    // Modes count from 1 while ModeLabelHandlers counts from 0, so mode m gets handler m-1.
    for (int mode = 1; mode <= DisplayModeCount; ++mode)
        connect(panel3_->ModeLabel(static_cast<DisplayMode>(mode)), &CheckLabel::Pressed, this,
                ModeLabelHandlers[mode - 1]);
    // The gutter follows the pointer too, so its numbers are always current.
    connect(richMemo1_, &RichMemo::MouseMoved, this, [this](QPoint pos) { RichMemo1MouseMove(pos); });
    connect(richMemo1_, &RichMemo::MousePressed, this, [this](QPoint pos) { RichMemo1MouseDown(pos); });
    connect(richMemo1_, &RichMemo::MouseReleased, this, [this] { RichMemo1MouseUp(); });
    connect(panel3_->SpreadLabel(), &CheckLabel::Pressed, this, [this] { Label10MouseDown(); });
    connect(panel3_->AmountBar(), &TrackBar::PositionChanged, this,
            [this](int position) { TrackBar1Change(position); });
    // These connections are made last, after the view, the gutter and the scroll bar exist.
    CreateDrillControls();
    ConnectGutter();
}

void TForm1::LayoutViewArea()
{
    const int w = panel1_->width();
    const int h = panel1_->height();
    widePanel1_->setGeometry(0, 0, w, TitleStrip::Height);
    // The view stops above the mode bar only while the bar is shown. Otherwise the view runs to
    // the panel's bottom.
    const int bottom = panel3_->isVisibleTo(panel1_) ? h - ModeBar::Height : h;
    // The mode bar is placed even while hidden, so it sits at the bottom whenever it is shown
    // again.
    panel3_->setGeometry(0, h - ModeBar::Height, w, ModeBar::Height);
    const int top = TitleStrip::Height;
    // A hidden gutter gives its width to the view. For example, at 800 pixels wide with the gutter
    // shown, the view spans x 45 to 800 and the bar x 775 to 800; the view's right margin of 35
    // keeps the text clear of the bar.
    const int gutter = richMemo2_->isVisibleTo(panel1_) ? GutterWidth : 0;
    richMemo2_->setGeometry(0, top, GutterWidth, bottom - top);
    richMemo1_->setGeometry(gutter, top, w - gutter, bottom - top);
    flatScrollBar1_->setGeometry(w - ScrollBarWidth, top, ScrollBarWidth, bottom - top);
    UpdateLineNumbers();  // as many numbers as lines now fit
    // The practice panels are placed after the view has its new size.
    PlacePracticePanels();
}

} // namespace versewell
