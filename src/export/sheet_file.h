// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "export/practice_sheet.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace versewell {

// The sheet as the bytes of a PDF file (sheet_builder.h).
QByteArray PracticeSheetPdf(const PracticeSheet& sheet);

// Replaces the file at `path` with the sheet, whole or not at all. Returns
// the system's error text when the file cannot be written, nothing when it
// was.
std::optional<QString> WritePracticeSheet(const QString& path, const PracticeSheet& sheet);

} // namespace versewell
