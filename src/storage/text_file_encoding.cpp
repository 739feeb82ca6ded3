// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_file_encoding.h"

namespace versewell {

namespace {

bool StartsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

// Pairs bytes into code units in the chosen order: little-endian 61 00 gives u'a', big-endian 00
// 61 gives the same. Surrogates are copied without any pairing check.
std::u16string DecodeUtf16(std::string_view bytes, bool littleEndian)
{
    std::u16string text;
    // The extra unit leaves room for the U+FFFD of an odd last byte.
    text.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text.push_back(littleEndian ? char16_t(first | second << 8) : char16_t(first << 8 | second));
    }
    if (i < bytes.size())
        text.push_back(u'\uFFFD');  // half a code unit
    return text;
}

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five bytes it
// leaves unassigned keep their own value.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Besides CR and LF, NEL (U+0085) and the Unicode line and paragraph separators count as line
// ends.
bool IsLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

} // namespace

std::optional<std::u16string> DecodeStrictUtf8(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text.push_back(b);
            ++i;
            continue;
        }
        int following;
        char32_t c;
        char32_t least;
        // The lead-byte ranges start at C2 because C0 and C1 could only start overlong two-byte
        // forms of ASCII, and they stop at F4 because F5 and above start values past U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            following = 1, c = b & 0x1F, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            following = 2, c = b & 0x0F, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            following = 3, c = b & 0x07, least = 0x10000;
        } else {
            return std::nullopt;  // a continuation byte, C0, C1 or F5 and above
        }
        // Fewer than following + 1 bytes remain: "\xE2\x80" at the end leaves 2, which is <= 2, so
        // it fails.
        if (bytes.size() - i <= std::size_t(following))
            return std::nullopt;  // cut short by the end
        for (int k = 1; k <= following; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = c << 6 | (next & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below the least of 0x800), values past
        // U+10FFFF such as F4 90 80 80, and encoded surrogates such as ED A0 BD, which decodes to
        // 0xD83D.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        // Splits a value above the BMP into a surrogate pair: U+1F600 - 0x10000 = 0xF600; 0xF600
        // >> 10 = 0x3D gives D83D and 0xF600 & 0x3FF = 0x200 gives DE00.
        if (c > 0xFFFF) {
            c -= 0x10000;
            text.push_back(char16_t(0xD800 + (c >> 10)));
            text.push_back(char16_t(0xDC00 + (c & 0x3FF)));
        } else {
            text.push_back(char16_t(c));
        }
        i += std::size_t(following) + 1;
    }
    return text;
}

// Bytes below 0x80 and from 0xA0 up become the code point of the same value; only 0x80 to 0x9F go
// through the table.
std::u16string DecodeWindows1252(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        text.push_back(b >= 0x80 && b <= 0x9F ? Windows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

std::u16string WithCrLfLines(std::u16string_view text)
{
    std::u16string out;
    // The extra sixteenth leaves some room for lone CRs and LFs, each of which grows to two units.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (!IsLineEnd(c)) {
            out.push_back(c);
            continue;
        }
        // A CR directly followed by LF is one line end, so the LF is skipped rather than giving a
        // second CR LF.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out += u"\r\n";
    }
    // A text file's last line ends with a line end of its own.
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, u"\r\n") == 0)
        out.resize(out.size() - 2);
    return out;
}

std::optional<DecodedTextFile> DecodeTextFile(const QByteArray& bytes)
{
    const std::string_view all(bytes.constData(), std::size_t(bytes.size()));
    DecodedTextFile file;
    // The UTF-16 marks are tried first; after a UTF-8 mark, invalid UTF-8 still falls back to
    // Windows-1252 on the bytes behind the mark.
    if (StartsWith(all, "\xFF\xFE")) {
        file = {DecodeUtf16(all.substr(2), true), TextFileEncoding::Utf16LE};
    } else if (StartsWith(all, "\xFE\xFF")) {
        file = {DecodeUtf16(all.substr(2), false), TextFileEncoding::Utf16BE};
    } else {
        const std::string_view body = StartsWith(all, "\xEF\xBB\xBF") ? all.substr(3) : all;
        if (std::optional<std::u16string> utf8 = DecodeStrictUtf8(body))
            file = {std::move(*utf8), TextFileEncoding::Utf8};
        else
            file = {DecodeWindows1252(body), TextFileEncoding::Windows1252};
    }
    // The NUL test runs on decoded units, so the zero high bytes of UTF-16 text don't reject it;
    // only a U+0000 character does.
    if (file.Text.find(u'\0') != std::u16string::npos)
        return std::nullopt;
    file.Text = WithCrLfLines(file.Text);
    return file;
}

const char* EncodingName(TextFileEncoding encoding)
{
    switch (encoding) {
    case TextFileEncoding::Utf8:
        return "UTF-8";
    case TextFileEncoding::Utf16LE:
    case TextFileEncoding::Utf16BE:
        return "UTF-16";
    case TextFileEncoding::Windows1252:
        // Breaking out lets the return after the switch serve Windows-1252 and any value outside
        // the enum.
        break;
    }
    return "Windows-1252";
}

} // namespace versewell
