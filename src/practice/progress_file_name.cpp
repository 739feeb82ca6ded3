// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progress_file_name.h"

#include <QSysInfo>

namespace versewell {

// An empty id gives the plain progress.dat; otherwise the id's bytes are written in hex: id "ab"
// gives "progress-6162.dat".
QString ProgressFileName(const QByteArray& machineId) {
  if (machineId.isEmpty())
    return QStringLiteral("progress.dat");
  return QStringLiteral("progress-%1.dat").arg(QString::fromLatin1(machineId.toHex()));
}

// Falls back to the host name when Qt gives no unique machine id; if both are empty, the result is
// the plain name.
QString ThisMachineProgressFileName() {
  QByteArray id = QSysInfo::machineUniqueId();
  if (id.isEmpty())
    id = QSysInfo::machineHostName().toUtf8();
  return ProgressFileName(id);
}

} // namespace versewell
