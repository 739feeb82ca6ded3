// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>

namespace versewell {

// How the bytes of a text file were read.
enum class TextFileEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

struct DecodedTextFile {
    std::u16string Text;
    TextFileEncoding Encoding = TextFileEncoding::Utf8;
};

// The text of a file's bytes, in this order of tries:
//   EF BB BF ...   UTF-8 after its byte-order mark
//   FF FE ... / FE FF ...  UTF-16 little / big endian after the mark (a last
//                  odd byte becomes U+FFFD; unpaired surrogates stay as they are)
//   valid UTF-8    UTF-8 (no overlong forms, no encoded surrogates, at most U+10FFFF)
//   anything else  Windows-1252 (after a UTF-8 mark: the bytes behind it); its
//                  five unassigned bytes become the C1 controls of the same value
// Line ends of every kind (CR LF, CR, LF, U+0085, U+2028, U+2029) become
// CR LF, and one line end at the very end is dropped, as the collection keeps
// no line break after the last line. No answer (nullopt) for a binary file:
// one whose text holds a NUL character.
//   "Ode\n\xE2\x80\x94\n"       -> u"Ode\r\n—", Utf8
//   "caf\xE9\r"                 -> u"café", Windows1252
//   "\xFF\xFE" "a\0\r\0\n\0b\0" -> u"a\r\nb", Utf16LE
//   "PK\x03\x04\0\0"            -> nullopt
std::optional<DecodedTextFile> DecodeTextFile(const QByteArray& bytes);

// `bytes` as strict UTF-8, or nullopt at the first invalid sequence.
//   "\xF0\x9F\x98\x80" -> u"\U0001F600";  "\xED\xA0\xBD" -> nullopt
std::optional<std::u16string> DecodeStrictUtf8(std::string_view bytes);

// Windows-1252: every byte is one character.  "\x80" -> u"€"
std::u16string DecodeWindows1252(std::string_view bytes);

// Every kind of line end as CR LF; one line end at the end removed.
//   u"a\rb\n\n" -> u"a\r\nb\r\n"
std::u16string WithCrLfLines(std::u16string_view text);

// The encoding's name as the learner is told it: "UTF-8", "UTF-16",
// "Windows-1252".
const char* EncodingName(TextFileEncoding encoding);

} // namespace versewell
