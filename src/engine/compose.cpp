#include "engine/compose.h"

#include "engine/amount_range.h"
#include "engine/beginnings.h"
#include "engine/mask_selection.h"
#include "engine/masking.h"
#include "engine/mode_handlers.h"
#include "engine/split_text.h"
#include "engine/utf.h"

#include <charconv>

namespace versewell {

namespace {

// Gives `lines` one empty entry per view line, keeping the strings' buffers.
void ResetLines(std::vector<std::string>& lines, std::size_t count)
{
    lines.resize(count);
    for (std::string& line : lines) line.clear();
}

void AppendWidth(std::string& out, int width)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof(digits), width);
    out.append(digits, result.ptr);
    out.push_back(',');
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
    ResetLines(state.LetterLines, lineCount);
    ResetLines(state.ScrambleLines, lineCount);
    ResetLines(state.BeginningLines, lineCount);

    std::u16string wide;
    std::string scratch;
    const auto measure = [&](std::string_view bytes) {
        wide.clear();
        AppendWide(wide, bytes);
        return width(std::u16string_view(wide));
    };

    std::size_t line = 0;
    const std::size_t count = state.Words.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k < state.LineMarkers.size() && state.LineMarkers[k] != 0) {
            ++line;
            continue;
        }
        if (line >= lineCount) break; // Words out of step with TextLines
        const std::string& token = state.Words[k];
        const bool selected = k < state.MaskFlags.size() && state.MaskFlags[k] != 0;

        std::string& plain = state.PlainLines[line];
        const std::size_t plainStart = plain.size();
        if (state.CoverOn)
            AppendCover(plain, token, selected);
        else
            plain.append(token);
        const std::string_view shown(plain.data() + plainStart, plain.size() - plainStart);

        int tokenWidth = 0;
        if (state.LetterMaskOn) {
            std::string& letters = state.LetterLines[line];
            const std::size_t letterStart = letters.size();
            AppendLetterMask(letters, shown, state.BlanksOn, selected, state.HideFirstLetter);
            if (!state.CoverOn) {
                tokenWidth = measure(std::string_view(letters).substr(letterStart));
            } else {
                scratch.clear();
                AppendLetterMask(scratch, token, state.BlanksOn, selected, state.HideFirstLetter);
                tokenWidth = measure(scratch);
            }
            letters.push_back('\0');
        } else {
            tokenWidth = measure(token);
        }
        AppendWidth(state.LineWordWidths[line], tokenWidth);

        if (state.BeginningsOn) {
            std::string& beginning = state.BeginningLines[line];
            beginning.append(shown);
            beginning.push_back('\0');
        }
        if (state.ScrambleOn) {
            std::string& scrambled = state.ScrambleLines[line];
            AppendScramble(scrambled, shown, state.ScrambleWhole, selected, random);
            scrambled.push_back('\0');
        }
        plain.push_back('\0');
    }
}

std::u16string ShownText(ViewState& state)
{
    if (state.BeginningsOn) ApplyBeginnings(state);
    const std::vector<std::string>* chosen = &state.PlainLines;
    if (state.LetterMaskOn) chosen = &state.LetterLines;
    if (state.ScrambleOn) chosen = &state.ScrambleLines;
    if (state.BeginningsOn) chosen = &state.BeginningLines;

    std::size_t total = 0;
    for (const std::string& entry : *chosen) total += entry.size() + 2;
    std::string bytes(total, '\0');
    char* dst = bytes.data();
    for (const std::string& entry : *chosen) {
        for (char c : entry) {
            *dst = c;
            dst += c != '\0';
        }
        *dst++ = '\r';
        *dst++ = '\n';
    }
    bytes.resize(static_cast<std::size_t>(dst - bytes.data()));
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
