#include "engine/split_text.h"

#include "engine/byte_set.h"

#include <string_view>

namespace versewell {

namespace {

// Writes into the entry at `index`, reusing the string already there, so that
// composing the same text again allocates nothing.
void PutEntry(ViewState& state, std::size_t index, std::string_view text, std::uint8_t marker)
{
    if (index < state.Words.size()) {
        state.Words[index].assign(text);
        state.LineMarkers[index] = marker;
    } else {
        state.Words.emplace_back(text);
        state.LineMarkers.push_back(marker);
    }
}

} // namespace

void SplitText(ViewState& state)
{
    // Keep Words and LineMarkers the same length whatever a caller did to them.
    state.LineMarkers.resize(state.Words.size());
    const std::string_view marker(LineMarker);
    std::size_t count = 0;
    const std::size_t lineCount = state.TextLines.size();
    for (std::size_t i = 0; i < lineCount; ++i) {
        const std::string_view line = state.TextLines[i];
        const std::size_t n = line.size();
        std::size_t p = 0;
        while (p < n && WordSeparators.Contains(line[p])) ++p;
        // Each token runs from where the previous one ended (the line's start
        // for the first) to the end of the separators after its word.
        std::size_t tokenStart = 0;
        while (p < n) {
            while (p < n && !WordSeparators.Contains(line[p])) ++p;
            while (p < n && WordSeparators.Contains(line[p])) ++p;
            PutEntry(state, count++, line.substr(tokenStart, p - tokenStart), 0);
            tokenStart = p;
        }
        if (i + 1 < lineCount) PutEntry(state, count++, marker, 1);
    }
    state.Words.resize(count);
    state.LineMarkers.resize(count);
    state.MaskFlags.resize(count, 0);
}

} // namespace versewell
