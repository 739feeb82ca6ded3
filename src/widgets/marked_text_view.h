// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "widgets/memo_layout.h"
#include "widgets/text_metrics.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace versewell {

// A stretch of a MarkedTextView's text in its own colour (an invalid colour:
// the text colour) and perhaps struck through.
struct MarkedSpan {
    int Start = 0;  // UTF-16 unit of the whole text, line breaks counted
    int Length = 0;
    QColor Colour;
    bool Struck = false;
    friend bool operator==(const MarkedSpan&, const MarkedSpan&) = default;
};

// A read-only text with marks that lays out and paints only what is shown,
// so that a text of any length takes about the time of a screenful: lines
// separated by LF, wrapped at the view's width (MemoLayout's rules, with the
// view font's TextMetrics), drawn by MemoPainter, a line whose first strong
// character runs right to left ending at the right margin. The text starts
// Margin() pixels from the left and top and wraps Margin() pixels before the
// right edge (or the scroll bar).
//
// Scrolling: by display lines; the scroll bar's value is FirstVisibleLine(),
// from 0 until the last line is the bottom full line. The wheel moves three
// lines a notch.
//
// Selecting: by the mouse (drag, a double click takes a word, Shift+click
// extends) and by the keyboard from a caret (Shift with the arrows,
// Home/End, Page Up/Down; Ctrl+A all); the keys without Shift move the caret
// and drop the selection. Ctrl+C (or the context menu) copies the selection,
// line breaks as LF.
//   SetText("It was many\na yeer ago", {{12, 1, {}, true}, {14, 4, red}})
//   -> "a" struck through, "yeer" red; 20 characters wide: two lines
class MarkedTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit MarkedTextView(QWidget* parent = nullptr);
    ~MarkedTextView() override;

    static constexpr int Margin() { return 4; }

    // `marks` ascending and apart, within the text.
    void SetText(QString text, std::vector<MarkedSpan> marks);
    const QString& Text() const { return text_; }
    const std::vector<MarkedSpan>& Marks() const { return marks_; }

    void SetViewFont(const QFont& font);
    const TextMetrics& Metrics() const { return *metrics_; }

    int LineCount() const;  // display lines
    QString LineText(int line) const;
    int LineHeight() const { return metrics_->LineHeight(); }
    int FirstVisibleLine() const;
    void SetFirstVisibleLine(int line);  // clamped
    // Where display line `line` starts drawing, in the viewport.
    QPoint LineOrigin(int line) const;

    // The selection as text positions, start <= end.
    std::pair<int, int> Selection() const;
    QString SelectedText() const;
    void Select(int anchor, int caret);
    void SelectAll();
    void Copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const MemoLayout& Layout() const;
    void Relayout();
    void UpdateScrollBar();
    int LineStart(int line) const;  // text position of a display line
    int LineOf(int pos) const;      // display line holding a text position
    int LineX(int line) const;      // left edge of its drawing, in the viewport
    int VisibleLines() const;
    // The x ranges (from the line's origin) that characters [from, to) of
    // display line `line` take as drawn.
    std::vector<std::pair<int, int>> Extents(int line, int from, int to) const;
    int XOf(int pos) const;                // in the viewport, on its line
    int CaretX(int line, int at) const;    // before character `at` of a display line
    int PositionAt(QPoint point) const;    // nearest text position
    int PositionInLine(int line, int x) const;
    void MoveCaret(int pos, bool extend);
    void ShowCaret();
    void OfferSelection() const;  // the X11 selection, where there is one

    QString text_;
    std::vector<MarkedSpan> marks_;
    std::vector<int> hardStarts_;  // text position of each hard line
    QFont font_;
    std::unique_ptr<TextMetrics> metrics_;
    mutable MemoLayout layout_;
    int anchor_ = 0, caret_ = 0;
    bool dragging_ = false;
};

} // namespace versewell
