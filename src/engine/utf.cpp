// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/utf.h"

#include <cstdint>
#include <cstring>

namespace versewell {

namespace {

// DecodeSequence subtracts these after its fold: entry n removes the lead byte's marker bits and
// the 0x80 of each following byte, shifted as the fold shifts them. For n = 1 this is (0xC0 << 6)
// + 0x80 = 0x3080.
constexpr std::uint32_t kOffsets[6] = {0x00000000u, 0x00003080u, 0x000E2080u,
                                       0x03C82080u, 0xFA082080u, 0x82082080u};

} // namespace

bool IsAscii(std::string_view bytes)
{
    // The high bit survives the OR only if some byte has it, so an empty view counts as ASCII.
    unsigned char any = 0;
    for (const char c : bytes) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

int Utf8FollowingBytes(unsigned char b)
{
    // Continuation bytes 0x80-0xBF also give 0, so where a sequence should start they decode as
    // themselves.
    if (b < 0xC0) return 0;
    if (b < 0xE0) return 1;
    if (b < 0xF0) return 2;
    if (b < 0xF8) return 3;
    if (b < 0xFC) return 4;
    return 5;
}

void AppendUtf8Unit(std::string& out, char16_t u)
{
    if (u < 0x80) {
        out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
        // For u = 0xE9: 0xE9 >> 6 = 3 gives 0xC3, and 0xE9 & 0x3F = 0x29 gives 0xA9.
        const char b[2] = {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
        out.append(b, 2);
    } else {
        const char b[3] = {static_cast<char>(0xE0 | (u >> 12)),
                           static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (u & 0x3F))};
        out.append(b, 3);
    }
}

void AppendUtf8(std::string& out, std::u16string_view text)
{
    // One byte per unit is exact for ASCII and a lower bound otherwise.
    out.reserve(out.size() + text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // Runs of ASCII go in one append.
        std::size_t j = i;
        while (j < n && text[j] < 0x80) ++j;
        if (j > i) {
            const std::size_t start = out.size();
            // Each unit below 0x80 is one byte, so the run is written straight into the grown
            // buffer.
            out.resize(start + (j - i));
            char* dst = out.data() + start;
            for (std::size_t k = i; k < j; ++k) *dst++ = static_cast<char>(text[k]);
            i = j;
            continue;
        }
        AppendUtf8Unit(out, text[i]);
        ++i;
    }
}

std::string WideToUtf8(std::u16string_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}

int DecodeSequence(std::string_view bytes, std::size_t& pos, char16_t units[2])
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char b = p[pos];
    const int n = Utf8FollowingBytes(b);
    if (n == 0) {
        units[0] = b;
        ++pos;
        return 1;
    }
    // bytes.size() - pos counts the bytes left including the lead byte, and pos < size keeps it
    // from wrapping. The sequence needs n + 1 bytes. For "ab\xE4\xB8" at pos 2, two bytes are left
    // and n is 2, so the sequence is cut short.
    if (static_cast<std::size_t>(n) >= bytes.size() - pos) {
        // Cut short by the end of the string: the lead byte stands for itself
        // and the decoder starts again at the next byte.
        units[0] = b;
        ++pos;
        return 1;
    }
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v + p[pos + i]) << 6;
    v += p[pos + n];
    // For "\xC3\xA9": v = (0xC3 << 6) + 0xA9 = 0x3169, and minus 0x3080 this gives 0xE9 (é).
    v -= kOffsets[n];
    pos += static_cast<std::size_t>(n) + 1;
    // Surrogate values land here too, which lets the three-byte halves WideToUtf8 writes come back
    // unchanged.
    if (v <= 0xFFFF) {
        units[0] = static_cast<char16_t>(v);
        return 1;
    }
    if (v <= 0x10FFFF) {
        // For 0x1F600: 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF = 0x200 gives DE00.
        v -= 0x10000;
        units[0] = static_cast<char16_t>(0xD800 + (v >> 10));
        units[1] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        return 2;
    }
    units[0] = 0xFFFD;
    return 1;
}

char32_t CodePointAt(std::u16string_view text, std::size_t i, std::size_t* units)
{
    const char16_t c = text[i];
    // A pair needs a high half, a next unit and a low half; otherwise the single unit is returned,
    // lone halves included.
    const bool pair = c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
    if (units)
        *units = pair ? 2 : 1;
    return pair ? 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00)
                : c;
}

char32_t DecodeChar(std::string_view bytes, std::size_t& pos)
{
    char16_t units[2];
    const int count = DecodeSequence(bytes, pos, units);
    const auto pair = [](char16_t high, char16_t low) {
        return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
    };
    if (count == 2) return pair(units[0], units[1]);
    // A high surrogate from a three-byte sequence may be followed by its low half as a second
    // sequence. The look-ahead uses a copy of pos, so pos moves past the second sequence only when
    // it really is a low half; otherwise the high half is returned alone.
    if (units[0] >= 0xD800 && units[0] < 0xDC00 && pos < bytes.size()) {
        std::size_t next = pos;
        char16_t low[2];
        if (DecodeSequence(bytes, next, low) == 1 && low[0] >= 0xDC00 && low[0] < 0xE000) {
            pos = next;
            return pair(units[0], low[0]);
        }
    }
    return units[0];
}

std::size_t DecodeInto(char16_t* out, std::string_view bytes)
{
    const std::size_t n = bytes.size();
    char16_t* dst = out;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t pos = 0;
    while (pos < n) {
        // Eight ASCII bytes at a time.
        if (n - pos >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, p + pos, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                for (int i = 0; i < 8; ++i) dst[i] = p[pos + i];
                dst += 8;
                pos += 8;
                continue;
            }
        }
        const unsigned char b = p[pos];
        // Bytes below 0xC0 have no following bytes, so they are copied without the call.
        if (b < 0xC0) {
            *dst++ = b;
            ++pos;
            continue;
        }
        char16_t units[2];
        const int count = DecodeSequence(bytes, pos, units);
        *dst++ = units[0];
        if (count == 2) *dst++ = units[1];
    }
    // The number of code units written, which the caller uses to shrink its buffer.
    return static_cast<std::size_t>(dst - out);
}

void AppendWide(std::u16string& out, std::string_view bytes)
{
    const std::size_t start = out.size();
    // Never more code units than bytes.
    out.resize(start + bytes.size());
    // Each sequence of k bytes gives at most k units (four bytes give at most two), so the first
    // resize is enough and this one cuts it to the written count.
    out.resize(start + DecodeInto(out.data() + start, bytes));
}

std::u16string Utf8ToWide(std::string_view bytes)
{
    std::u16string out;
    AppendWide(out, bytes);
    return out;
}

} // namespace versewell
