// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/compose.h"

#include "engine/amount_range.h"
#include "engine/beginnings.h"
#include "engine/letters.h"
#include "engine/mask_selection.h"
#include "engine/masking.h"
#include "engine/mode_handlers.h"
#include "engine/split_text.h"
#include "engine/utf.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace versewell {

namespace {

// Gives `lines` one empty entry per view line, keeping the strings' buffers.
// A count of 0 gives the list's memory back: a list the mode does not show
// would otherwise hold 32 bytes a line for nothing.
void ResetLines(std::vector<std::string>& lines, std::size_t count)
{
    if (count == 0) {
        std::vector<std::string>().swap(lines);
        return;
    }
    lines.resize(count);
    for (std::string& line : lines) line.clear();
}

void AppendWidth(std::string& out, int width)
{
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof(digits) - 1, width).ptr;
    *end++ = ',';
    out.append(digits, end);
}

// Decodes the entries, NULs left out, each after its direction mark (none
// when 0 or when `marks` is empty) and followed by CR LF, straight into
// `out`, as Utf8ToWide would decode them joined. Returns false (and `out` is
// unusable) when an entry holds a lead byte whose sequence runs into a NUL or
// past the entry's end, which the joined decoding would read differently;
// WideToUtf8 never makes such bytes.
bool DecodeEntries(const std::vector<std::string>& entries, const std::vector<char16_t>& marks,
                   std::u16string& out)
{
    // Room for every byte but the NULs: a byte gives at most one unit, and
    // the view keeps this string, so no room is left over for nothing.
    std::size_t total = marks.size();
    for (const std::string& entry : entries)
        total += entry.size() - static_cast<std::size_t>(std::count(entry.begin(), entry.end(), '\0')) + 2;
    out.resize(total);
    char16_t* dst = out.data();
    for (std::size_t line = 0; line < entries.size(); ++line) {
        const std::string& entry = entries[line];
        if (!marks.empty() && marks[line] != 0) *dst++ = marks[line];
        const auto* p = reinterpret_cast<const unsigned char*>(entry.data());
        const std::size_t n = entry.size();
        std::size_t pos = 0;
        while (pos < n) {
            if (n - pos >= 8) {
                std::uint64_t eight;
                std::memcpy(&eight, p + pos, 8);
                if ((eight & 0x8080808080808080u) == 0) {
                    // ASCII: copy every byte, keep the pointer still on NULs.
                    for (int i = 0; i < 8; ++i) {
                        const unsigned char c = p[pos + i];
                        *dst = c;
                        dst += c != 0;
                    }
                    pos += 8;
                    continue;
                }
            }
            const unsigned char b = p[pos];
            if (b == 0) {
                ++pos;
                continue;
            }
            if (b < 0xC0) {
                *dst++ = b;
                ++pos;
                continue;
            }
            const auto following = static_cast<std::size_t>(Utf8FollowingBytes(b));
            if (following >= n - pos || std::memchr(p + pos + 1, 0, following) != nullptr) return false;
            char16_t units[2];
            if (DecodeSequence(entry, pos, units) == 2) *dst++ = units[0], *dst++ = units[1];
            else *dst++ = units[0];
        }
        *dst++ = u'\r';
        *dst++ = u'\n';
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
    return true;
}

// The mark each shown line needs in front of it so that the view lays it out
// in the direction of its plain line: a masked line can lose the letter that
// set the direction ("\u05D0bc" in Blanks is "---"; "ab \u05D0" is "-- \u05D0").
// Empty when no line needs one; a line without right-to-left letters never
// does.
std::vector<char16_t> DirectionMarks(const ViewState& state, const std::vector<std::string>& shown)
{
    std::vector<char16_t> marks;
    const std::size_t count = std::min(shown.size(), state.LineDirections.size());
    for (std::size_t line = 0; line < count; ++line) {
        if (state.LineDirections[line] == LineHoldsNoRightToLeft) continue;
        const bool plain = state.LineDirections[line] == LineRunsRightToLeft;
        if (plain == FirstStrongIsRightToLeft(std::string_view(shown[line]))) continue;
        if (marks.empty()) marks.assign(shown.size(), 0);
        marks[line] = plain ? RightToLeftMark : LeftToRightMark;
    }
    return marks;
}

void SetAmountMax(ViewState& state, int newMax, const AmountMaxSink& setAmountMax)
{
    state.AmountMax = newMax;
    if (setAmountMax) setAmountMax(newMax);
}

} // namespace

