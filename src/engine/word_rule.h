// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/byte_set.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace versewell {

// What makes a word, for the whole program: the view's tokens, the masks, the
// amount, the reveal box and both drills all cut words by this rule. It is
// decided on the character as Utf8ToWide decodes it, never on a byte.
//
// - ASCII keeps its table (WordSeparators): controls 1-31, the blank and the
//   punctuation but the apostrophe and the backquote separate words.
// - Beyond ASCII, every space (general category Z) and every punctuation
//   mark (category P: quotation marks, dashes, brackets, the maqaf, the
//   ideographic full stop) separates words as the ASCII ones do, and so does
//   the zero width space U+200B, the blank of scripts written without. The right
//   single quotation mark U+2019, the fullwidth apostrophe U+FF07 and the
//   Hebrew geresh U+05F3 and gershayim U+05F4 (inside acronyms and loan
//   words) act as the apostrophe does; U+02BC is a letter anyway. Letters, digits, marks,
//   symbols and the rest are word characters; format characters (joiners,
//   direction marks, the soft hyphen) belong to the word they stand in and
//   make no word of their own.
// - Each Han, Hiragana and Katakana character is a word of its own (with the
//   marks and the kana length mark after it), since such lines have no
//   blanks between words.
// - Thai, Lao, Khmer and Myanmar are cut where ICU's dictionary word break
//   cuts them.
// - A word ends where a word of another of these kinds starts: "我爱Paris"
//   is 我, 爱, Paris.
//   "\u201CHope\u201D" -> Hope          "word\u2014word" -> word, word
//   "·\u2013·" -> no word              "don\u2019t" -> don\u2019t
//   "\u05E2\u05DC\u05BE\u05E4\u05E0\u05D9" -> two words
enum class CharRole : std::uint8_t {
    Separator,   // between words
    Letter,      // joins the word characters next to it
    Joining,     // part of the word before it: combining marks, the kana length mark
    Format,      // part of the word it stands in, never a word of its own:
                 // joiners, direction marks, the soft hyphen
    Ideograph,   // a word of its own: Han, Hiragana, Katakana
    Dictionary,  // cut by the dictionary: Thai, Lao, Khmer, Myanmar
};

namespace word_rule_detail {
CharRole RoleBeyondAscii(char32_t c);
bool IsSpaceBeyondAscii(char32_t c);
}

// The role of one character. Inline: ASCII is a table look-up.
//   U'a' -> Letter    U' ' -> Separator    U'\u2014' -> Separator
//   U'\u5E8A' -> Ideograph    U'\u0301' -> Joining    U'\u0E2A' -> Dictionary
inline CharRole RoleOf(char32_t c)
{
    if (c < 0x80) return WordSeparatorTable[c] ? CharRole::Separator : CharRole::Letter;
    return word_rule_detail::RoleBeyondAscii(c);
}

inline bool IsWordSeparatorChar(char32_t c) { return RoleOf(c) == CharRole::Separator; }

// A blank in the sense of the write-out's layout: the tab and every space
// of category Zs (the blank, the no-break space, the ideographic space).
inline bool IsBlankChar(char32_t c)
{
    return c < 0x80 ? c == ' ' || c == '\t' : word_rule_detail::IsSpaceBeyondAscii(c);
}

// Bytes [Begin, End) of a word in its line.
struct WordSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool operator==(const WordSpan&) const = default;
};

// The first run of word characters at or after `pos` by the character rule
// alone, without the dictionary (a token of SplitText holds one word, already
// cut); {size, size} when there is none. `pos` must start a character.
//   ("·(Hi),", 0) -> {2, 4}      ("\u6211\u7231", 0) -> {0, 3}
WordSpan NextWordRun(std::string_view text, std::size_t pos);

// Every word of a line, in order, into `words` (cleared first).
//   "\u5E8A\u524D\u660E\u6708\u5149\uFF0C" -> {0,3} {3,6} {6,9} {9,12} {12,15}
void FindWords(std::string_view line, std::vector<WordSpan>& words);

// `text` without its separator characters.
//   "\u201CHope\u201D," -> "Hope"     "ago,·" -> "ago"
std::string WithoutWordSeparators(std::string_view text);

// Which rule the words of a drill were cut by, as its progress row keeps
// it: 0 in rows of earlier versions, whose rule took every byte from 0x80
// for a letter; 1 for the rule above.
inline constexpr int kWordRuleOfBytes = 0;
inline constexpr int kWordRule = 1;

} // namespace versewell
