// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

#include <string>
#include <string_view>

namespace versewell {

// The crossing between the tables' byte values and the UTF-8 strings the
// records hold: the bytes as they are, a NUL among them kept.
//   BytesOf("Ode") -> QByteArray("Ode", 3)     TextOf(QByteArray("a\0b", 3)) -> "a\0b" (3 bytes)
inline QByteArray BytesOf(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string TextOf(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace versewell
