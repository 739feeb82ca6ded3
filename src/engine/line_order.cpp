// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_order.h"

#include "engine/compose.h"
#include "engine/letters.h"
#include "engine/token_core.h"
#include "engine/utf.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <memory>

namespace versewell {

namespace {

// A deleter that lets unique_ptr close the ICU object on every return path of BidiLevels.
struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// The tokens of an entry of the per-line lists, NULs dropped.
std::vector<std::string_view> Tokens(std::string_view entry)
{
    // Splits at each NUL. The NUL after the last token adds no empty token, but two NULs in a row
    // give one. "a\0b\0" -> {"a", "b"}, and "" -> {}.
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (start < entry.size()) {
        std::size_t end = entry.find('\0', start);
        if (end == std::string_view::npos) end = entry.size();
        tokens.push_back(entry.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

std::size_t WideLength(std::string_view bytes)
{
    return Utf8ToWide(bytes).size();
}

} // namespace

std::vector<std::uint8_t> BidiLevels(std::u16string_view line, bool rightToLeft)
{
    const std::uint8_t base = rightToLeft ? 1 : 0;
    // Every unit starts at the base level, so an empty line or an ICU failure yields a line of one
    // uniform direction.
    std::vector<std::uint8_t> levels(line.size(), base);
    if (line.empty()) return levels;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    // The base is passed as the paragraph level, so the given direction is used rather than
    // detected from the text.
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(line.data()), static_cast<int32_t>(line.size()), base,
                  nullptr, &status);
    if (U_FAILURE(status)) return levels;
    const UBiDiLevel* resolved = ubidi_getLevels(bidi.get(), &status);
    if (U_FAILURE(status) || resolved == nullptr) return levels;
    // The resolved levels belong to the UBiDi object, so they are copied before it is closed on
    // return.
    std::copy(resolved, resolved + line.size(), levels.begin());
    return levels;
}

bool MayNeedReordering(std::u16string_view line, bool rightToLeft)
{
    return rightToLeft || std::any_of(line.begin(), line.end(), [](char16_t c) { return c >= 0x580; });
}

std::vector<int> VisualOrder(std::span<const std::uint8_t> levels)
{
    // ubidi_reorderVisual fills logicalOf with the logical index that stands at each visual
    // position, from left to right.
    std::vector<int32_t> logicalOf(levels.size());
    if (!levels.empty())
        ubidi_reorderVisual(reinterpret_cast<const UBiDiLevel*>(levels.data()), static_cast<int32_t>(levels.size()),
                            logicalOf.data());
    return {logicalOf.begin(), logicalOf.end()};
}

std::vector<LevelRun> VisualRuns(std::span<const std::uint8_t> levels)
{
    std::vector<LevelRun> runs;
    // Groups the longest stretches of equal level in logical order. Levels 1 1 2 2 1 give {0,2,1}
    // {2,2,2} {4,1,1}.
    for (std::size_t i = 0; i < levels.size();) {
        std::size_t end = i + 1;
        while (end < levels.size() && levels[end] == levels[i]) ++end;
        runs.push_back({static_cast<int>(i), static_cast<int>(end - i), levels[i]});
        i = end;
    }
    // With one run or none there is nothing to reorder.
    if (runs.size() < 2) return runs;
    std::vector<std::uint8_t> runLevels;
    runLevels.reserve(runs.size());
    for (const LevelRun& run : runs) runLevels.push_back(run.Level);
    std::vector<LevelRun> visual;
    visual.reserve(runs.size());
    // Each run is treated as one piece of its level. VisualOrder of 1 2 1 gives 2 1 0, so the runs
    // stand last to first.
    for (const int logical : VisualOrder(runLevels)) visual.push_back(runs[static_cast<std::size_t>(logical)]);
    return visual;
}

std::vector<std::uint8_t> ShownLineLevels(std::string_view plainEntry, std::string_view shownEntry, bool rightToLeft)
{
    const std::vector<std::string_view> plainTokens = Tokens(plainEntry);
    const std::vector<std::string_view> shownTokens = Tokens(shownEntry);
    std::u16string plain;
    for (const std::string_view token : plainTokens) AppendWide(plain, token);
    // Lists that are out of step cannot be matched token by token, so the shown text is ordered
    // from its own characters.
    if (plainTokens.size() != shownTokens.size()) {
        std::u16string shown;
        for (const std::string_view token : shownTokens) AppendWide(shown, token);
        return BidiLevels(shown, rightToLeft);
    }
    const std::vector<std::uint8_t> plainLevels = BidiLevels(plain, rightToLeft);
    const std::uint8_t base = rightToLeft ? 1 : 0;
    std::vector<std::uint8_t> levels;
    levels.reserve(shownEntry.size());
    // plain is the plain tokens joined, so plainAt, advanced by each token's unit count, keeps
    // indexing plainLevels in step with the tokens.
    std::size_t plainAt = 0;  // the token's first unit in `plain`
    for (std::size_t k = 0; k < plainTokens.size(); ++k) {
        const std::string_view p = plainTokens[k];
        const std::string_view s = shownTokens[k];
        const std::size_t plainUnits = WideLength(p);
        const auto level = [&](std::size_t unit) { return plainLevels[plainAt + unit]; };
        // An unchanged token keeps its plain levels unit for unit.
        if (s == p) {
            levels.insert(levels.end(), plainLevels.begin() + static_cast<std::ptrdiff_t>(plainAt),
                          plainLevels.begin() + static_cast<std::ptrdiff_t>(plainAt + plainUnits));
            plainAt += plainUnits;
            continue;
        }
        // The masks change the core alone: the separators around it are the
        // plain token's own bytes.
        const TokenCore core = FindCore(p);
        const std::string_view head = p.substr(0, core.begin);
        const std::string_view tail = p.substr(core.end);
        const std::size_t headUnits = WideLength(head);
        const std::size_t coreUnits = WideLength(p.substr(core.begin, core.end - core.begin));
        // Starting at 255 lets the loop take the minimum over the core's units; an empty core
        // takes the base level instead.
        std::uint8_t coreLevel = coreUnits > 0 ? 255 : base;
        for (std::size_t u = headUnits; u < headUnits + coreUnits; ++u) coreLevel = std::min(coreLevel, level(u));
        const std::size_t shownUnits = WideLength(s);
        // framed holds when the shown token starts with the plain head and ends with the plain
        // tail. Otherwise every shown unit takes the core's level.
        const bool framed = s.size() >= head.size() + tail.size() && s.substr(0, head.size()) == head
                            && s.substr(s.size() - tail.size()) == tail;
        if (!framed) {
            levels.insert(levels.end(), shownUnits, coreLevel);
        } else {
            // For a plain token "New " whose core is "New": headUnits is 0, coreUnits 3 and
            // tailUnits 1. Shown "--- " has 4 units, so its 3 middle units take coreLevel and the
            // blank keeps its plain level.
            const std::size_t tailUnits = plainUnits - headUnits - coreUnits;
            for (std::size_t u = 0; u < headUnits; ++u) levels.push_back(level(u));
            levels.insert(levels.end(), shownUnits - headUnits - tailUnits, coreLevel);
            for (std::size_t u = plainUnits - tailUnits; u < plainUnits; ++u) levels.push_back(level(u));
        }
        plainAt += plainUnits;
    }
    return levels;
}

std::vector<std::vector<std::uint8_t>> ShownLevels(const ViewState& state)
{
    const std::vector<std::string>& shown = ShownLineList(state);
    // Taking the smallest of the three sizes keeps every index inside all three lists when they
    // are out of step.
    const std::size_t count = std::min({shown.size(), state.PlainLines.size(), state.LineDirections.size()});
    std::vector<std::vector<std::uint8_t>> levels(count);
    for (std::size_t line = 0; line < count; ++line) {
        if (state.LineDirections[line] == LineHoldsNoRightToLeft) continue;
        levels[line] = ShownLineLevels(state.PlainLines[line], shown[line],
                                       state.LineDirections[line] == LineRunsRightToLeft);
    }
    return levels;
}

} // namespace versewell
