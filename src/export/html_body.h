// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "export/html_page_style.h"

#include <QStringList>
#include <QStringView>

namespace versewell {

// The body lines of the page: one per paragraph of the view's text (the text
// between hard line breaks CR LF, CR or LF, however it wraps on screen; a
// break at the very end adds no paragraph), each the converted paragraph
// (html_text.h) followed by "<BR>"; then one line with the closing tags of
// the styles still open, empty when none is. A paragraph whose first strong
// character runs right to left (a Hebrew or an Arabic line) is instead a
// block of its own that a browser lays out right to left, holding its own
// tags: the closing tags of the styles open before it, "<DIV dir="rtl">",
// the converted paragraph, its closing tags and "</DIV>".
//
// Styles: every character carries the view's bold and italic; between cover
// marks (character 3, which toggles) it is in the cover colours; a digit is
// in the digit colour, on the cover background inside a cover, upright and
// not bold. A paragraph's end has the style of a plain character at its
// place, so a colour closes before "<BR>" while bold and italic carry on
// into the next paragraph.
//
// Tags: bold <B>, italic <I>, colour
// <FONT STYLE="color: #8B8B8B; background-color: #808080"> (a colour that is
// not set is left out). The open tags form a stack in the order they were
// opened. When a style ends, or its colour changes, its tag closes and so
// does every tag opened after it; those still in force open again. Closing
// runs from the top of the stack down (colour, italic, bold), opening in the
// order bold, italic, colour.
//
// Example, bold view font: ‹a1 \3b\3› gives
//   ‹<B>a</B><FONT STYLE="color: #0080FF">1</FONT><B> <FONT STYLE="color:
//    #8B8B8B; background-color: #808080">b</FONT><BR>›
//   ‹</B>›
QStringList HtmlBodyLines(QStringView viewText, const HtmlPageStyle& style);

} // namespace versewell
