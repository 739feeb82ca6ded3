// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "export/html_page_style.h"

#include <QStringList>
#include <QStringView>

namespace versewell {

// The HTML page of the view's whole text, line by line, without line ends:
//
//   <!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2 Final//EN">
//   <HTML>
//   <HEAD>
//   <meta charset="utf-8"/>
//   <TITLE>HTML view</TITLe>
//   <STYLE>BODY { font-family: "Courier New", monospace; font-size: 10pt; }</STYLE>
//   </HEAD>
//   <BODY BGCOLOR=#FFFFFF TEXT=#000000>
//   <BASEFONT   FACE="Courier New" STYLE="color: #000000; font-size: 10pt">
//   <DIV ALIGN=LEFT>
//   ...one line per paragraph, then the closing tags' line (html_body.h)
//   </DIV>
//   </BODY>
//   </HTML>
//
// The title is escaped like the body text, so a title holding markup stays
// text. Colours are resolved values, "#RRGGBB" in upper case.
QStringList BuildHtmlPage(QStringView viewText, const HtmlPageStyle& style);

} // namespace versewell
