#include "storage/text_codec.h"

#include "engine/utf.h"

namespace versewell {

QString DecodeUtf8(const QByteArray& bytes)
{
    return QString::fromStdU16String(Utf8ToWide(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

QByteArray EncodeUtf8(const QString& text)
{
    const std::string bytes = WideToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                             std::size_t(text.size())));
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace versewell
