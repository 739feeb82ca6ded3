// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>
#include <QStringView>

namespace versewell {

// The character rules the page's text follows, for the body and the title
// alike.
//
// - "&", "<" and ">" become "&amp;", "&lt;" and "&gt;"; a double quote stays.
// - A space followed by another space becomes "&nbsp;": a run of n spaces is
//   n - 1 "&nbsp;" and one space.
// - A tab becomes tabWidth "&nbsp;".
// - The view's style switches (codes 1, 2, 3, 4 and 21) are not written.
// - Everything else, letters beyond ASCII included, stays as it is.
// Example: ‹a < b &  c› -> ‹a &lt; b &amp;&nbsp; c›.

// True for the characters the view reads as style switches.
bool IsStyleSwitch(QChar c);

// Appends text[i] to out by the rules above; the next character that is not a
// style switch decides what a space becomes.
void AppendHtmlCharacter(QString& out, QStringView text, qsizetype i, int tabWidth);

// The whole of text by the rules above.
QString EscapeHtmlText(QStringView text, int tabWidth);

// "#" and six upper-case hexadecimal digits, red, green, blue: "#0080FF".
QString HtmlColour(const QColor& colour);

} // namespace versewell
