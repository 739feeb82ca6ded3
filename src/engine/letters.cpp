// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/letters.h"

#include "engine/utf.h"

#include <unicode/uchar.h>


namespace versewell {

namespace {

// The direction FirstStrong reports: only bidirectional classes L, R and AL count as strong, so
// digits, punctuation, blanks and marks all give None.
enum class Strong { None, Left, Right };

// Unlike DirectionOf, European and Arabic numbers give None here, so a leading number never
// decides which way a line runs.
Strong StrongOf(char32_t c)
{
    switch (u_charDirection(static_cast<UChar32>(c))) {
    case U_LEFT_TO_RIGHT:
        return Strong::Left;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
        return Strong::Right;
    default:
        return Strong::None;
    }
}

// ASCII is answered without ICU: its letters are class L, and every other ASCII unit is weak or
// neutral and is skipped. Beyond ASCII the whole code point is decoded and i moves past all its
// units. For u"12 abc" the answer is Left, found at 'a'.
Strong FirstStrong(std::u16string_view line)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const char16_t c = line[i];
        if (c < 0x80) {
            if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return Strong::Left;
            ++i;
            continue;
        }
        std::size_t units = 1;
        const Strong strong = StrongOf(CodePointAt(line, i, &units));
        if (strong != Strong::None) return strong;
        i += units;
    }
    return Strong::None;
}

} // namespace

bool IsNonSpacingMark(char32_t c)
{
    return c >= 0x300 && (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_MN_MASK | U_GC_ME_MASK)) != 0;
}

bool letters_detail::IsMarkInTables(char32_t c)
{
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

bool letters_detail::HoldsRightToLeftFrom(std::string_view utf8, std::size_t pos)
{
    // ASCII bytes are skipped one at a time; the loop relies on DecodeChar to move pos past each
    // multi-byte character it reads.
    while (pos < utf8.size()) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            continue;
        }
        // No character below U+0590 runs right to left.
        const char32_t c = DecodeChar(utf8, pos);
        if (c >= 0x590 && StrongOf(c) == Strong::Right) return true;
    }
    return false;
}

std::size_t LetterEnd(std::u16string_view text, std::size_t start)
{
    std::size_t units = 1;
    std::size_t end = start + (IsCombiningMark(CodePointAt(text, start, &units)) ? units : 1);
    while (end < text.size() && text[end] >= 0x300) {
        if (!IsCombiningMark(CodePointAt(text, end, &units))) break;
        end += units;
    }
    return end;
}

bool HasCombiningMark(std::u16string_view text)
{
    std::size_t units = 1;
    for (std::size_t i = 0; i < text.size(); i += units) {
        // units is reset on each step, so a unit below U+0300 advances by one without being
        // decoded.
        units = 1;
        if (text[i] >= 0x300 && IsCombiningMark(CodePointAt(text, i, &units))) return true;
    }
    return false;
}

CharDirection DirectionOf(char32_t c)
{
    // Numbers count as LeftToRight here because digits keep their order inside a right-to-left
    // line.
    switch (u_charDirection(static_cast<UChar32>(c))) {
    case U_LEFT_TO_RIGHT:
    case U_EUROPEAN_NUMBER:
    case U_ARABIC_NUMBER:
        return CharDirection::LeftToRight;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
        return CharDirection::RightToLeft;
    default:
        return CharDirection::Neutral;
    }
}

bool FirstStrongIsRightToLeft(std::u16string_view line)
{
    return FirstStrong(line) == Strong::Right;
}

// The same scan as FirstStrong, run over bytes. false covers both a left-to-right first strong
// character and a line with none at all.
bool FirstStrongIsRightToLeft(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80) {
            if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return false;
            ++pos;
            continue;
        }
        const char32_t c = DecodeChar(utf8, pos);
        const Strong strong = StrongOf(c);
        if (strong != Strong::None) return strong == Strong::Right;
    }
    return false;
}

} // namespace versewell
