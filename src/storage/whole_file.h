// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

namespace versewell {

// Writes `bytes` as the whole file at `path`: into a new file beside it,
// flushed, synced and renamed over the old one only when every byte is on
// disk. On failure the old file is left as it was, the new one is removed,
// and the reason is returned ("File too large", "Permission denied").
//   a full disk -> "No space left on device"; texts.dat keeps its old bytes
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

// The whole file at `path`; empty when it is missing or cannot be read.
QByteArray ReadWholeFile(const QString& path);

} // namespace versewell
