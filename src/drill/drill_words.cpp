// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_words.h"

#include "drill/letter_key.h"
#include "engine/compose.h"
#include "engine/utf.h"

namespace versewell {

namespace {
// Each mark switches covering on or off, so the bytes between two marks are covered.
constexpr char kCoverMark = '\x03';

QString TokenText(std::string_view token)
{
    const std::u16string wide = Utf8ToWide(token);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}
} // namespace

// A nonzero LineMarkers entry starts the next line, resets the token count and is no token itself.
// A token with an empty key is skipped but still counted, so Token stays the token's place in the
// per-line lists.
std::vector<DrillWord> CollectDrillWords(const ViewState& state)
{
    std::vector<DrillWord> words;
    int line = 0;
    int token = 0;
    const std::size_t count = state.Words.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k < state.LineMarkers.size() && state.LineMarkers[k] != 0) {
            ++line;
            token = 0;
            continue;
        }
        QString key = FirstLetterKey(TokenText(state.Words[k]));
        if (!key.isEmpty())
            words.push_back({line, token, std::move(key)});
        ++token;
    }
    return words;
}

int HiddenDrillWords(const ViewState& state) { return HiddenDrillWords(state, CollectDrillWords(state)); }

int HiddenDrillWords(const ViewState& state, const std::vector<DrillWord>& words)
{
    const std::vector<std::string>& shown = ShownLineList(state);
    int hidden = 0;
    for (const DrillWord& word : words) {
        const std::size_t line = static_cast<std::size_t>(word.Line);
        // A word whose line lies past the shown list counts as hidden.
        if (line >= shown.size() || !ShowsLetter(NthEntry(shown[line], word.Token)))
            ++hidden;
    }
    return hidden;
}

// The first `token` NULs are skipped. An entry without a closing NUL runs to the end of the line.
std::string_view NthEntry(std::string_view line, int token)
{
    std::size_t start = 0;
    for (int t = 0; t < token; ++t) {
        const std::size_t end = line.find('\0', start);
        if (end == std::string_view::npos)
            return {};
        start = end + 1;
    }
    // This case arises when the line ends just after a NUL, for example NthEntry("a\0", 1) returns
    // empty.
    if (start >= line.size())
        return {};
    const std::size_t end = line.find('\0', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// A mark with no closing mark covers the rest of the token. For "\x03Lee\x03;" only ";" is left
// uncovered, and it has no key.
bool ShowsLetter(std::string_view shownToken)
{
    std::string uncovered;
    bool covered = false;
    for (const char c : shownToken) {
        if (c == kCoverMark)
            covered = !covered;
        else if (!covered)
            uncovered.push_back(c);
    }
    return !FirstLetterKey(TokenText(uncovered)).isEmpty();
}

// Only mark bytes are removed, so the result is never longer than `token` and the reserve is
// enough.
std::string WithoutCoverMarks(std::string_view token)
{
    std::string out;
    out.reserve(token.size());
    for (const char c : token)
        if (c != kCoverMark)
            out.push_back(c);
    return out;
}

} // namespace versewell
