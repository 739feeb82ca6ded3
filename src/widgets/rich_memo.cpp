// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/rich_memo.h"

#include "widgets/right_to_left_layout.h"

#include "widgets/memo_painter.h"
#include "widgets/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace versewell {

namespace {

// Qt's angleDelta reports 120 units for one wheel notch, and each notch scrolls three lines.
constexpr int kWheelLinesPerNotch = 3;
constexpr int kWheelNotch = 120;

} // namespace

QFont RichMemo::DefaultFont()
{
    // Monospace 13 px text with a TypeWriter hint, so a fixed-pitch face is used if Courier New is
    // missing.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    return font;
}

RichMemo::RichMemo(QWidget* parent)
    : QWidget(parent), viewFont_(DefaultFont())
{
    // The layout keeps a raw pointer to these metrics. Whatever replaces `metrics_` must be handed
    // to the layout again, as SetViewFont does.
    metrics_ = std::make_unique<TextMetrics>(viewFont_);
    layout_.SetMetrics(metrics_.get());
    layout_.SetWrapWidth(WrapWidth());
    // paintEvent fills every exposed pixel itself, so Qt is told to skip erasing the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    EnableAccessibility();
    setMouseTracking(true);
}

RichMemo::~RichMemo() = default;

void RichMemo::SetText(const QString& text)
{
    // Stored levels are indexed by hard line, so any new text discards them.
    lineLevels_.clear();
    layout_.SetText(text);
    ContentChanged();
}

void RichMemo::SetWrappedText(std::u16string text)
{
    lineLevels_.clear();
    layout_.SetWrappedText(std::move(text));
    ContentChanged();
}

// Takes one vector of bidi levels per hard line, limited to lines present in both the text and
// `levels`. An empty entry means the line has no stored levels.
void RichMemo::SetLineLevels(std::vector<std::vector<std::uint8_t>> levels)
{
    const int count = std::min(layout_.HardLineCount(), static_cast<int>(levels.size()));
    for (int i = 0; i < count; ++i) {
        std::vector<std::uint8_t>& own = levels[static_cast<std::size_t>(i)];
        const QStringView text = layout_.HardLineView(i);
        if (own.empty())
            continue;
        // A line one unit longer than its levels that starts with U+200E or U+200F gets a level
        // for that mark prepended: 1 for U+200F, 0 for U+200E. Example: U+200F followed by "abc"
        // with levels {1,1,1} becomes {1,1,1,1}. Any entry whose length still differs from its
        // line's length is then cleared.
        if (own.size() + 1 == static_cast<std::size_t>(text.size())
            && (text[0] == QChar(0x200E) || text[0] == QChar(0x200F)))
            own.insert(own.begin(), text[0] == QChar(0x200F) ? 1 : 0);
        if (own.size() != static_cast<std::size_t>(text.size()))
            own.clear();
    }
    // Entries beyond the last hard line are dropped.
    levels.resize(static_cast<std::size_t>(count));
    lineLevels_ = std::move(levels);
    Repaint();
}

// Starts from the order OrderOf computes for the display line. When the hard line has stored
// levels, it takes the slice from shown.start for shown.length, so a wrapped piece keeps its part
// of the whole line's levels.
LineOrder RichMemo::LineOrderOf(int line) const
{
    const MemoLayout::DisplayLine& shown = Layout().Line(line);
    LineOrder order = OrderOf(Layout().LineView(line));
    if (shown.hardLine < static_cast<int>(lineLevels_.size())) {
        const std::vector<std::uint8_t>& levels = lineLevels_[static_cast<std::size_t>(shown.hardLine)];
        if (!levels.empty())
            order.Levels = std::span<const std::uint8_t>(levels).subspan(static_cast<std::size_t>(shown.start),
                                                                        static_cast<std::size_t>(shown.length));
    }
    return order;
}

QString RichMemo::Text() const
{
    return layout_.Text();
}

void RichMemo::Clear()
{
    lineLevels_.clear();
    layout_.Clear();
    ContentChanged();
}

void RichMemo::AppendLine(const QString& line)
{
    lineLevels_.clear();
    layout_.AppendLine(line);
    ContentChanged();
}

void RichMemo::SetWordWrap(bool on)
{
    layout_.SetWordWrap(on);
    ContentChanged();
}

void RichMemo::SetMargins(int left, int right)
{
    leftMargin_ = left;
    rightMargin_ = right;
    layout_.SetWrapWidth(WrapWidth());
    ContentChanged();
}

void RichMemo::SetAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    Repaint();
}

const MemoLayout& RichMemo::Layout() const
{
    // A hidden widget gets its resize event only when shown, so the width is
    // read here rather than kept from resizeEvent.
    layout_.SetWrapWidth(WrapWidth());
    return layout_;
}

int RichMemo::LineCount() const
{
    return Layout().LineCount();
}

QString RichMemo::LineText(int i) const
{
    return Layout().LineView(i).toString();
}

int RichMemo::MaxFirstVisibleLine() const
{
    // Example: 50 display lines with 20 visible gives 30; a text shorter than the view gives 0.
    return std::max(0, LineCount() - VisibleLineCount());
}

