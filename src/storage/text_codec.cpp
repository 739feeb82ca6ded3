// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_codec.h"

#include "engine/utf.h"

namespace versewell {

// Sizes the string at one UTF-16 unit per input byte, the most UTF-8 can yield, lets DecodeInto
// fill it, then truncates to the unit count it returns.
QString DecodeUtf8(std::string_view bytes)
{
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    const std::size_t units = DecodeInto(reinterpret_cast<char16_t*>(text.data()), bytes);
    text.truncate(qsizetype(units));
    return text;
}

QByteArray EncodeUtf8(QStringView text)
{
    const std::string bytes = EncodeUtf8String(text);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

std::string EncodeUtf8String(QStringView text) { return WideToUtf8(WideView(text)); }

} // namespace versewell
