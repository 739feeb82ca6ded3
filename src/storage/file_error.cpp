// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_error.h"

#include <QFileDevice>

#include <cstring>

namespace versewell {

QString SystemErrorText(int errorNumber)
{
    // strerror's text is decoded as local 8-bit; errno 0 gives an empty string.
    return errorNumber == 0 ? QString() : QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString FileErrorReason(const QFileDevice& file, int savedErrno)
{
    const QString told = file.errorString();
    const bool saysNothing = told.isEmpty() || told == QLatin1String("Unknown error");
    // A saved errno wins only when Qt's text is empty or exactly "Unknown error"; any other Qt
    // text is kept even with an errno.
    if (saysNothing && savedErrno != 0)
        return SystemErrorText(savedErrno);
    return told;
}

} // namespace versewell