int RichMemo::FirstVisibleLine() const
{
    // The clamp is redone on each read, since the line count and the height can change after the
    // value was stored.
    return std::clamp(firstVisible_, 0, MaxFirstVisibleLine());
}

void RichMemo::SetFirstVisibleLine(int line)
{
    firstVisible_ = std::clamp(line, 0, MaxFirstVisibleLine());
    ClampFirstVisibleLine();
}

// A repaint and the VerticalScroll signal happen only when the clamped position differs from the
// last one reported, so repeated calls stay quiet.
void RichMemo::ClampFirstVisibleLine()
{
    const int first = FirstVisibleLine();
    firstVisible_ = first;
    if (first != reportedFirst_) {
        reportedFirst_ = first;
        Repaint();
        emit VerticalScroll();
    }
}

int RichMemo::LineHeight() const
{
    return metrics_->LineHeight();
}

int RichMemo::ClientHeight() const
{
    return height();
}

int RichMemo::VisibleLineCount() const
{
    // Only whole lines count: a 100 px height with 16 px lines gives 6.
    return LineHeight() > 0 ? ClientHeight() / LineHeight() : 0;
}

int RichMemo::LineAt(int y) const
{
    if (y < 0 || LineHeight() <= 0)
        return -1;
    const int line = FirstVisibleLine() + y / LineHeight();
    return line < LineCount() ? line : -1;
}

int RichMemo::LineX(int line) const
{
    const QStringView text = Layout().LineView(line);
    // `room` is the space left in the wrap width. Example: wrap width 400 and text width 300 put a
    // centred line at left margin + 50 and a right-aligned line at left margin + 100. A line with
    // no room falls through to the left margin.
    if (alignment_ & (Qt::AlignHCenter | Qt::AlignRight)) {
        const int room = WrapWidth() - metrics_->Width(text);
        if (room > 0)
            return leftMargin_ + ((alignment_ & Qt::AlignHCenter) ? room / 2 : room);
    } else if (IsRightToLeftLine(text)) {
        // A right-to-left line starts at the right margin, also when its
        // trailing blanks reach past the left one.
        return leftMargin_ + WrapWidth() - metrics_->Width(text);
    }
    return leftMargin_;
}

QPoint RichMemo::LineOrigin(int line) const
{
    // A line outside the text is placed at the left margin. Its y is computed all the same, and
    // can be negative or below the widget.
    const int x = line >= 0 && line < LineCount() ? LineX(line) : leftMargin_;
    return QPoint(x, (line - FirstVisibleLine()) * LineHeight());
}

void RichMemo::BeginUpdate()
{
    // Brackets nest, and repaints and scroll clamping wait until the depth returns to zero.
    ++updateDepth_;
}

void RichMemo::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (updateDepth_ == 0)
        return;
    if (--updateDepth_ > 0)
        return;
    // The scroll position is settled first, so the single deferred update() draws the final state.
    ClampFirstVisibleLine();
    if (repaintPending_) {
        repaintPending_ = false;
        update();
    }
}

int RichMemo::TextWidth(QStringView s) const
{
    return metrics_->Width(s);
}

int RichMemo::TextWidthLatin1(std::string_view latin1) const
{
    return metrics_->WidthLatin1(latin1);
}

void RichMemo::SetViewFont(const QFont& font)
{
    // The gutter is given the view's font on every pointer move; the same
    // font must not throw the advance cache away.
    if (font == viewFont_ && font.resolveMask() == viewFont_.resolveMask())
        return;
    viewFont_ = font;
    // The assignment destroys the old metrics, so the layout is pointed at the new ones on the
    // next line, before anything measures again.
    metrics_ = std::make_unique<TextMetrics>(viewFont_);
    layout_.SetMetrics(metrics_.get());
    ContentChanged();
}

void RichMemo::SetTextColor(const QColor& color)
{
    textColor_ = color;
    Repaint();
}

void RichMemo::SetDigitKeywords(bool on)
{
    digitKeywords_ = on;
    Repaint();
}

void RichMemo::SetBackgroundColor(const QColor& color)
{
    backgroundColor_ = color;
    Repaint();
}

void RichMemo::SetBackgroundPicture(const QPixmap& picture)
{
    backgroundPicture_ = picture;
    Repaint();
}

void RichMemo::ContentChanged()
{
    // Inside an update bracket the layout waits until someone asks for it;
    // the scroll position is settled at the outermost EndUpdate.
    if (updateDepth_ == 0)
        ClampFirstVisibleLine();
    Repaint();
    // Assistive tools are told that the visible content changed.
    Announce(this, QAccessible::VisibleDataChanged);
}

void RichMemo::Repaint()
{
    // Inside an update bracket the repaint is only marked pending; EndUpdate issues it later.
    if (updateDepth_ > 0)
        repaintPending_ = true;
    else
        update();
}

