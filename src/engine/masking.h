// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/random.h"

#include <string>
#include <string_view>

namespace versewell {

// The per-token transforms of the masking modes. Each changes only the core
// of a token (its word, by the rule of words in word_rule.h) and keeps the
// separators around it. A token whose core is empty (only separators, such as
// one already turned into dashes) comes back unchanged. Letters are all core
// characters: letters, digits, the apostrophes, the backquote, symbols;
// punctuation of any script is none, so "\u201CHope\u201D" shows as
// "\u201CH\u201D" in First letter and a lone "\u2013" is no word. A letter
// keeps the combining marks that follow it (letters.h), so "Cafe\u0301" masks
// as "C---" like "Caf\u00E9", and a scramble moves the e with its accent. A
// letter that is kept keeps its bytes.
// The Append forms write the result to the end of `out`; they allocate
// nothing for tokens of ordinary length.

// The control character that opens and closes a covered word.
inline constexpr char CoverMark = '\x03';
// What a hidden letter becomes, one per letter (a character beyond U+FFFF,
// being two code units, is two letters).
inline constexpr char HiddenLetter = '-';

// blanks false: the core becomes its first letter, whatever `selected` says.
// blanks true: an unselected token is kept; a selected one keeps its first
// letter (unless hideFirstLetter) and every further letter becomes "-".
//   ("Annabel·", false)      -> "A·"      ("ago,", true, selected) -> "a--,"
//   ("ago,", true, selected, hideFirstLetter) -> "---,"
//   ("\u201CHope\u201D", false) -> "\u201CH\u201D"   ("\u5E8A", true, selected, hideFirstLetter) -> "-"
// The first letter is shown whole, a character beyond U+FFFF too; the dashes
// stand for the letters after it.
std::string LetterMask(std::string_view token, bool blanks, bool selected, bool hideFirstLetter);
void AppendLetterMask(std::string& out, std::string_view token, bool blanks, bool selected,
                      bool hideFirstLetter);

// LetterMask(token, true, true, hideFirstLetter) written over the token itself
// when it keeps the token's length: for a token without a core, or with one
// ASCII core. Returns false and leaves the token as it is for any other token.
//   "ago,", hideFirstLetter -> "---,", true       "caf\xC3\xA9" -> false
bool DashLettersInPlace(char* token, std::size_t size, bool hideFirstLetter);

// A selected token's core between two cover marks; an unselected token is kept.
//   ("ago,", selected) -> "\x03ago\x03,"
std::string Cover(std::string_view token, bool selected);
void AppendCover(std::string& out, std::string_view token, bool selected);

// A selected token's letters shuffled by 15 exchanges of two positions
// drawn independently and uniformly (30 draws from `random`); whole false
// shuffles only the letters between the first and the last and keeps cores of
// fewer than 4 letters. A core holding a digit is never shuffled, and an
// unselected token is kept. The result may equal the token.
//   ("Annabel·", whole=false, selected) -> e.g. "Aenbanl·"
std::string Scramble(std::string_view token, bool whole, bool selected, RandomGenerator& random);
void AppendScramble(std::string& out, std::string_view token, bool whole, bool selected,
                    RandomGenerator& random);

} // namespace versewell
