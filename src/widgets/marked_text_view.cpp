// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/marked_text_view.h"

#include "widgets/accessibility.h"
#include "widgets/memo_painter.h"
#include "widgets/right_to_left_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace versewell {

namespace {
// Any Unicode white space counts, newlines included, so a double click never selects across lines.
bool IsBlank(QChar c) { return c.isSpace(); }
} // namespace

MarkedTextView::MarkedTextView(QWidget* parent)
    : QAbstractScrollArea(parent), font_(QApplication::font()), metrics_(std::make_unique<TextMetrics>(font_))
{
    EnableAccessibility();
    // The layout keeps a raw pointer to the metrics, so metrics_ must live as long as the layout
    // uses it.
    layout_.SetMetrics(metrics_.get());
    // Lines wrap to the viewport width, so there is never anything to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The vertical bar counts display lines; one step is one line.
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

MarkedTextView::~MarkedTextView() = default;

void MarkedTextView::SetText(QString text, std::vector<MarkedSpan> marks)
{
    text_ = std::move(text);
    marks_ = std::move(marks);
    // hardStarts_ holds the offset where each hard line begins. Example: "ab\ncd\n" gives {0, 3};
    // a final newline starts no line, and empty text gives none.
    hardStarts_.clear();
    if (!text_.isEmpty())
        hardStarts_.push_back(0);
    for (qsizetype i = 0; i < text_.size(); ++i)
        if (text_[i] == u'\n' && i + 1 < text_.size())
            hardStarts_.push_back(static_cast<int>(i + 1));
    // Character 3 is plain text here, not the cover mark it is to the layout.
    QString laidOut = text_;
    // The replacement has the same length, so offsets in the laid-out copy match text_, which
    // keeps the original character for copying.
    laidOut.replace(QChar(3), QChar(QChar::ReplacementCharacter));
    layout_.SetText(laidOut);
    // New text resets the selection and scrolls back to the top.
    anchor_ = caret_ = 0;
    verticalScrollBar()->setValue(0);
    UpdateScrollBar();
    viewport()->update();
    Announce(this, QAccessible::VisibleDataChanged);
}

void MarkedTextView::SetViewFont(const QFont& font)
{
    if (font == font_)
        return;
    font_ = font;
    auto metrics = std::make_unique<TextMetrics>(font_);
    // The layout gets the new metrics before the old ones are freed by the move, so it never
    // points at freed metrics.
    layout_.SetMetrics(metrics.get());
    metrics_ = std::move(metrics);
    Relayout();
}

const MemoLayout& MarkedTextView::Layout() const
{
    // Every query through Layout() first sets the wrap width to the viewport width less a margin
    // on each side, at least 1, so callers see lines wrapped at the current width.
    layout_.SetWrapWidth(std::max(1, viewport()->width() - 2 * Margin()));
    return layout_;
}

int MarkedTextView::LineCount() const { return Layout().LineCount(); }

QString MarkedTextView::LineText(int line) const
{
    const int start = LineStart(line);
    // The text comes from text_, not from the laid-out copy, so the original characters are
    // returned.
    return text_.mid(start, Layout().Line(line).length);
}

int MarkedTextView::FirstVisibleLine() const { return verticalScrollBar()->value(); }

void MarkedTextView::SetFirstVisibleLine(int line) { verticalScrollBar()->setValue(line); }

int MarkedTextView::VisibleLines() const
{
    // Example: viewport 200 high, margin 4, line height 16 gives 12 rows. There is always at least
    // one row, even when none fits.
    return std::max(1, (viewport()->height() - Margin()) / std::max(1, LineHeight()));
}

void MarkedTextView::UpdateScrollBar()
{
    if (!isVisible())
        return;  // laid out when shown, at the width it is shown with
    QScrollBar* bar = verticalScrollBar();
    // More hard lines than fit: the bar will show, so the lines are wrapped
    // once, beside it.
    const int hard = static_cast<int>(hardStarts_.size());
    // This runs only while the bar has no range yet, that is while it is not yet showing.
    if (hard > VisibleLines() && bar->maximum() == 0)
        bar->setRange(0, hard - VisibleLines());
    // Setting the range can show or hide the bar, which changes the viewport width and so the
    // wrapping. The loop repeats until the width holds still, at most three times.
    for (int round = 0; round < 3; ++round) {
        const int width = viewport()->width();
        const int visible = VisibleLines();
        bar->setPageStep(visible);
        bar->setRange(0, std::max(0, LineCount() - visible));
        if (viewport()->width() == width)
            break;
    }
}

void MarkedTextView::Relayout()
{
    if (!isVisible())
        return;  // laid out when shown
    // The line at the top stays at the top.
    // (Scrolled, the lines are laid out already at the old width.)
    const int top = FirstVisibleLine() > 0 ? LineStart(std::min(FirstVisibleLine(), layout_.LineCount() - 1)) : 0;
    UpdateScrollBar();
    if (!text_.isEmpty())
        SetFirstVisibleLine(LineOf(top));
    viewport()->update();
}

void MarkedTextView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    UpdateScrollBar();
}

void MarkedTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The text is laid out again only when the wrap width or the number of rows that fit changed;
    // other resizes just repaint.
    if (layout_.WrapWidth() != std::max(1, viewport()->width() - 2 * Margin()) ||
        verticalScrollBar()->pageStep() != VisibleLines())
        Relayout();
}

int MarkedTextView::LineStart(int line) const
{
    const MemoLayout::DisplayLine& shown = layout_.Line(line);
    return hardStarts_[static_cast<std::size_t>(shown.hardLine)] + shown.start;
}

int MarkedTextView::LineOf(int pos) const
{
    // Binary search for the last display line starting at or before pos. The upper midpoint keeps
    // the range shrinking when lo and hi differ by one. With no lines, hi is -1 and the result is
    // 0.
    int lo = 0, hi = Layout().LineCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (LineStart(mid) <= pos)
            lo = mid;
        else
            hi = mid - 1;
    }
    return std::max(0, lo);
}

int MarkedTextView::LineX(int line) const
{
    const QStringView shown = Layout().LineView(line);
    if (IsRightToLeftLine(shown))
        return Margin() + layout_.WrapWidth() - metrics_->Width(shown);
    return Margin();
}

QPoint MarkedTextView::LineOrigin(int line) const
{
    return QPoint(LineX(line), Margin() + (line - FirstVisibleLine()) * LineHeight());
}

std::vector<std::pair<int, int>> MarkedTextView::Extents(int line, int from, int to) const
{
    const QStringView shown = Layout().LineView(line);
    std::vector<std::pair<int, int>> extents;
    if (from >= to)
        return extents;
    // When the line is drawn in stored order, a single extent from the two prefix widths is
    // enough.
    if (DrawnAsStored(shown, OrderOf(shown))) {
        extents.push_back({metrics_->Width(shown.left(from)), metrics_->Width(shown.left(to))});
        return extents;
    }
    // Otherwise each laid-out piece is intersected with [from, to), which can give several
    // extents. A right-to-left piece is measured from its right edge: x 100, width 60, before 10,
    // upTo 30 gives 130..150.
    for (const LinePiece& piece : LayOutLine(shown, *metrics_, false, OrderOf(shown))) {
        const int s = std::max(from, piece.start), e = std::min(to, piece.start + piece.length);
        if (s >= e)
            continue;
        const int before = metrics_->Width(shown.mid(piece.start, s - piece.start));
        const int upTo = metrics_->Width(shown.mid(piece.start, e - piece.start));
        if (piece.rightToLeft)
            extents.push_back({piece.x + piece.width - upTo, piece.x + piece.width - before});
        else
            extents.push_back({piece.x + before, piece.x + upTo});
    }
    return extents;
}

int MarkedTextView::XOf(int pos) const
{
    const int line = LineOf(pos);
    return CaretX(line, pos - LineStart(line));
}

