// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/page_file.h"

#include "storage/whole_file.h"

namespace versewell {

QByteArray EncodeHtmlPage(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        // Every line, the last included, ends with CR LF, so the file ends in a line break.
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QString> WriteHtmlPage(const QString& path, const QStringList& lines)
{
    return WriteWholeFile(path, EncodeHtmlPage(lines));
}

} // namespace versewell
