// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/split_text.h"

#include "engine/byte_set.h"
#include "engine/word_rule.h"

#include <bit>
#include <string_view>

namespace versewell {

namespace {

// Appends one entry of Words and its LineMarkers entry.
void PutEntry(ViewState& state, std::string_view text, std::uint8_t marker)
{
    state.Words.push_back(text);
    state.LineMarkers.push_back(marker);
}

// Gives every token the flag of the token with the same ordinal before the
// split, and every line marker that of the marker with the same ordinal, so a
// text wrapped anew keeps the same words masked. Entries beyond the old ones
// are 0.
void CarryMaskFlags(const std::vector<std::uint8_t>& oldMarkers, const std::vector<std::uint8_t>& oldFlags,
                    const std::vector<std::uint8_t>& markers, std::vector<std::uint8_t>& flags)
{
    flags.assign(markers.size(), 0);
    std::size_t oldToken = 0, oldMarker = 0;
    const std::size_t oldCount = oldFlags.size();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        std::size_t& cursor = markers[i] ? oldMarker : oldToken;
        while (cursor < oldCount && oldMarkers[cursor] != markers[i])
            ++cursor;
        if (cursor < oldCount)
            flags[i] = oldFlags[cursor++];
    }
}

// Appends the tokens of a line with a byte from 0x80 up: the words as the
// rule of words finds them, each with what follows it up to the next.
void SplitLineBeyondAscii(ViewState& state, std::string_view line)
{
    thread_local std::vector<WordSpan> words;
    FindWords(line, words);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::size_t begin = k == 0 ? 0 : words[k].Begin;
        const std::size_t end = k + 1 < words.size() ? words[k + 1].Begin : line.size();
        PutEntry(state, line.substr(begin, end - begin), 0);
    }
}

// Appends the tokens of one line. A token ends where the next word starts, so
// an ASCII line is scanned 64 bytes at a time for word bytes that follow a
// separator (or the line's start); the first such start opens the first word,
// every later one ends a token. A byte from 0x80 up met on the way hands the
// line to SplitLineBeyondAscii, and the tokens put so far are taken back.
void SplitLine(ViewState& state, std::string_view line)
{
    const std::size_t entriesBefore = state.Words.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t n = line.size();
    std::size_t tokenStart = 0;
    bool inLine = false;
    std::uint64_t carry = 1; // the line's start counts as a separator
    for (std::size_t base = 0; base < n; base += 64) {
        const std::size_t length = n - base < 64 ? n - base : 64;
        std::uint64_t separators = 0;
        unsigned char high = 0;
        for (std::size_t j = 0; j < length; ++j) {
            separators |= std::uint64_t{WordSeparatorTable[bytes[base + j]]} << j;
            high |= bytes[base + j];
        }
        if (high >= 0x80) {
            state.Words.Truncate(entriesBefore);
            state.LineMarkers.resize(entriesBefore);
            SplitLineBeyondAscii(state, line);
            return;
        }
        if (length < 64) separators |= ~std::uint64_t{0} << length;
        std::uint64_t starts = ~separators & ((separators << 1) | carry);
        carry = separators >> 63;
        while (starts != 0) {
            const std::size_t pos = base + static_cast<std::size_t>(std::countr_zero(starts));
            starts &= starts - 1;
            if (inLine) {
                PutEntry(state, line.substr(tokenStart, pos - tokenStart), 0);
                tokenStart = pos;
            }
            inLine = true;
        }
    }
    if (inLine) PutEntry(state, line.substr(tokenStart), 0);
}

} // namespace

void SplitText(ViewState& state)
{
    // The previous entries' kinds and flags, kept in buffers that live on so
    // a steady recomposition allocates nothing.
    static thread_local std::vector<std::uint8_t> oldMarkers, oldFlags;
    oldMarkers.swap(state.LineMarkers);
    oldFlags.swap(state.MaskFlags);
    oldMarkers.resize(oldFlags.size(), 0);  // whatever a caller did to them
    state.LineMarkers.clear();
    const std::string_view marker(LineMarker);
    const std::size_t lineCount = state.TextLines.size();
    // The tokens of a line are at most its bytes: the room is known up front.
    std::size_t bytes = 0;
    for (const std::string& line : state.TextLines) bytes += line.size() + marker.size();
    state.Words.clear();
    state.Words.ReserveBytes(bytes);
    for (std::size_t i = 0; i < lineCount; ++i) {
        SplitLine(state, state.TextLines[i]);
        if (i + 1 < lineCount) PutEntry(state, marker, 1);
    }
    if (state.LineMarkers == oldMarkers) {
        state.MaskFlags.swap(oldFlags);  // the same line structure: flags stay in place
    } else {
        CarryMaskFlags(oldMarkers, oldFlags, state.LineMarkers, state.MaskFlags);
    }
}

} // namespace versewell
