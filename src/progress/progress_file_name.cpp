// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress_file_name.h"

#include <QSysInfo>

#include <algorithm>
#include <cctype>

namespace versewell {

// Hex text is only lower-cased ("3FA0" -> "3fa0"); any other id becomes two hex digits per byte
// ({0x3f, 0xa0} -> "3fa0").
QString ProgressFileName(const QByteArray& machineId) {
  if (machineId.isEmpty())
    return QStringLiteral("progress.dat");
  // Linux gives the text of /etc/machine-id, already hex: kept as it is.
  const bool hexText = std::all_of(machineId.begin(), machineId.end(),
                                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  const QByteArray hex = hexText ? machineId.toLower() : machineId.toHex();
  return QStringLiteral("progress-%1.dat").arg(QString::fromLatin1(hex));
}

QString ThisMachineProgressFileName() {
  // When there is no unique id, the host name is used instead; if that is empty too, the name is
  // the plain "progress.dat".
  QByteArray id = QSysInfo::machineUniqueId();
  if (id.isEmpty())
    id = QSysInfo::machineHostName().toUtf8();
  return ProgressFileName(id);
}

QString MonthFileName(const QString& machineFileName, const QDate& dayOfTheMonth) {
  QString name = machineFileName;
  const QString suffix = QStringLiteral(".dat");
  // A name without ".dat" keeps all its text and still gains it: "progress" ->
  // "progress-2026-12.dat".
  if (name.endsWith(suffix))
    name.chop(suffix.size());
  return name + dayOfTheMonth.toString(QStringLiteral("-yyyy-MM")) + suffix;
}

} // namespace versewell