void RichMemo::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    // Only the exposed area is filled with the colour. The tiles, when set, are then drawn over
    // the whole widget rectangle.
    painter.fillRect(area, backgroundColor_);
    const int lineHeight = LineHeight();
    const int first = FirstVisibleLine();
    if (!backgroundPicture_.isNull()) {
        // The tiles belong to the text: their origin is the top of line 0.
        const int tileHeight = backgroundPicture_.height();
        const int scrolled = tileHeight > 0 ? (first * lineHeight) % tileHeight : 0;
        painter.drawTiledPixmap(rect(), backgroundPicture_, QPoint(0, scrolled));
    }
    if (lineHeight <= 0)
        return;

    MemoPainter memoPainter(*metrics_, textColor_, digitKeywords_);
    memoPainter.SetSolidCover(solidCover_);
    const int count = LineCount();
    const int top = first + std::max(0, area.top()) / lineHeight;
    const int bottom = std::min(count - 1, first + area.bottom() / lineHeight);
    for (int i = top; i <= bottom; ++i) {
        const MemoLayout::DisplayLine& line = Layout().Line(i);
        // While overlays are shown, an overlay replaces its line's text. It is drawn uncovered
        // with its own spans, and its levels are used only if there is one per UTF-16 unit.
        const auto overlay = overlaysShown_ ? overlays_.find(i) : overlays_.end();
        if (overlay != overlays_.end()) {
            const std::u16string& text = overlay->second.Text;
            const QStringView shown(text.data(), static_cast<qsizetype>(text.size()));
            LineOrder order = OrderOf(shown);
            if (overlay->second.Levels.size() == text.size())
                order.Levels = overlay->second.Levels;
            // A right-to-left line keeps its right end at the margin as the
            // drill's words come back in their own widths.
            int x = LineX(i);
            if (!(alignment_ & (Qt::AlignHCenter | Qt::AlignRight)) && IsRightToLeftLine(Layout().LineView(i)))
                x = leftMargin_ + WrapWidth() - metrics_->Width(shown);
            memoPainter.DrawLine(painter, x, (i - first) * lineHeight, shown, false, overlay->second.Spans, order);
            continue;
        }
        // coveredAtStart carries the cover style over from a mark on an earlier display line of
        // the same text.
        memoPainter.DrawLine(painter, LineX(i), (i - first) * lineHeight, Layout().LineView(i),
                             line.coveredAtStart, {}, LineOrderOf(i));
    }
}

void RichMemo::SetLineOverlay(int line, std::u16string text, std::vector<ColourSpan> spans,
                              std::vector<std::uint8_t> levels)
{
    // An overlay for the same line replaces the earlier one. Only that line's strip is repainted,
    // and only if it is on screen and overlays are shown; otherwise it waits for a later paint.
    overlays_[line] = LineOverlay{std::move(text), std::move(spans), std::move(levels)};
    const int lineHeight = LineHeight();
    const int y = (line - FirstVisibleLine()) * lineHeight;
    if (overlaysShown_ && y + lineHeight > 0 && y < height())
        update(QRect(0, y, width(), lineHeight));
}

void RichMemo::ClearLineOverlays()
{
    // With no overlays there is nothing to clear, so no repaint is made.
    if (overlays_.empty())
        return;
    overlays_.clear();
    Repaint();
}

void RichMemo::SetLineOverlaysShown(bool shown)
{
    if (overlaysShown_ == shown)
        return;
    overlaysShown_ = shown;
    Repaint();
}

QString RichMemo::LineOverlayText(int line) const
{
    // The stored text is returned even while overlays are hidden; a null QString means the line
    // has no overlay.
    const auto overlay = overlays_.find(line);
    if (overlay == overlays_.end())
        return QString();
    return QString::fromUtf16(overlay->second.Text.data(), static_cast<qsizetype>(overlay->second.Text.size()));
}

void RichMemo::SetSolidCover(bool on)
{
    if (solidCover_ == on)
        return;
    solidCover_ = on;
    Repaint();
}

void RichMemo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width rewraps the text, which can change the line count and therefore the scroll
    // clamp.
    layout_.SetWrapWidth(WrapWidth());
    ContentChanged();
}

void RichMemo::wheelEvent(QWheelEvent* event)
{
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0)
        SetFirstVisibleLine(FirstVisibleLine() - notches * kWheelLinesPerNotch);
    event->accept();
}

void RichMemo::keyPressEvent(QKeyEvent* event)
{
    // Ignored key events pass on to the parent widget.
    event->ignore();
}

void RichMemo::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

void RichMemo::mouseMoveEvent(QMouseEvent* event)
{
    // The view does no mouse handling itself; it reports position and modifiers in widget
    // coordinates to whoever connects.
    emit MouseMoved(event->position().toPoint(), event->modifiers());
}

void RichMemo::mousePressEvent(QMouseEvent* event)
{
    emit MousePressed(event->position().toPoint(), event->button());
}

void RichMemo::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseReleased(event->position().toPoint(), event->button());
}

void RichMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is still a press for the view.
    emit MousePressed(event->position().toPoint(), event->button());
}

void RichMemo::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Lets listeners clear any hover state once the pointer leaves the view.
    emit MouseLeft();
}

} // namespace versewell
