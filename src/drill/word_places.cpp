// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/word_places.h"

#include "drill/list_items.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace versewell {

std::string FormatWordPlaces(const std::vector<WordPlace>& places)
{
    std::string text;
    for (const WordPlace& place : places) {
        if (!text.empty())
            text += ',';
        // Each place is written as line.word, joined by commas with no blanks: (3,2) and (17,1)
        // give "3.2,17.1".
        text += std::to_string(place.Line) + '.' + std::to_string(place.Word);
    }
    return text;
}

std::vector<WordPlace> ParseWordPlaces(const std::string& text)
{
    std::vector<WordPlace> places;
    std::string_view rest = text;
    // Each comma-separated item is trimmed and split at its first dot; an item with no dot, or
    // with a part that PositiveNumber rejects, is skipped, so a damaged item costs only itself.
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view item = TrimmedItem(rest.substr(0, comma));
        // With no comma left, this item was the last one.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const size_t dot = item.find('.');
        if (dot == std::string_view::npos)
            continue;
        const int line = PositiveNumber(item.substr(0, dot));
        const int word = PositiveNumber(item.substr(dot + 1));
        if (line > 0 && word > 0)
            places.push_back({line, word});
    }
    return places;
}

std::vector<WordPlace> PlacesOfWords(const std::vector<int>& viewLines)
{
    std::vector<WordPlace> places;
    places.reserve(viewLines.size());
    // line starts at -1, which no view line has, so the first word always starts a fresh count.
    int line = -1;
    int word = 0;
    for (const int viewLine : viewLines) {
        // Words that follow one another on the same view line count up from 1, and view lines are
        // numbered from 1: view lines {0,0,2} give 1.1, 1.2, 3.1.
        word = viewLine == line ? word + 1 : 1;
        line = viewLine;
        places.push_back({viewLine + 1, word});
    }
    return places;
}

std::string LineListOf(const std::vector<WordPlace>& places)
{
    std::vector<int> lines;
    lines.reserve(places.size());
    for (const WordPlace& place : places)
        lines.push_back(place.Line);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::string text;
    for (const int line : lines) {
        if (!text.empty())
            text += ',';
        text += std::to_string(line);
    }
    return text;
}

} // namespace versewell
