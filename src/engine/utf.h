// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace versewell {

// Conversions between the controls' UTF-16 text and the UTF-8 byte strings of
// the word lists. Both run in one pass and never fail.
//
// WideToUtf8 encodes every UTF-16 code unit on its own, in one to three bytes:
//   below 0x80        -> u
//   0x80 to 0x7FF     -> 0xC0|(u>>6), 0x80|(u&0x3F)
//   0x800 to 0xFFFF   -> 0xE0|(u>>12), 0x80|((u>>6)&0x3F), 0x80|(u&0x3F)
// A surrogate is a code unit like any other, so a character beyond U+FFFF
// becomes two three-byte sequences (six bytes, CESU-8). NUL becomes byte 0
// and the conversion goes on after it.
//   u"\U0001F600" -> "\xED\xA0\xBD\xED\xB8\x80"
std::string WideToUtf8(std::u16string_view text);

// Utf8ToWide decodes sequence by sequence, driven by the first byte b alone;
// the bytes that follow it are taken without any check:
//   following bytes n: 0 for 0x00-0xBF, 1 for 0xC0-0xDF, 2 for 0xE0-0xEF,
//                      3 for 0xF0-0xF7, 4 for 0xF8-0xFB, 5 for 0xFC-0xFF
//   v = the n+1 bytes folded as v = (v + byte) << 6 for all but the last,
//       plus the last byte, minus 0, 0x3080, 0xE2080, 0x3C82080, 0xFA082080,
//       0x82082080 for n = 0..5 (unsigned 32-bit arithmetic)
//   v <= 0xFFFF          -> the code unit v (surrogates included, so every
//                           WideToUtf8 result converts back unchanged)
//   v <= 0x10FFFF        -> the surrogate pair of v (four-byte UTF-8 works)
//   v above 0x10FFFF     -> U+FFFD, one code unit
// A byte 0x80-0xBF where a sequence should start is the code unit of the
// same value. A sequence cut short by the end of the string is not decoded:
// its lead byte becomes the code unit of the same value and decoding goes on
// with the next byte, so nothing past the end is read.
//   "caf\xC3\xA9"      -> u"café"
//   "\xF0\x9F\x98\x80" -> u"\U0001F600" (the pair D83D DE00)
//   "ab\xE4\xB8"       -> u"ab\u00E4\u00B8" (cut short)
//   "\xF0\xC3\xA9"     -> u"\u00F0é" (F0 wants three more, only two are left)
std::u16string Utf8ToWide(std::string_view bytes);

// The same conversions appending to a caller's buffer, so that a loop over
// many tokens can reuse one buffer.
void AppendUtf8(std::string& out, std::u16string_view text);
void AppendWide(std::u16string& out, std::string_view bytes);

// Utf8ToWide into `out`, which has room for bytes.size() code units (never
// more are written); returns how many were written.
std::size_t DecodeInto(char16_t* out, std::string_view bytes);

// True when every byte is below 0x80, so each byte is one UTF-16 code unit.
//   IsAscii("don't") -> true, IsAscii("caf\xC3\xA9") -> false
bool IsAscii(std::string_view bytes);

// How many bytes follow the lead byte b in its sequence (0 to 5, see above).
int Utf8FollowingBytes(unsigned char b);

// Decodes the one sequence that starts at `pos` (pos < bytes.size()) as
// Utf8ToWide does, writes its one or two code units to `units` and returns
// how many it wrote; `pos` moves past the sequence.
int DecodeSequence(std::string_view bytes, std::size_t& pos, char16_t units[2]);

// Decodes the character that starts at `pos` as Utf8ToWide does and moves
// `pos` past it. A high surrogate followed by a low one (a character beyond
// U+FFFF as WideToUtf8 writes it, two sequences) is read as one character.
//   "\xED\xA0\xBD\xED\xB8\x80" -> U+1F600, pos 6     "\xCEA" -> U+0341, pos 2
char32_t DecodeChar(std::string_view bytes, std::size_t& pos);

// The code point of UTF-16 text at `i` (i < text.size()), and in *units how
// many code units it takes: 2 for a surrogate pair, 1 else (a lone surrogate
// half is returned as it is).
//   (u"a\U0001F600", 1) -> U+1F600, units 2
char32_t CodePointAt(std::u16string_view text, std::size_t i, std::size_t* units = nullptr);

// Appends the one to three bytes WideToUtf8 writes for the code unit u.
void AppendUtf8Unit(std::string& out, char16_t u);

} // namespace versewell
