// SPDX-License-Identifier: GPL-3.0-or-later
#include "part/text_part.h"

#include "drill/word_places.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace versewell {

namespace {
constexpr int kFirstPartLines = 4;  // ] with the whole text shown

std::string RangeText(const LineRange& range, const char* dash)
{
    std::string text = std::to_string(range.First);
    // A one-line range is written as its number alone: {7, 7} gives "7", and {2, 4} with "-" gives
    // "2-4".
    if (range.Last != range.First)
        text += dash + std::to_string(range.Last);
    return text;
}

// A positive line number from the whole of `text`.
std::optional<int> LineNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no plus sign or leading spaces and reports overflow as an error, so "+3", "
    // 3", "3a", "0" and numbers past int all give nothing.
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}
} // namespace

int TextPart::LineCount() const
{
    long long count = 0;  // a damaged part may count past what an int holds
    for (const LineRange& range : Ranges)
        count += static_cast<long long>(range.Last) - range.First + 1;
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

TextPart PartOfLines(std::vector<int> lines)
{
    // Sorting lets a single pass merge: lines below 1 are dropped, and duplicates and neighbours
    // join one range, so {5, 3, 4, 9, 4, 0} gives 3-5 and 9.
    std::sort(lines.begin(), lines.end());
    TextPart part;
    for (const int line : lines) {
        if (line < 1)
            continue;
        if (!part.Ranges.empty() && line <= part.Ranges.back().Last + 1)
            part.Ranges.back().Last = std::max(part.Ranges.back().Last, line);
        else
            part.Ranges.push_back({line, line});
    }
    return part;
}

TextPart PartOfRange(int first, int last)
{
    if (first < 1 || first > last)
        return {};
    return TextPart{{{first, last}}};
}

std::vector<int> PartLineNumbers(const TextPart& part, int lineCount)
{
    std::vector<int> numbers;
    if (part.Whole()) {
        numbers.reserve(static_cast<std::size_t>(std::max(0, lineCount)));
        for (int line = 1; line <= lineCount; ++line)
            numbers.push_back(line);
        return numbers;
    }
    // Lines past the end of the text are left out, so 3-8 in a 5-line text gives 3, 4 and 5.
    numbers.reserve(static_cast<std::size_t>(std::clamp(part.LineCount(), 0, std::max(0, lineCount))));
    for (const LineRange& range : part.Ranges)
        for (int line = range.First; line <= std::min(range.Last, lineCount); ++line)
            numbers.push_back(line);
    return numbers;
}

bool PartFits(const TextPart& part, int lineCount)
{
    return part.Last() <= lineCount;
}

TextPart StartedAt(const TextPart& part, int line, int lineCount)
{
    // Starting again at the part's own first line gives back the whole text; any other line starts
    // a part that runs to the end.
    if (!part.Whole() && line == part.First())
        return {};
    return PartOfRange(line, lineCount);
}

TextPart EndedAt(const TextPart& part, int line)
{
    if (part.Whole())
        return PartOfRange(1, line);
    if (line < part.First())
        return part;
    // Ranges starting after `line` are dropped and the one holding it is cut: 2-4, 7-9 ended at 8
    // gives 2-4, 7-8, and ended at 5 gives 2-4.
    TextPart ended;
    for (const LineRange& range : part.Ranges) {
        if (range.First > line)
            break;
        ended.Ranges.push_back({range.First, std::min(range.Last, line)});
    }
    return ended;
}

TextPart Moved(const TextPart& part, int direction, int lineCount)
{
    if (part.Whole())
        return direction > 0 ? PartOfRange(1, std::min(kFirstPartLines, lineCount)) : part;
    // The part moves by its span, keeping its gaps, and stops at either end of the text: in 12
    // lines, 5-8 moves forward to 9-12 and then stays, and 3-6 moves back to 1-4.
    const int span = part.Last() - part.First() + 1;
    int delta = direction > 0 ? span : -span;
    delta = std::min(delta, lineCount - part.Last());
    delta = std::max(delta, 1 - part.First());
    TextPart moved = part;
    for (LineRange& range : moved.Ranges) {
        range.First += delta;
        range.Last += delta;
    }
    return moved;
}

namespace {
bool Blank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

// The number of the first line after `after` with more than blanks on it;
// the last line when there is none.
int NextLineWithWords(int after, const std::vector<std::string>& lines)
{
    const int count = static_cast<int>(lines.size());
    int line = after + 1;
    // The loop stops short of the last line, which is returned even when blank: for "a", "", "b",
    // the line after 1 is 3.
    while (line < count && Blank(lines[static_cast<std::size_t>(line - 1)]))
        ++line;
    return std::min(line, count);
}
} // namespace

TextPart BuildUpStart(const std::vector<std::string>& lines)
{
    return PartOfRange(1, NextLineWithWords(0, lines));
}

TextPart GrownByOneLine(const TextPart& part, const std::vector<std::string>& lines)
{
    return PartOfRange(1, std::max(part.Last(), NextLineWithWords(part.Last(), lines)));
}

bool CoversEveryLineWithWords(const TextPart& part, const std::vector<std::string>& lines)
{
    if (part.Whole())
        return true;
    // The text's lines and the part's ranges are walked once, together; `range` moves only past
    // ranges that end before the current line.
    std::size_t range = 0;
    for (int line = 1; line <= static_cast<int>(lines.size()); ++line) {
        while (range < part.Ranges.size() && part.Ranges[range].Last < line)
            ++range;
        const bool inPart = range < part.Ranges.size() && part.Ranges[range].First <= line;
        if (!inPart && !Blank(lines[static_cast<std::size_t>(line - 1)]))
            return false;
    }
    return true;
}

std::vector<std::size_t> ViewLinesOfPart(const TextPart& part, const std::vector<int>& textLineOfView)
{
    std::vector<std::size_t> shown;
    std::size_t range = 0;
    for (std::size_t i = 0; i < textLineOfView.size(); ++i) {
        const int line = textLineOfView[i];
        if (part.Whole()) {
            shown.push_back(i);
            continue;
        }
        while (range < part.Ranges.size() && part.Ranges[range].Last < line)
            ++range;
        // Once past the last range, no later view line can belong to the part, so the walk stops;
        // this assumes the view's text lines never decrease.
        if (range == part.Ranges.size())
            break;
        if (part.Ranges[range].First <= line)
            shown.push_back(i);
    }
    return shown;
}

std::vector<int> MarginNumbers(const std::vector<int>& textLineOfView)
{
    std::vector<int> numbers;
    numbers.reserve(textLineOfView.size());
    int previous = 0;
    for (const int line : textLineOfView) {
        // A text line repeated on consecutive view lines is numbered only on its first one: {1, 2,
        // 2, 3} gives {1, 2, 0, 3}.
        numbers.push_back(line != previous ? line : 0);
        previous = line;
    }
    return numbers;
}

std::string PartCaption(const TextPart& part, int lineCount, bool buildUp)
{
    if (part.Whole())
        return std::string();
    std::string caption = buildUp ? "build-up: " : "";
    caption += part.LineCount() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < part.Ranges.size(); ++i) {
        if (i > 0)
            caption += ", ";
        caption += RangeText(part.Ranges[i], "-");
    }
    return caption + " of " + std::to_string(lineCount);
}

std::string PartToText(const TextPart& part)
{
    std::string text;
    for (const LineRange& range : part.Ranges) {
        if (!text.empty())
            text += ',';
        text += RangeText(range, "-");
    }
    return text;
}

std::optional<TextPart> PartFromText(std::string_view text)
{
    TextPart part;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // "3," is refused here, while ",3" fails below on its empty first item.
        if (comma != std::string_view::npos && text.empty())
            return std::nullopt;  // a trailing comma
        // Without a dash, both ends come from the whole item; "2-" and "-4" fail on their empty
        // side, and "2-3-4" fails on the text after 3.
        const std::size_t dash = item.find('-');
        const std::optional<int> first = LineNumber(item.substr(0, dash));
        const std::optional<int> last = dash == std::string_view::npos ? first : LineNumber(item.substr(dash + 1));
        if (!first || !last || *first > *last)
            return std::nullopt;
        // Ranges ascend and neither overlap nor touch.
        if (!part.Ranges.empty() && *first <= part.Ranges.back().Last + 1)
            return std::nullopt;
        // So "2-4,5" and "2-4,3-6" are refused, while "2-4,6" is kept.
        part.Ranges.push_back({*first, *last});
    }
    return part;
}

} // namespace versewell
