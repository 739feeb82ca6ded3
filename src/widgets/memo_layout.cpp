// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/memo_layout.h"

#include "widgets/text_metrics.h"

#include "engine/letters.h"
#include "engine/utf.h"
#include "engine/word_rule.h"

#include <algorithm>
#include <utility>

namespace versewell {

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Calls lineFound(start, length) for every hard line of `text`; returns true
// when the text ends with a line break that gives no line of its own.
template <typename LineFound>
bool ForEachHardLine(QStringView text, LineFound lineFound)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    bool any = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lineFound(start, static_cast<int>(i - start));
        any = true;
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n) {
        lineFound(start, static_cast<int>(n - start));
        return false;
    }
    return any;
}

std::u16string_view Units(QStringView text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Where a joining run [start, end) that is wider than the whole width is cut:
// after as many of its letters as fit, measured as the shorter run is drawn,
// and after one letter at least.
int FittingRunEnd(QStringView text, int start, int end, const TextMetrics& metrics, int wrapWidth)
{
    std::vector<int> letterEnds;
    for (std::size_t at = static_cast<std::size_t>(start); at < static_cast<std::size_t>(end);) {
        at = std::min(LetterEnd(Units(text), at), static_cast<std::size_t>(end));
        letterEnds.push_back(static_cast<int>(at));
    }
    // The widths of the shorter runs grow with them: the last that fits.
    std::size_t lo = 0, hi = letterEnds.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (metrics.Width(text.mid(start, letterEnds[mid] - start)) <= wrapWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    return letterEnds[lo];
}

// The word that starts at `start`: one past its last code unit (the next
// blank or word separator) and whether a right-to-left letter stands in it.
struct WordRun {
    int End = 0;
    bool RightToLeft = false;
};

WordRun WordAt(std::u16string_view text, int start)
{
    WordRun run{start, false};
    std::size_t i = static_cast<std::size_t>(start);
    while (i < text.size()) {
        if (text[i] < 0x80) {
            // Most words are ASCII letters: one table look-up each.
            if (text[i] == u' ' || text[i] == u'\t' || WordSeparatorTable[text[i]])
                break;
            ++i;
            continue;
        }
        const char32_t c = CodePointAt(text, i);
        if (c == u' ' || c == u'\t' || IsWordSeparatorChar(c))
            break;
        run.RightToLeft = run.RightToLeft || (c >= 0x590 && DirectionOf(c) == CharDirection::RightToLeft);
        i += c > 0xFFFF ? 2 : 1;
    }
    run.End = static_cast<int>(i);
    return run;
}

// The widest a right-to-left word may be drawn in any mode: as it is (Show
// all, covered), a dash for each letter but perhaps the first, shown alone
// (Blanks, Beginnings, the first letter with blanks), or its letters each as
// wide as alone (scrambled: Arabic letters joined to new neighbours are no
// wider than alone). A letter beyond U+FFFF is two dashes.
//   "\u05D0\u05D1" with 8-pixel dashes and 7-pixel letters -> 16
int WidestMaskedWidth(QStringView word, const TextMetrics& metrics)
{
    const std::u16string_view units = Units(word);
    const int dash = metrics.Advance(u'-');
    int dashes = 0;
    int alone = 0;
    int first = -1;  // the first letter drawn alone
    for (std::size_t at = 0; at < units.size();) {
        const std::size_t end = LetterEnd(units, at);
        if (units[at] != 0x200E && units[at] != 0x200F) {
            const int width = metrics.Width(word.mid(static_cast<qsizetype>(at), static_cast<qsizetype>(end - at)));
            for (std::size_t i = at; i < end; ++i)
                dashes += units[i] >= 0x300 && IsCombiningMark(CodePointAt(units, i)) ? 0 : 1;
            alone += width;
            if (first < 0)
                first = width;
        }
        at = end;
    }
    const int firstShown = first < 0 ? 0 : std::max(first - dash, 0);
    return std::max({metrics.Width(word), dashes * dash + firstShown, alone});
}

} // namespace

int DisplayLineEnd(QStringView text, int pos, const TextMetrics& metrics, int wrapWidth)
{
    const int n = static_cast<int>(text.size());
    if (wrapWidth <= 0)
        return n;
    int x = 0;
    int breakAt = -1; // first character after the last run of blanks
    int wordsFrom = pos; // words are looked at from here on
    int i = pos;
    while (i < n) {
        const QChar c = text[i];
        if (i >= wordsFrom) {
            // A word with right-to-left letters takes the room of its widest
            // masked form, so that no row of any mode outgrows the width.
            const WordRun word = WordAt(Units(text), i);
            wordsFrom = std::max(word.End, i + 1);
            if (word.RightToLeft) {
                const int advance = WidestMaskedWidth(text.mid(i, word.End - i), metrics);
                if (x + advance > wrapWidth && i > pos)
                    return breakAt > pos ? breakAt : i;
                if (x + advance <= wrapWidth) {
                    x += advance;
                    i = word.End;
                    continue;
                }
                // Alone wider than the whole width: cut as its letters fall.
            }
        }
        const int runEnd = static_cast<int>(metrics.JoiningRunEnd(text, i));
        if (runEnd > i) {
            // Letters that join are measured together, as they are drawn.
            const int advance = metrics.ShapedWidth(text.mid(i, runEnd - i));
            if (x + advance > wrapWidth) {
                if (i > pos)
                    return breakAt > pos ? breakAt : i;
                return FittingRunEnd(text, i, runEnd, metrics, wrapWidth);
            }
            x += advance;
            i = runEnd;
            continue;
        }
        int units = 1;
        int advance;
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            advance = metrics.Advance(static_cast<char32_t>(QChar::surrogateToUcs4(c, text[i + 1])));
            units = 2;
        } else {
            advance = metrics.Advance(c.unicode());
        }
        if (IsBlank(c)) {
            // Blanks hang past the edge; the break comes after them.
            x += advance;
            i += units;
            if (i < n && !IsBlank(text[i]))
                breakAt = i;
            continue;
        }
        if (x + advance > wrapWidth && i > pos)
            return breakAt > pos ? breakAt : i;
        x += advance;
        i += units;
    }
    return n;
}

