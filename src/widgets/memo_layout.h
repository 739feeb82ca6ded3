// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringView>
#include <string>
#include <vector>

namespace versewell {

class TextMetrics;

// The layout cache of a text view: the text as hard lines and, computed on
// demand, its display lines after word wrap.
//
// Text: lines separated by CR LF (a lone LF or CR also ends a line). A line
// break at the very end of the text gives no extra line; an empty line in
// between is an empty display line; the empty text has no lines.
//
// Wrapping (when on and the wrap width is positive): a hard line is cut into
// display lines no wider than the wrap width. A line breaks after a run of
// blanks (space or tab); the blanks stay at the end of the upper line and do
// not count against the width, so the display lines of one hard line joined
// together give the hard line back. A word wider than the whole width breaks
// inside the word. A display line holds at least one character. A run of
// letters that join (Arabic; text_metrics.h) is measured whole, as it is
// drawn, and is cut only when it alone is wider than the width. A word that
// holds right-to-left letters takes the room of the widest form a masking
// mode may draw it in (a dash for each letter, a shown first letter, letters
// scrambled), so that its row stays within the width in every mode; other
// words take their own width, since their dashes are never wider than their
// letters.
// Example, width of 10 characters: ‹It was many and many› → ‹It was › ‹many and ›
// ‹many›.
//
// Cover marks (character 3) switch the cover style on and off through the
// whole text, across line ends; each display line knows the style at its
// start.
class MemoLayout {
public:
    struct DisplayLine {
        int hardLine = 0;
        int start = 0;
        int length = 0;
        bool coveredAtStart = false;
    };

    // The metrics must outlive the layout or be replaced with SetMetrics.
    void SetMetrics(const TextMetrics* metrics);
    void SetWordWrap(bool on);
    bool WordWrap() const { return wordWrap_; }
    // Width in pixels available to a display line.
    void SetWrapWidth(int width);
    int WrapWidth() const { return wrapWidth_; }

    void SetText(QStringView text);
    // Text whose hard lines are display lines already (wrapped by the rules
    // above at this layout's width and metrics): each is one display line,
    // also after a later change of width, metrics or wrapping, until the
    // next SetText, Clear or AppendLine. Taking such a text costs no
    // measuring at all.
    void SetWrappedText(std::u16string text);
    QString Text() const;
    void Clear();
    void AppendLine(QStringView line);

    int LineCount() const;
    QStringView LineView(int i) const;
    int HardLineCount() const { return static_cast<int>(hardLines_.size()); }
    QStringView HardLineView(int index) const;
    const DisplayLine& Line(int i) const;

private:
    struct HardLine {
        qsizetype start = 0;
        int length = 0;
    };
    void TakeText(std::u16string text);
    void Invalidate() { valid_ = false; }
    // A change of width, metrics or wrapping: nothing to do for wrapped text.
    void InvalidateWrap() { valid_ = valid_ && wrapped_; }
    void Ensure() const;
    void WrapHardLine(int index, bool& covered) const;

    const TextMetrics* metrics_ = nullptr;
    bool wordWrap_ = true;
    int wrapWidth_ = 0;
    std::u16string text_;            // the hard lines are spans of it
    std::vector<HardLine> hardLines_;
    bool finalBreak_ = false;
    bool wrapped_ = false;           // SetWrappedText: one display line per hard line
    mutable bool valid_ = true;
    mutable std::vector<DisplayLine> lines_;
};

// Where the display line that starts at `pos` of the hard line `line` ends
// (one past its last character), by the wrap rules above; the end of the
// line when wrapWidth is 0 or less. pos < line.size().
int DisplayLineEnd(QStringView line, int pos, const TextMetrics& metrics, int wrapWidth);

// The display lines of `text` as a view of MemoLayout with these metrics and
// this wrap width lays them out, as views into `text`.
//   ‹It was many and many›, 10 characters wide -> ‹It was › ‹many and › ‹many›
std::vector<QStringView> WrapText(QStringView text, const TextMetrics& metrics, int wrapWidth);

} // namespace versewell
