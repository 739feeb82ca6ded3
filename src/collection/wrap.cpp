// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/wrap.h"

#include "engine/letters.h"
#include "engine/utf.h"
#include "widgets/memo_layout.h"

namespace versewell {

std::vector<std::string> WrapForView(std::u16string_view text, const TextMetrics& metrics, int wrapWidth)
{
    return WrapTextForView(text, metrics, wrapWidth).Lines;
}

WrappedText WrapTextForView(std::u16string_view text, const TextMetrics& metrics, int wrapWidth)
{
    const std::vector<QStringView> displayLines =
        WrapText(QStringView(text.data(), static_cast<qsizetype>(text.size())), metrics, wrapWidth);
    WrappedText wrapped;
    wrapped.Lines.reserve(displayLines.size() + 1);
    wrapped.TextLines.reserve(displayLines.size() + 1);
    wrapped.Lines.emplace_back(); // the line of the leading CR LF
    wrapped.TextLines.push_back(0);
    // Display lines are views into the text: a line break between the end
    // of one and the start of the next begins a new line of the text.
    std::size_t previousEnd = 0;
    int textLine = 0;
    bool textLineRightToLeft = false;
    for (const QStringView line : displayLines) {
        const char16_t* at = line.utf16();
        const bool inText = at >= text.data() && at <= text.data() + text.size();
        const std::size_t start = inText ? static_cast<std::size_t>(at - text.data()) : previousEnd;
        const std::u16string_view gap = text.substr(previousEnd, start - std::min(start, previousEnd));
        const std::u16string_view row(line.utf16(), static_cast<size_t>(line.size()));
        std::string& shown = wrapped.Lines.emplace_back();
        if (textLine == 0 || gap.find_first_of(u"\r\n") != std::u16string_view::npos) {
            ++textLine;
            const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
            textLineRightToLeft = FirstStrongIsRightToLeft(text.substr(start, end - start));
        } else if (FirstStrongIsRightToLeft(row) != textLineRightToLeft) {
            // A wrapped row runs in the direction of its whole line, not of
            // its own first strong letter: a zero-width mark of that
            // direction leads it, so the view, the reveal and the sheet order
            // and align it as the line's first row.
            AppendUtf8(shown, std::u16string_view(textLineRightToLeft ? u"\u200F" : u"\u200E"));
        }
        previousEnd = start + static_cast<std::size_t>(line.size());
        AppendUtf8(shown, row);
        wrapped.TextLines.push_back(textLine);
    }
    return wrapped;
}

QString JoinViewLines(const std::vector<std::string>& lines)
{
    std::u16string joined;
    for (const std::string& line : lines) {
        joined += Utf8ToWide(line);
        joined += u"\r\n";
    }
    return QString::fromStdU16String(joined);
}

} // namespace versewell
