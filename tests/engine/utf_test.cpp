// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/utf.h"

#include <gtest/gtest.h>

namespace versewell {
namespace {

using namespace std::string_literals;

struct EncodeCase {
    std::u16string wide;
    std::string bytes;
};

TEST(WideToUtf8, EncodesEachCodeUnitOnItsOwn)
{
    const EncodeCase cases[] = {
        {u"", ""},
        {u"Abc", "Abc"},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
        {u"\u20AC", "\xE2\x82\xAC"},
        // Outside the Basic Multilingual Plane: two three-byte sequences.
        {u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"},
        // NUL stays a byte 0 and the conversion goes on.
        {u"a\0b"s, "a\0b"s},
        // A lone surrogate is a code unit like any other.
        {u"\xD800x", "\xED\xA0\x80x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WideToUtf8(c.wide), c.bytes);
        EXPECT_EQ(Utf8ToWide(c.bytes), c.wide) << "round trip of " << c.bytes;
    }
}

TEST(Utf8ToWide, DecodesLenientlyAndNeverReadsPastTheEnd)
{
    const EncodeCase cases[] = {
        // Standard four-byte form gives the surrogate pair.
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        // Continuation bytes where a sequence should start stand for themselves.
        {u"\u0080\u00BFa", "\x80\xBF" "a"},
        // The bytes after the first are not checked: C0 80 is NUL.
        {u"\0"s, "\xC0\x80"},
        // Values beyond U+10FFFF give U+FFFD.
        {u"\uFFFD", "\xF7\xBF\xBF\xBF"},
        {u"\uFFFDz", "\xF8\x88\x80\x80\x80z"},
        {u"\uFFFD", "\xFC\x84\x80\x80\x80\x80"},
        // Cut short by the end: the lead byte stands for itself, decoding goes on.
        {u"ab\u00E4\u00B8", "ab\xE4\xB8"},
        {u"\u00C3", "\xC3"},
        {u"\u00F0\u00E9", "\xF0\xC3\xA9"},
        {u"\u00FC\u0080", "\xFC\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToWide(c.bytes), c.wide) << "bytes " << c.bytes;

    // A view that ends inside a sequence must not see the byte after it.
    const std::string buffer = "x\xE4\xB8\xAD";
    EXPECT_EQ(Utf8ToWide(std::string_view(buffer).substr(0, 3)), u"x\u00E4\u00B8");
    EXPECT_EQ(Utf8ToWide(buffer), u"x\u4E2D");
}

TEST(Utf8Append, AppendsToWhatIsThere)
{
    std::string bytes = "a";
    AppendUtf8(bytes, u"\u00E9");
    EXPECT_EQ(bytes, "a\xC3\xA9");
    std::u16string wide = u"b";
    AppendWide(wide, "\xC3\xA9");
    EXPECT_EQ(wide, u"b\u00E9");
}

TEST(IsAscii, TrueOnlyWhenNoByteIsAbove0x7F)
{
    const struct {
        std::string_view bytes;
        bool ascii;
    } cases[] = {
        {"", true},
        {"don't,\x7F", true},
        {std::string_view("a\0b", 3), true},
        {"caf\xC3\xA9", false},
        {"\x80", false},
        {"abcdefghijklmnop\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsAscii(c.bytes), c.ascii) << "bytes " << c.bytes;
}

} // namespace
} // namespace versewell