void BuildLineLists(ViewState& state, const TokenWidth& width, RandomGenerator& random)
{
    const std::size_t lineCount = state.TextLines.size();
    ResetLines(state.LineWordWidths, lineCount);
    ResetLines(state.PlainLines, lineCount);
    ResetLines(state.LetterLines, state.LetterMaskOn ? lineCount : 0);
    ResetLines(state.ScrambleLines, state.ScrambleOn ? lineCount : 0);
    ResetLines(state.BeginningLines, state.BeginningsOn ? lineCount : 0);

    std::string scratch;
    // Noted token by token while the bytes are at hand.
    state.LineDirections.assign(lineCount, LineHoldsNoRightToLeft);

    std::size_t line = 0;
    long long tokenInLine = 0;
    const long long beginningsLimit = BeginningsLimit(state.Amount);
    const std::size_t count = state.Words.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k < state.LineMarkers.size() && state.LineMarkers[k] != 0) {
            ++line;
            tokenInLine = 0;
            continue;
        }
        if (line >= lineCount) break; // Words out of step with TextLines
        const std::string_view token = state.Words[k];
        const bool selected = k < state.MaskFlags.size() && state.MaskFlags[k] != 0;
        if (state.LineDirections[line] == LineHoldsNoRightToLeft && HoldsRightToLeft(token))
            state.LineDirections[line] = FirstStrongIsRightToLeft(std::string_view(state.TextLines[line]))
                                             ? LineRunsRightToLeft
                                             : LineRunsLeftToRight;

        std::string& plain = state.PlainLines[line];
        const std::size_t plainStart = plain.size();
        if (state.CoverOn) {
            AppendCover(plain, token, selected);
            plain.push_back('\0');
        } else {
            plain.append(token);
            plain.push_back('\0');
        }
        const std::string_view shown(plain.data() + plainStart, plain.size() - plainStart - 1);

        // Each token is measured as it is shown: letters that join (Arabic)
        // take another width when scrambled or dashed.
        int tokenWidth = 0;
        if (state.ScrambleOn) {
            std::string& scrambled = state.ScrambleLines[line];
            const std::size_t scrambleStart = scrambled.size();
            AppendScramble(scrambled, shown, state.ScrambleWhole, selected, random);
            tokenWidth = width(std::string_view(scrambled).substr(scrambleStart));
            scrambled.push_back('\0');
        } else if (state.LetterMaskOn) {
            std::string& letters = state.LetterLines[line];
            const std::size_t letterStart = letters.size();
            AppendLetterMask(letters, shown, state.BlanksOn, selected, state.HideFirstLetter);
            if (!state.CoverOn) {
                tokenWidth = width(std::string_view(letters).substr(letterStart));
            } else {
                scratch.clear();
                AppendLetterMask(scratch, token, state.BlanksOn, selected, state.HideFirstLetter);
                tokenWidth = width(scratch);
            }
            letters.push_back('\0');
        } else if (state.BeginningsOn && tokenInLine >= beginningsLimit) {
            // ApplyBeginnings dashes it.
            scratch.clear();
            AppendLetterMask(scratch, token, true, true, state.HideFirstLetter);
            tokenWidth = width(scratch);
        } else {
            tokenWidth = width(token);
        }
        AppendWidth(state.LineWordWidths[line], tokenWidth);
        ++tokenInLine;
    }
    if (state.BeginningsOn) {
        for (std::size_t i = 0; i < lineCount; ++i) state.BeginningLines[i].assign(state.PlainLines[i]);
    }
}

const std::vector<std::string>& ShownLineList(const ViewState& state)
{
    if (state.BeginningsOn) return state.BeginningLines;
    if (state.ScrambleOn) return state.ScrambleLines;
    if (state.LetterMaskOn) return state.LetterLines;
    return state.PlainLines;
}

std::u16string ShownText(ViewState& state)
{
    if (state.BeginningsOn) ApplyBeginnings(state);
    const std::vector<std::string>* chosen = &ShownLineList(state);

    const std::vector<char16_t> marks =
        chosen == &state.PlainLines ? std::vector<char16_t>() : DirectionMarks(state, *chosen);
    std::u16string text;
    if (DecodeEntries(*chosen, marks, text)) return text;

    // The entries hold a sequence cut short: decode the joined bytes as a whole.
    std::string bytes;
    for (std::size_t line = 0; line < chosen->size(); ++line) {
        if (!marks.empty() && marks[line] != 0) AppendUtf8Unit(bytes, marks[line]);
        for (char c : (*chosen)[line])
            if (c != '\0') bytes.push_back(c);
        bytes += "\r\n";
    }
    return Utf8ToWide(bytes);
}

std::u16string Compose(ViewState& state, bool newSelection, RandomGenerator& random,
                       const TokenWidth& width, const AmountMaxSink& setAmountMax)
{
    state.HideFirstLetter = HideFirstLetterFor(state.CurrentMode);
    SplitText(state);
    if (!state.BeginningsOn) SetAmountMax(state, 10, setAmountMax);
    if (newSelection) SelectMaskedWords(state, random);
    BuildLineLists(state, width, random);
    SetAmountMax(state, AmountRangeMax(state), setAmountMax);
    return ShownText(state);
}

} // namespace versewell
