#pragma once
#include <QByteArray>
#include <QString>

namespace versewell {

// The crossing between the table's UTF-8 byte strings and Qt's UTF-16 text,
// done the way the program's own conversions do it (each UTF-16 code unit
// encoded on its own, so stored surrogate halves decode back to them).
//   DecodeUtf8("Caf\xC3\xA9") -> u"Café"
QString DecodeUtf8(const QByteArray& bytes);
QByteArray EncodeUtf8(const QString& text);

} // namespace versewell
