// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace versewell {

// The page as stored: every line in standard UTF-8 (a character beyond
// U+FFFF is one four-byte sequence; a lone surrogate becomes "?"), each
// followed by CR LF, no byte-order mark.
QByteArray EncodeHtmlPage(const QStringList& lines);

// Replaces the file at `path` with the page, whole or not at all. Returns
// the system's error text when the file cannot be written, nothing when it
// was.
std::optional<QString> WriteHtmlPage(const QString& path, const QStringList& lines);

} // namespace versewell
