// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/sheet_file.h"

#include "export/sheet_builder.h"
#include "storage/whole_file.h"

#include <QBuffer>
#include <QPdfWriter>

namespace versewell {

QByteArray PracticeSheetPdf(const PracticeSheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope so that its destruction finishes the PDF into the
        // buffer before the bytes are returned.
        QPdfWriter writer(&buffer);
        BuildPracticeSheet(writer, sheet);
    }
    return bytes;
}

std::optional<QString> WritePracticeSheet(const QString& path, const PracticeSheet& sheet)
{
    // The PDF is built whole in memory before WriteWholeFile is given it.
    return WriteWholeFile(path, PracticeSheetPdf(sheet));
}

} // namespace versewell
