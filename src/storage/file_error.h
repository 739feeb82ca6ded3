// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QFileDevice;

namespace versewell {

// Why a file operation failed, in the system's words. Qt's own text is used
// when it names a reason; where it has none ("Unknown error", as QSaveFile
// says after a failed flush), the errno captured right after the failing
// call speaks instead.
//   flush on a full disk: Qt "Unknown error", errno ENOSPC
//     -> "No space left on device"
//   open in a folder that is a file: "Not a directory"
QString FileErrorReason(const QFileDevice& file, int savedErrno);

// The system's words for an errno value ("Permission denied"); empty for 0.
QString SystemErrorText(int errorNumber);

} // namespace versewell
