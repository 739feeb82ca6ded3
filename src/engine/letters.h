// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string_view>

namespace versewell {

// What the engine needs to know of a character beyond its bytes: whether it
// is a combining mark, and which way it runs. Both come from ICU's character
// properties, so the view, the masks and the page agree on every script.
//
// A letter is one UTF-16 code unit together with the combining marks
// (general categories Mn, Mc and Me) that follow it; a mark with nothing in
// front of it is a letter of its own. A surrogate pair that is not a mark
// stays two letters, as the masks have always counted it.
//   u"Cafe\u0301" -> letters C, a, f, e+U+0301 (4)
//   u"\u05E9\u05C1\u05B8" -> one letter: shin with its dot and its vowel

bool IsCombiningMark(char32_t c);
namespace letters_detail {
bool IsMarkInTables(char32_t c);
}
// Inline: the masks ask it of every character beyond ASCII. Below U+0300, and
// in Greek and Cyrillic up to U+0482, there is no mark.
inline bool IsCombiningMark(char32_t c)
{
    return c >= 0x300 && (c < 0x370 || c >= 0x483) && letters_detail::IsMarkInTables(c);
}

// Whether `c` is a mark drawn on the letter before it, taking no room of its
// own (general categories Mn and Me; a spacing mark, Mc, takes its room).
//   U+0301 -> true    U+0903 (a spacing vowel sign) -> false    'a' -> false
bool IsNonSpacingMark(char32_t c);

// One past the last code unit of the letter that starts at `start`
// (start < text.size()).
std::size_t LetterEnd(std::u16string_view text, std::size_t start);

// Whether any combining mark stands in `text`.
bool HasCombiningMark(std::u16string_view text);

// Whether the first strong character of a line runs right to left (Hebrew,
// Arabic, Syriac, Thaana, N'Ko and the other scripts of bidirectional class R
// or AL). A line without a strong character runs left to right. The marks
// U+200F and U+200E are strong and set the direction of a line that starts
// with them.
//   u"\u05E9\u05DC\u05D5\u05DD, 12" -> true    u"12 abc \u05E9" -> false
bool FirstStrongIsRightToLeft(std::u16string_view line);
// The same for UTF-8 bytes as the word lists hold them.
bool FirstStrongIsRightToLeft(std::string_view utf8);

// How one character takes part in the ordering of a right-to-left line:
// strong left-to-right letters and digits keep their order, strong
// right-to-left letters run right to left, the rest follow their neighbours.
enum class CharDirection { Neutral, LeftToRight, RightToLeft };
//   'a' and '7' -> LeftToRight, U+05D0 -> RightToLeft, ',' and ' ' -> Neutral
CharDirection DirectionOf(char32_t c);

// What a composition notes of each line's direction (ViewState::LineDirections).
enum : unsigned char { LineHoldsNoRightToLeft = 0, LineRunsLeftToRight = 1, LineRunsRightToLeft = 2 };

// Whether a character of `utf8`, decoded as Utf8ToWide decodes it, runs
// right to left (bidirectional class R or AL). Inline: the composition asks
// it of every token, and ASCII is answered without a call.
//   "\xD5\xD0" (U+0590, class R) -> true    "caf\xC3\xA9" -> false
namespace letters_detail {
bool HoldsRightToLeftFrom(std::string_view utf8, std::size_t pos);
}
inline bool HoldsRightToLeft(std::string_view utf8)
{
    for (std::size_t pos = 0; pos < utf8.size(); ++pos)
        if (static_cast<unsigned char>(utf8[pos]) >= 0x80) return letters_detail::HoldsRightToLeftFrom(utf8, pos);
    return false;
}

// Zero-width characters that set the direction of a line.
inline constexpr char16_t LeftToRightMark = u'\u200E';
inline constexpr char16_t RightToLeftMark = u'\u200F';

} // namespace versewell
