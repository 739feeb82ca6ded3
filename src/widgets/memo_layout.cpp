#include "widgets/memo_layout.h"

#include "widgets/text_metrics.h"

namespace versewell {

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

void MemoLayout::SetMetrics(const TextMetrics* metrics)
{
    metrics_ = metrics;
    Invalidate();
}

void MemoLayout::SetWordWrap(bool on)
{
    if (wordWrap_ != on) {
        wordWrap_ = on;
        Invalidate();
    }
}

void MemoLayout::SetWrapWidth(int width)
{
    if (wrapWidth_ != width) {
        wrapWidth_ = width;
        if (wordWrap_)
            Invalidate();
    }
}

void MemoLayout::SetText(const QString& text)
{
    hardLines_.clear();
    finalBreak_ = false;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        hardLines_.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        hardLines_.append(text.mid(start));
    else
        finalBreak_ = !hardLines_.isEmpty();
    Invalidate();
}

QString MemoLayout::Text() const
{
    QString text = hardLines_.join(QStringLiteral("\r\n"));
    if (finalBreak_)
        text += QStringLiteral("\r\n");
    return text;
}

void MemoLayout::Clear()
{
    hardLines_.clear();
    finalBreak_ = false;
    Invalidate();
}

void MemoLayout::AppendLine(const QString& line)
{
    hardLines_.append(line);
    finalBreak_ = false;
    Invalidate();
}

int MemoLayout::LineCount() const
{
    Ensure();
    return static_cast<int>(lines_.size());
}

QStringView MemoLayout::LineView(int i) const
{
    const DisplayLine& line = Line(i);
    return QStringView(hardLines_[line.hardLine]).mid(line.start, line.length);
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
    lines_.reserve(static_cast<size_t>(hardLines_.size()));
    bool covered = false;
    for (int i = 0; i < hardLines_.size(); ++i)
        WrapHardLine(i, covered);
    valid_ = true;
}

void MemoLayout::WrapHardLine(int index, bool& covered) const
{
    const QString& text = hardLines_[index];
    const int n = static_cast<int>(text.size());
    const bool wrap = wordWrap_ && wrapWidth_ > 0 && metrics_ != nullptr;

    int pos = 0;
    do {
        DisplayLine line{index, pos, 0, covered};
        int end = n;
        if (wrap) {
            int x = 0;
            int breakAt = -1; // first character after the last run of blanks
            int i = pos;
            while (i < n) {
                const QChar c = text[i];
                int units = 1;
                int advance;
                if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
                    advance = metrics_->Advance(static_cast<char32_t>(QChar::surrogateToUcs4(c, text[i + 1])));
                    units = 2;
                } else {
                    advance = metrics_->Advance(c.unicode());
                }
                if (IsBlank(c)) {
                    // Blanks hang past the edge; the break comes after them.
                    x += advance;
                    i += units;
                    if (i < n && !IsBlank(text[i]))
                        breakAt = i;
                    continue;
                }
                if (x + advance > wrapWidth_ && i > pos) {
                    end = breakAt > pos ? breakAt : i;
                    break;
                }
                x += advance;
                i += units;
            }
        }
        line.length = end - pos;
        for (int i = pos; i < end; ++i) {
            if (TextMetrics::IsCoverMark(text[i]))
                covered = !covered;
        }
        lines_.push_back(line);
        pos = end;
    } while (pos < n);
}

} // namespace versewell
