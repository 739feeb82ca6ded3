// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/wrap.h"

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
    for (const QStringView line : displayLines) {
        const char16_t* at = line.utf16();
        const bool inText = at >= text.data() && at <= text.data() + text.size();
        const std::size_t start = inText ? static_cast<std::size_t>(at - text.data()) : previousEnd;
        const std::u16string_view gap = text.substr(previousEnd, start - std::min(start, previousEnd));
        if (textLine == 0 || gap.find_first_of(u"\r\n") != std::u16string_view::npos)
            ++textLine;
        previousEnd = start + static_cast<std::size_t>(line.size());
        AppendUtf8(wrapped.Lines.emplace_back(), std::u16string_view(line.utf16(), static_cast<size_t>(line.size())));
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
