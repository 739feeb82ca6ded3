#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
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
// inside the word. A display line holds at least one character.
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

    void SetText(const QString& text);
    QString Text() const;
    void Clear();
    void AppendLine(const QString& line);

    int LineCount() const;
    QStringView LineView(int i) const;
    const DisplayLine& Line(int i) const;

private:
    void Invalidate() { valid_ = false; }
    void Ensure() const;
    void WrapHardLine(int index, bool& covered) const;

    const TextMetrics* metrics_ = nullptr;
    bool wordWrap_ = true;
    int wrapWidth_ = 0;
    QStringList hardLines_;
    bool finalBreak_ = false;
    mutable bool valid_ = true;
    mutable std::vector<DisplayLine> lines_;
};

} // namespace versewell
