#include "engine/split_text.h"

#include "engine/byte_set.h"

#include <bit>
#include <string_view>

namespace versewell {

namespace {

// Writes into the entry at `index`, reusing the string already there, so that
// composing the same text again allocates nothing.
void PutEntry(ViewState& state, std::size_t index, std::string_view text, std::uint8_t marker)
{
    if (index < state.Words.size()) {
        // Recomposing the same text finds the same tokens: leave them be.
        std::string& word = state.Words[index];
        if (word.size() != text.size() || std::string_view(word) != text) word.assign(text);
        state.LineMarkers[index] = marker;
    } else {
        state.Words.emplace_back(text);
        state.LineMarkers.push_back(marker);
    }
}

// Appends the tokens of one line. A token ends where the next word starts, so
// the line is scanned 64 bytes at a time for word bytes that follow a
// separator (or the line's start); the first such start opens the first word,
// every later one ends a token.
void SplitLine(ViewState& state, std::size_t& count, std::string_view line)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t n = line.size();
    std::size_t tokenStart = 0;
    bool inLine = false;
    std::uint64_t carry = 1; // the line's start counts as a separator
    for (std::size_t base = 0; base < n; base += 64) {
        const std::size_t length = n - base < 64 ? n - base : 64;
        std::uint64_t separators = 0;
        for (std::size_t j = 0; j < length; ++j)
            separators |= std::uint64_t{WordSeparatorTable[bytes[base + j]]} << j;
        if (length < 64) separators |= ~std::uint64_t{0} << length;
        std::uint64_t starts = ~separators & ((separators << 1) | carry);
        carry = separators >> 63;
        while (starts != 0) {
            const std::size_t pos = base + static_cast<std::size_t>(std::countr_zero(starts));
            starts &= starts - 1;
            if (inLine) {
                PutEntry(state, count++, line.substr(tokenStart, pos - tokenStart), 0);
                tokenStart = pos;
            }
            inLine = true;
        }
    }
    if (inLine) PutEntry(state, count++, line.substr(tokenStart), 0);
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
        SplitLine(state, count, state.TextLines[i]);
        if (i + 1 < lineCount) PutEntry(state, count++, marker, 1);
    }
    state.Words.resize(count);
    state.LineMarkers.resize(count);
    state.MaskFlags.resize(count, 0);
}

} // namespace versewell