std::vector<QStringView> WrapText(QStringView text, const TextMetrics& metrics, int wrapWidth)
{
    std::vector<QStringView> lines;
    ForEachHardLine(text, [&](qsizetype start, int length) {
        const QStringView line = text.mid(start, length);
        int pos = 0;
        do {
            const int end = DisplayLineEnd(line, pos, metrics, wrapWidth);
            lines.push_back(line.mid(pos, end - pos));
            pos = end;
        } while (pos < length);
    });
    return lines;
}

void MemoLayout::SetMetrics(const TextMetrics* metrics)
{
    metrics_ = metrics;
    InvalidateWrap();
}

void MemoLayout::SetWordWrap(bool on)
{
    if (wordWrap_ != on) {
        wordWrap_ = on;
        InvalidateWrap();
    }
}

void MemoLayout::SetWrapWidth(int width)
{
    if (wrapWidth_ != width) {
        wrapWidth_ = width;
        if (wordWrap_)
            InvalidateWrap();
    }
}

void MemoLayout::SetText(QStringView text)
{
    wrapped_ = false;
    TakeText(std::u16string(text.utf16(), static_cast<size_t>(text.size())));
}

void MemoLayout::SetWrappedText(std::u16string text)
{
    wrapped_ = true;
    TakeText(std::move(text));
}

void MemoLayout::TakeText(std::u16string text)
{
    text_ = std::move(text);
    hardLines_.clear();
    finalBreak_ = ForEachHardLine(QStringView(text_), [this](qsizetype start, int length) {
        hardLines_.push_back({start, length});
    });
    Invalidate();
}

QString MemoLayout::Text() const
{
    QString text;
    for (size_t i = 0; i < hardLines_.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += HardLineView(static_cast<int>(i));
    }
    if (finalBreak_)
        text += QStringLiteral("\r\n");
    return text;
}

void MemoLayout::Clear()
{
    text_.clear();
    hardLines_.clear();
    finalBreak_ = false;
    wrapped_ = false;
    Invalidate();
}

void MemoLayout::AppendLine(QStringView line)
{
    const qsizetype start = static_cast<qsizetype>(text_.size());
    text_.append(line.utf16(), static_cast<size_t>(line.size()));
    hardLines_.push_back({start, static_cast<int>(line.size())});
    finalBreak_ = false;
    wrapped_ = false;
    Invalidate();
}

int MemoLayout::LineCount() const
{
    Ensure();
    return static_cast<int>(lines_.size());
}

QStringView MemoLayout::HardLineView(int index) const
{
    const HardLine& hard = hardLines_[static_cast<size_t>(index)];
    return QStringView(text_).mid(hard.start, hard.length);
}

QStringView MemoLayout::LineView(int i) const
{
    const DisplayLine& line = Line(i);
    return HardLineView(line.hardLine).mid(line.start, line.length);
}

const MemoLayout::DisplayLine& MemoLayout::Line(int i) const
{
    Ensure();
    return lines_[static_cast<size_t>(i)];
}

void MemoLayout::Ensure() const
{
    if (valid_)
        return;
    lines_.clear();
    lines_.reserve(hardLines_.size());
    bool covered = false;
    for (int i = 0; i < static_cast<int>(hardLines_.size()); ++i)
        WrapHardLine(i, covered);
    valid_ = true;
}

void MemoLayout::WrapHardLine(int index, bool& covered) const
{
    const QStringView text = HardLineView(index);
    const int n = static_cast<int>(text.size());
    const bool wrap = !wrapped_ && wordWrap_ && metrics_ != nullptr;
    int pos = 0;
    do {
        const int end = wrap ? DisplayLineEnd(text, pos, *metrics_, wrapWidth_) : n;
        lines_.push_back({index, pos, end - pos, covered});
        for (int i = pos; i < end; ++i) {
            if (TextMetrics::IsCoverMark(text[i]))
                covered = !covered;
        }
        pos = end;
    } while (pos < n);
}

} // namespace versewell
