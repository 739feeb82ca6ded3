// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "widgets/memo_layout.h"
#include "widgets/memo_painter.h"
#include "widgets/text_metrics.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace versewell {

// A read-only text view that wraps words, scrolls by whole lines and draws
// two in-text styles: the cover style switched by character 3, and blue
// upright digits (see MemoPainter). It serves as the main text view, the
// line-number gutter and the information text.
//
// Text: SetText takes the whole content, lines separated by CR LF (lone LF is
// accepted). LineCount()/LineText(i) report the display lines as laid out at
// the current width (see MemoLayout for the wrap rules: ‹ab cd› wrapped after
// ‹ab › keeps the blank on the upper line; a final line break adds no line).
// They are correct right after SetText, also inside an update bracket.
//
// Geometry: the client area is the whole widget; text starts Margins().left
// pixels from the left and wraps at width - left - right margins. With left
// alignment a line whose first strong character runs right to left (Hebrew,
// Arabic, ...) ends at the right margin instead and is drawn right to left. Display
// line i of the text is drawn at y = (i - FirstVisibleLine()) * LineHeight().
//
// Scrolling: FirstVisibleLine() lies in 0 .. MaxFirstVisibleLine(), where
// MaxFirstVisibleLine() = max(0, LineCount() - VisibleLineCount()): the view
// scrolls until the last line is the bottom full line. Any change of the
// first visible line (wheel, SetFirstVisibleLine, a new text or size that
// forces a clamp) emits VerticalScroll once. The wheel moves 3 lines a notch.
//
// Input: arrow pointer, no caret, no selection, no context menu. It takes
// focus but ignores every key, so keys reach the window. Pointer events are
// reported in widget coordinates through the Mouse* signals.
class RichMemo : public QWidget {
    Q_OBJECT
public:
    explicit RichMemo(QWidget* parent = nullptr);
    ~RichMemo() override;

    void SetText(const QString& text);
    // Text whose lines are display lines already, wrapped by the caller at
    // WrapWidth() with Metrics() by the rules of MemoLayout (see WrapText):
    // each line is one display line, without measuring, and stays one after
    // a later change of width or font, until the next SetText, Clear or
    // AppendLine. The caller wraps again when those change.
    void SetWrappedText(std::u16string text);
    // The order of the lines of the text just set, one entry per hard line
    // (engine/line_order.h ShownLevels): a line's levels, one per code unit,
    // or one fewer when the line starts with a direction mark the levels do
    // not count; an empty entry, or one that does not fit its line, leaves
    // the line ordered by its own text. Kept until the next change of text.
    void SetLineLevels(std::vector<std::vector<std::uint8_t>> levels);
    // How display line `line` is ordered when drawn (right_to_left_layout.h).
    LineOrder LineOrderOf(int line) const;
    QString Text() const;
    void Clear();
    void AppendLine(const QString& line);

    void SetWordWrap(bool on);
    bool WordWrap() const { return layout_.WordWrap(); }
    void SetMargins(int left, int right);
    int LeftMargin() const { return leftMargin_; }
    // The width a display line may take: the width less both margins.
    int WrapWidth() const { return width() - leftMargin_ - rightMargin_; }
    int RightMargin() const { return rightMargin_; }
    void SetAlignment(Qt::Alignment alignment); // Qt::AlignLeft, AlignHCenter or AlignRight
    Qt::Alignment Alignment() const { return alignment_; }

    int LineCount() const;
    QString LineText(int i) const; // precondition: 0 <= i < LineCount()

    int FirstVisibleLine() const;
    void SetFirstVisibleLine(int line); // clamped to 0 .. MaxFirstVisibleLine()
    int MaxFirstVisibleLine() const;
    int LineHeight() const;
    int ClientHeight() const;
    int VisibleLineCount() const; // ClientHeight() div LineHeight()

    // Display line under widget y, or -1 when no line of the text is there.
    int LineAt(int y) const;
    // Where display line `line` starts: x after the margin (and alignment),
    // y its top, in widget coordinates.
    QPoint LineOrigin(int line) const;

    // Nestable; nothing repaints until the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return updateDepth_ > 0; }

    // Width in pixels of s as this view draws it (cover marks take none).
    int TextWidth(QStringView s) const;
    // The same for Latin-1 bytes, one character each (see TextMetrics).
    int TextWidthLatin1(std::string_view latin1) const;
    const TextMetrics& Metrics() const { return *metrics_; }

    void SetViewFont(const QFont& font);
    QFont ViewFont() const { return viewFont_; }
    void SetTextColor(const QColor& color);
    QColor TextColor() const { return textColor_; }
    void SetBackgroundColor(const QColor& color);
    QColor BackgroundColor() const { return backgroundColor_; }
    // Tiled from the top-left corner of the text; moves with it when it
    // scrolls. A null pixmap removes it.
    void SetBackgroundPicture(const QPixmap& picture);
    QPixmap BackgroundPicture() const { return backgroundPicture_; }

    // Digits drawn blue, upright and not bold (the main view's keyword list);
    // on by default, off for the gutter's plain numbers.
    void SetDigitKeywords(bool on);
    bool DigitKeywords() const { return digitKeywords_; }

    // Drill marks: display line `line` drawn from `text` instead of its own,
    // with stretches in their own colours (see MemoPainter), until
    // ClearLineOverlays. Only that line is repainted; nothing is laid out.
    // The text should fit the line's width; it is never wrapped.
    void SetLineOverlay(int line, std::u16string text, std::vector<ColourSpan> spans,
                        std::vector<std::uint8_t> levels = {});
    void ClearLineOverlays();
    // Hidden overlays stay kept (a quick reveal shows the plain text).
    void SetLineOverlaysShown(bool shown);
    QString LineOverlayText(int line) const;  // empty when the line has none
    // A cover box hides its letters entirely (during a drill).
    void SetSolidCover(bool on);
    bool SolidCover() const { return solidCover_; }

    // The font the view starts with: "Courier New", 13 pixels.
    static QFont DefaultFont();

signals:
    void VerticalScroll();
    void MouseMoved(QPoint pos, Qt::KeyboardModifiers modifiers);
    void MousePressed(QPoint pos, Qt::MouseButton button);
    void MouseReleased(QPoint pos, Qt::MouseButton button);
    void MouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ContentChanged();
    void Repaint();
    void ClampFirstVisibleLine();
    int LineX(int line) const;

    QFont viewFont_;
    std::unique_ptr<TextMetrics> metrics_;
    // Laid out lazily; const readers bring the wrap width up to date first.
    const MemoLayout& Layout() const;
    mutable MemoLayout layout_;
    int leftMargin_ = 10;
    int rightMargin_ = 10;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    int firstVisible_ = 0;
    int reportedFirst_ = 0; // the first visible line last announced by VerticalScroll
    int updateDepth_ = 0;
    bool repaintPending_ = false;
    int wheelRemainder_ = 0;
    QColor textColor_ = Qt::black;
    QColor backgroundColor_ = Qt::white;
    QPixmap backgroundPicture_;
    bool digitKeywords_ = true;
    bool solidCover_ = false;
    struct LineOverlay {
        std::u16string Text;
        std::vector<ColourSpan> Spans;
        std::vector<std::uint8_t> Levels;
    };
    std::vector<std::vector<std::uint8_t>> lineLevels_;  // per hard line; see SetLineLevels
    std::unordered_map<int, LineOverlay> overlays_;
    bool overlaysShown_ = true;
};

} // namespace versewell
