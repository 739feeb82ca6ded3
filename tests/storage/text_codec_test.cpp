// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace versewell {

// The crossing converts as the engine does, where Qt's own UTF-8 codec would
// not: each UTF-16 code unit on its own, lone surrogates kept, NUL kept.
TEST(TextCodec, CrossesBothWaysCodeUnitByCodeUnit)
{
    const struct {
        std::u16string Text;
        std::string Bytes;
    } cases[] = {
        {u"", ""},
        {u"Ode", "Ode"},
        {u"Caf\u00E9", "Caf\xC3\xA9"},
        {u"\u4E2D", "\xE4\xB8\xAD"},
        {u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"},  // two surrogates, three bytes each
        {u"a\xD800z", std::string("a\xED\xA0\x80z")},  // a lone surrogate survives
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromStdU16String(c.Text);
        EXPECT_EQ(EncodeUtf8String(text), c.Bytes) << c.Bytes;
        EXPECT_EQ(EncodeUtf8(text), QByteArray(c.Bytes.data(), qsizetype(c.Bytes.size()))) << c.Bytes;
        EXPECT_EQ(DecodeUtf8(c.Bytes), text) << c.Bytes;
        EXPECT_EQ(DecodeUtf8(ByteView(EncodeUtf8(text))), text) << c.Bytes;
    }
    // Four-byte UTF-8 from elsewhere decodes to the surrogate pair, and a
    // sequence cut short by the end keeps its bytes as code units.
    EXPECT_EQ(DecodeUtf8(std::string_view("\xF0\x9F\x98\x80")), QString::fromUtf16(u"\U0001F600"));
    EXPECT_EQ(DecodeUtf8(QByteArray("ab\xE4\xB8")), QString::fromUtf16(u"ab\u00E4\u00B8"));
}

} // namespace versewell
