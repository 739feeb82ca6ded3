// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "progress/word_heat.h"

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

namespace versewell {

class FlatScrollBar;

// The text as a heat map: each scored word on a background as strong as
// the number of the last drills in which it was wrong or prompted, red
// when it was wrong or missed in any of them, blue when it was only
// prompted (HeatCount); a line known only from an older record (which
// named lines, not words) gets a light band of the same two hues. Only the lines in sight are measured and drawn, so a text of
// thousands of lines opens at once. A right-to-left line runs from the
// right edge, its first word rightmost.
class HeatMapView : public QWidget {
    Q_OBJECT
public:
    explicit HeatMapView(QWidget* parent = nullptr);

    // lines: the view lines' tokens, each followed by NUL (as the view
    // keeps them; cover marks are left out when drawn); textLines: the
    // text's own line of each (0 for the view's empty first line), by which
    // the heat is found; a line the view wraps shows its number once and
    // counts its words on across its view lines. Without textLines the
    // lines are the text's lines 1, 2, 3... Scrolls to the top.
    void SetText(std::vector<std::string> lines, std::vector<int> textLines = {});
    void SetHeat(WordHeat heat);

    // The first line in sight (from 0) and the number of lines.
    int FirstLine() const;
    void SetFirstLine(int line);  // clamped to 0..MaxFirstLine()
    int VisibleLineCount() const { return VisibleLines(); }
    int MaxFirstLine() const;
    int LineCount() const { return int(lines_.size()); }
    // The tokens of `line` as they stand from left to right: a right-to-left
    // line in the order of the bidirectional algorithm, as the view has it.
    QStringList TokensFromLeft(int line) const;
    FlatScrollBar* ScrollBar() const { return bar_; }
    const WordHeat& Heat() const { return heat_; }

    // The background of a word with this count: red when it was ever wrong,
    // blue when only prompted, stronger for more drills (up to
    // kHeatDrills); invalid (no tint) for none.
    static QColor WordTint(const HeatCount& count);
    // The lighter band of a line with this count from older records.
    static QColor LineTint(const HeatCount& count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int LineHeight() const;
    int VisibleLines() const;
    void FitScrollBar();
    void PaintLine(QPainter& painter, int line, int top, int left, int right) const;

    std::vector<std::string> lines_;
    std::vector<int> numbers_;     // text line per line; empty: 1, 2, 3...
    std::vector<int> firstWords_;  // words of its text line on the lines before; empty: none
    WordHeat heat_;
    FlatScrollBar* bar_;
};

} // namespace versewell
