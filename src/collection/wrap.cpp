// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/wrap.h"

#include "engine/utf.h"
#include "widgets/memo_layout.h"

namespace versewell {

std::vector<std::string> WrapForView(std::u16string_view text, const TextMetrics& metrics, int wrapWidth)
{
    const std::vector<QStringView> displayLines =
        WrapText(QStringView(text.data(), static_cast<qsizetype>(text.size())), metrics, wrapWidth);
    std::vector<std::string> lines;
    lines.reserve(displayLines.size() + 1);
    lines.emplace_back(); // the line of the leading CR LF
    for (const QStringView line : displayLines)
        AppendUtf8(lines.emplace_back(), std::u16string_view(line.utf16(), static_cast<size_t>(line.size())));
    return lines;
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
