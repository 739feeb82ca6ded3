// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace versewell {

// The one crossing between Qt's UTF-16 text and the program's UTF-8 byte
// strings (the table's values, the word lists). It converts the way the
// engine's WideToUtf8 and Utf8ToWide do: each UTF-16 code unit is encoded on
// its own, so stored surrogate halves decode back to them.
//   DecodeUtf8("Caf\xC3\xA9") -> u"Café"
//   EncodeUtf8(u"\U0001F600") -> "\xED\xA0\xBD\xED\xB8\x80"
QString DecodeUtf8(std::string_view bytes);
inline QString DecodeUtf8(const QByteArray& bytes)
{
    return DecodeUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
QByteArray EncodeUtf8(QStringView text);
std::string EncodeUtf8String(QStringView text);

// Qt's strings seen as the engine's, without a copy; valid while the
// viewed string lives and is not changed.
inline std::u16string_view WideView(QStringView text)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}
inline std::string_view ByteView(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace versewell