int MarkedTextView::CaretX(int line, int at) const
{
    const QStringView shown = Layout().LineView(line);
    at = std::clamp(at, 0, static_cast<int>(shown.size()));
    if (DrawnAsStored(shown, OrderOf(shown)))
        return LineX(line) + metrics_->Width(shown.left(at));
    // The caret stands before its character in the character's direction.
    const std::vector<LinePiece> pieces = LayOutLine(shown, *metrics_, false, OrderOf(shown));
    int end = 0;
    // end is the largest logical end of any piece, the end of the line's text.
    for (const LinePiece& piece : pieces)
        end = std::max(end, piece.start + piece.length);
    for (const LinePiece& piece : pieces) {
        const bool last = piece.start + piece.length == end;
        // An offset on a boundary belongs to the piece that starts there. Only the line's end
        // belongs to the piece that ends there.
        if (at < piece.start || at > piece.start + piece.length || (at == piece.start + piece.length && !last))
            continue;
        const int before = metrics_->Width(shown.mid(piece.start, at - piece.start));
        return LineX(line) + (piece.rightToLeft ? piece.x + piece.width - before : piece.x + before);
    }
    // An offset that no piece claims is drawn at the line's start.
    return LineX(line);
}

int MarkedTextView::PositionInLine(int line, int x) const
{
    const int length = Layout().Line(line).length;
    const int start = LineStart(line);
    // Every offset from 0 to the line length is tried, and the one whose caret is nearest x wins.
    // On a tie the earlier offset is kept.
    int best = 0, bestDistance = INT_MAX;
    for (int at = 0; at <= length; ++at) {
        const int distance = std::abs(CaretX(line, at) - x);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = at;
        }
    }
    // The end of a wrapped line is the start of the next one.
    if (best == length && length > 0 && line + 1 < layout_.LineCount() &&
        layout_.Line(line + 1).hardLine == layout_.Line(line).hardLine)
        best = length - 1;
    return start + best;
}

int MarkedTextView::PositionAt(QPoint point) const
{
    const int count = LineCount();
    if (count == 0)
        return 0;
    // A point above the top margin counts as row -1, the line before the first visible one.
    const int row = point.y() < Margin() ? -1 : (point.y() - Margin()) / std::max(1, LineHeight());
    const int line = FirstVisibleLine() + row;
    if (line < 0)
        return 0;
    // Below the last line is the end of the text.
    if (line >= count)
        return static_cast<int>(text_.size());
    return PositionInLine(line, point.x());
}

// The anchor may lie after the caret; the pair is always ordered.
std::pair<int, int> MarkedTextView::Selection() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }

QString MarkedTextView::SelectedText() const
{
    const auto [from, to] = Selection();
    return text_.mid(from, to - from);
}

void MarkedTextView::Select(int anchor, int caret)
{
    const int size = static_cast<int>(text_.size());
    // Both ends are clamped to the text, so any pair of values is accepted.
    anchor_ = std::clamp(anchor, 0, size);
    caret_ = std::clamp(caret, 0, size);
    viewport()->update();
}

void MarkedTextView::SelectAll() { Select(0, static_cast<int>(text_.size())); }

void MarkedTextView::Copy() const
{
    // With nothing selected, the clipboard is left as it is.
    if (anchor_ != caret_)
        QApplication::clipboard()->setText(SelectedText());
}

void MarkedTextView::OfferSelection() const
{
    QClipboard* clipboard = QApplication::clipboard();
    // The primary selection exists only on platforms that support it, such as X11.
    if (anchor_ != caret_ && clipboard->supportsSelection())
        clipboard->setText(SelectedText(), QClipboard::Selection);
}

void MarkedTextView::MoveCaret(int pos, bool extend)
{
    caret_ = std::clamp(pos, 0, static_cast<int>(text_.size()));
    // Without extend, the selection collapses to the caret.
    if (!extend)
        anchor_ = caret_;
    ShowCaret();
    viewport()->update();
}

void MarkedTextView::ShowCaret()
{
    if (text_.isEmpty())
        return;
    const int line = LineOf(caret_);
    // The view scrolls by the least amount: up until the caret's line is at the top, or down until
    // it is on the last visible row.
    if (line < FirstVisibleLine())
        SetFirstVisibleLine(line);
    else if (line >= FirstVisibleLine() + VisibleLines())
        SetFirstVisibleLine(line - VisibleLines() + 1);
}

