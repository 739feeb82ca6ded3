// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/joining.h"

#include "engine/utf.h"
#include "engine/word_rule.h"

#include <unicode/uchar.h>

namespace versewell {

namespace {

// Nothing below U+0620 (an Arabic yeh, the first letter that joins) joins
// but the marks, which start no run.
constexpr char16_t kFirstJoining = 0x0620;

constexpr char16_t kZeroWidthNonJoiner = 0x200C;

enum class Part { None, Letter, Causing, Through };

Part PartOf(char32_t c)
{
    if (c < 0x300 || IsWordSeparatorChar(c))
        return Part::None;
    if (c == kZeroWidthNonJoiner)
        return Part::Through;
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_JOINING_TYPE)) {
    case U_JT_DUAL_JOINING:
    case U_JT_LEFT_JOINING:
    case U_JT_RIGHT_JOINING:
        return Part::Letter;
    case U_JT_JOIN_CAUSING:
        return Part::Causing;
    case U_JT_TRANSPARENT:
        return Part::Through;
    default:
        return Part::None;
    }
}

} // namespace

bool MayStartJoiningRun(char32_t c)
{
    if (c < kFirstJoining)
        return false;
    const Part part = PartOf(c);
    return part == Part::Letter || part == Part::Causing;
}

std::size_t JoiningRunEnd(std::u16string_view text, std::size_t start)
{
    if (start >= text.size() || text[start] < kFirstJoining)
        return start;
    std::size_t units = 1;
    const Part first = PartOf(CodePointAt(text, start, &units));
    if (first != Part::Letter && first != Part::Causing)
        return start;
    // A run of causing characters alone (a joiner between emoji) is no run.
    bool letter = first == Part::Letter;
    std::size_t end = start + units;
    while (end < text.size()) {
        const Part part = PartOf(CodePointAt(text, end, &units));
        if (part == Part::None)
            break;
        letter = letter || part == Part::Letter;
        end += units;
    }
    return letter ? end : start;
}

} // namespace versewell
