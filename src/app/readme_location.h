// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QUrl>

namespace versewell {

// The program's README as the package installs it
// (<prefix>/share/doc/versewell/README.md beside <prefix>/bin), else the
// checkout's when the program runs from a build; empty when neither exists.
//   ("/usr/bin", "/home/me/versewell") -> "/usr/share/doc/versewell/README.md"
QString ReadmePath(const QString& programFolder, const QString& checkoutFolder);

// The README of this program as a file URL (ReadmePath of the running
// program and the checkout it was built from); when there is none, the
// path the install rules give it under the configured prefix
// (file:///usr/share/doc/versewell/README.md for the package).
QUrl ReadmeUrl();

} // namespace versewell