void MarkedTextView::keyPressEvent(QKeyEvent* event)
{
    // Comparing the event with a standard key sequence matches whatever the platform uses for
    // copy.
    if (event == QKeySequence::Copy) {
        Copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        SelectAll();
        OfferSelection();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int line = LineOf(caret_);
    // Moving to another line keeps the caret's x; the target is clamped to the existing lines.
    const auto toLine = [&](int target) {
        target = std::clamp(target, 0, LineCount() - 1);
        return PositionInLine(target, XOf(caret_));
    };
    switch (event->key()) {
    case Qt::Key_Left: MoveCaret(caret_ - 1, extend); break;
    case Qt::Key_Right: MoveCaret(caret_ + 1, extend); break;
    // Up on the first line goes to the start of the text, and Down on the last line goes to its
    // end.
    case Qt::Key_Up: MoveCaret(line > 0 ? toLine(line - 1) : 0, extend); break;
    case Qt::Key_Down:
        MoveCaret(line + 1 < LineCount() ? toLine(line + 1) : static_cast<int>(text_.size()), extend);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A page on, the caret's row (brought into the view) with it.
        const int page = event->key() == Qt::Key_PageUp ? -VisibleLines() : VisibleLines();
        const int row = std::clamp(line, FirstVisibleLine(), FirstVisibleLine() + VisibleLines() - 1);
        SetFirstVisibleLine(FirstVisibleLine() + page);
        MoveCaret(toLine(row + page), extend);
        break;
    }
    case Qt::Key_Home:
        // Empty text goes to 0 without asking the layout for a line.
        MoveCaret(control || text_.isEmpty() ? 0 : LineStart(line), extend);
        break;
    case Qt::Key_End:
        if (control || text_.isEmpty()) {
            MoveCaret(static_cast<int>(text_.size()), extend);
        } else {
            const int end = LineStart(line) + layout_.Line(line).length;
            // The end of a wrapped display line is the start of the next one, so End stops one
            // character earlier to keep the caret on this row.
            const bool wrapped = line + 1 < layout_.LineCount() && layout_.Line(line + 1).hardLine == layout_.Line(line).hardLine;
            MoveCaret(wrapped ? end - 1 : end, extend);
        }
        break;
    // Other keys go to the base class and skip the selection offer below.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    // Only moves that extended the selection offer it to the primary selection.
    if (extend)
        OfferSelection();
}

void MarkedTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // With Shift held, the press extends the selection from the existing anchor.
    MoveCaret(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void MarkedTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPoint point = event->position().toPoint();
    // Dragging past an edge scrolls a line at a time.
    if (point.y() < 0)
        SetFirstVisibleLine(FirstVisibleLine() - 1);
    else if (point.y() > viewport()->height())
        SetFirstVisibleLine(FirstVisibleLine() + 1);
    // Dragging moves only the caret; the anchor stays where the press put it.
    caret_ = PositionAt(point);
    viewport()->update();
}

void MarkedTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        OfferSelection();
    }
}

void MarkedTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The word under the pointer: the characters between blanks.
    const int pos = std::min(PositionAt(event->position().toPoint()), static_cast<int>(text_.size()));
    int from = pos, to = pos;
    while (from > 0 && !IsBlank(text_[from - 1])) --from;
    while (to < text_.size() && !IsBlank(text_[to])) ++to;
    Select(from, to);
    OfferSelection();
}

void MarkedTextView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, [this] { Copy(); });
    copy->setShortcut(QKeySequence::Copy);
    // Copy is offered but greyed out while nothing is selected.
    copy->setEnabled(anchor_ != caret_);
    QAction* all = menu.addAction(tr("Select All"), this, [this] { SelectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    // exec() waits until the menu closes, so the actions' lambdas run while the menu still exists.
    menu.exec(event->globalPos());
}

void MarkedTextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The repaint matters because the caret is drawn only while the view has focus.
    viewport()->update();
}

void MarkedTextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void MarkedTextView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    const QPalette& colours = viewport()->palette();
    // Only the damaged area is cleared, and only the rows it touches are drawn.
    painter.fillRect(area, colours.base());
    const int lineHeight = LineHeight();
    const int count = LineCount();
    if (lineHeight <= 0 || count == 0)
        return;
    const QColor text = colours.color(QPalette::Text);
    const QColor selectedText = colours.color(QPalette::HighlightedText);
    const QFontMetrics fontMetrics(font_);
    // The strike line's offset from the top of a line is the ascent less the strike-out position;
    // its height is at least one pixel.
    const int strikeY = metrics_->Ascent() - fontMetrics.strikeOutPos();
    const int strikeHeight = std::max(1, static_cast<int>(fontMetrics.lineWidth()));
    const MemoPainter memoPainter(*metrics_, text, false);
    const auto [selectFrom, selectTo] = Selection();
    const int first = FirstVisibleLine();
    const int top = first + std::max(0, area.top() - Margin()) / lineHeight;
    // top and bottom are the rows the damaged area covers, counted from the first visible line;
    // bottom is clamped to the last line.
    const int bottom = std::min(count - 1, first + std::max(0, area.bottom() - Margin()) / lineHeight);
    // The first mark that may reach the lines drawn.
    auto mark = std::lower_bound(marks_.begin(), marks_.end(), LineStart(top),
                                 [](const MarkedSpan& m, int pos) { return m.Start + m.Length <= pos; });
    std::vector<int> style;  // per character: -1 plain, -2 selected, else a mark
    std::vector<ColourSpan> spans;
    for (int line = top; line <= bottom; ++line) {
        const QStringView shown = layout_.LineView(line);
        const int start = LineStart(line);
        const int length = static_cast<int>(shown.size());
        const int x = LineX(line);
        const int y = Margin() + (line - first) * lineHeight;
        style.assign(static_cast<std::size_t>(length), -1);
        // Lines are drawn top to bottom, so the mark iterator only moves forward past marks that
        // end before this line.
        while (mark != marks_.end() && mark->Start + mark->Length <= start)
            ++mark;
        struct Strike {
            int From, To;
            QColor Colour;
        };
        std::vector<Strike> struck;  // characters of the line
        // Marks applied later overwrite earlier ones in style, so where marks overlap the later
        // mark's colour shows.
        for (auto m = mark; m != marks_.end() && m->Start < start + length; ++m) {
            const int from = std::max(0, m->Start - start), to = std::min(length, m->Start + m->Length - start);
            // A mark without a valid colour leaves its characters plain but can still strike them.
            if (m->Colour.isValid())
                std::fill(style.begin() + from, style.begin() + to, static_cast<int>(m - marks_.begin()));
            if (m->Struck)
                struck.push_back({from, to, m->Colour.isValid() ? m->Colour : text});
        }
        const int selFrom = std::clamp(selectFrom - start, 0, length), selTo = std::clamp(selectTo - start, 0, length);
        if (selFrom < selTo) {
            // Selection overrides mark colours, and its highlight is filled before the text is
            // drawn over it.
            std::fill(style.begin() + selFrom, style.begin() + selTo, -2);
            for (const auto& [left, right] : Extents(line, selFrom, selTo))
                painter.fillRect(x + left, y, right - left, lineHeight, colours.highlight());
        }
        spans.clear();
        // Runs of equal style become colour spans; plain runs add none and take the painter's text
        // colour. Example: styles [-1,-1,0,0,-2] give spans (2,2, mark 0) and (4,1, selected).
        for (int k = 0; k < length;) {
            int e = k + 1;
            while (e < length && style[static_cast<std::size_t>(e)] == style[static_cast<std::size_t>(k)]) ++e;
            const int s = style[static_cast<std::size_t>(k)];
            if (s != -1)
                spans.push_back({k, e - k, s == -2 ? selectedText : marks_[static_cast<std::size_t>(s)].Colour});
            k = e;
        }
        memoPainter.DrawLine(painter, x, y, shown, false, spans);
        for (const Strike& strike : struck) {
            // A strike that lies wholly inside the selection takes the selected-text colour so it
            // stays visible on the highlight.
            const bool selected = strike.From >= selFrom && strike.To <= selTo && selFrom < selTo;
            for (const auto& [left, right] : Extents(line, strike.From, strike.To))
                painter.fillRect(x + left, y + strikeY, right - left, strikeHeight, selected ? selectedText : strike.Colour);
        }
    }
    // The caret is a one-pixel bar, drawn only with focus, with no selection and when its line is
    // among those repainted.
    if (hasFocus() && selectFrom == selectTo && !text_.isEmpty()) {
        const int line = LineOf(caret_);
        if (line >= top && line <= bottom)
            painter.fillRect(XOf(caret_), Margin() + (line - first) * lineHeight, 1, lineHeight, text);
    }
}

} // namespace versewell
