// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/html_page.h"

#include "export/html_body.h"
#include "export/html_text.h"

#include <cstdlib>

namespace versewell {

namespace {

const QString DocType = QStringLiteral("-//W3C//DTD HTML 3.2 Final//EN");

QString BaseFontLine(const HtmlPageStyle& style)
{
    QString styleText = QStringLiteral("color: ") + HtmlColour(style.TextColor);
    if (style.FontSize != 0) {
        styleText += QStringLiteral("; font-size: ") + QString::number(std::abs(style.FontSize))
                     + (style.FontSize > 0 ? QStringLiteral("pt") : QStringLiteral("px"));
    }
    return QStringLiteral("<BASEFONT   FACE=\"%1\" STYLE=\"%2\">").arg(style.FontName, styleText);
}

// Browsers no longer follow BASEFONT: this style gives them the view's font
// and size, with the generic fixed-width family behind it so the dashes of a
// masked line still line up where the named font is missing.
//   Courier New, 10 pt -> <STYLE>BODY { font-family: "Courier New", monospace; font-size: 10pt; }</STYLE>
QString FontStyleLine(const HtmlPageStyle& style)
{
    QString name = style.FontName;
    name.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('<'), QStringLiteral("\\3C "));
    QString rules = QStringLiteral("font-family: \"%1\", monospace;").arg(name);
    if (style.FontSize != 0) {
        rules += QStringLiteral(" font-size: ") + QString::number(std::abs(style.FontSize))
                 + (style.FontSize > 0 ? QStringLiteral("pt;") : QStringLiteral("px;"));
    }
    return QStringLiteral("<STYLE>BODY { %1 }</STYLE>").arg(rules);
}

QString AlignmentName(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return QStringLiteral("RIGHT");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("CENTER");
    return QStringLiteral("LEFT");
}

} // namespace

QStringList BuildHtmlPage(QStringView viewText, const HtmlPageStyle& style)
{
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE HTML PUBLIC \"%1\">").arg(DocType)
          << QStringLiteral("<HTML>")
          << QStringLiteral("<HEAD>")
          << QStringLiteral("<meta charset=\"utf-8\"/>")
          << QStringLiteral("<TITLE>") + EscapeHtmlText(style.Title, style.TabWidth) + QStringLiteral("</TITLe>")
          << FontStyleLine(style)
          << QStringLiteral("</HEAD>")
          << QStringLiteral("<BODY BGCOLOR=%1 TEXT=%2>")
                 .arg(HtmlColour(style.BackgroundColor), HtmlColour(style.TextColor))
          << BaseFontLine(style)
          << QStringLiteral("<DIV ALIGN=%1>").arg(AlignmentName(style.Alignment));
    lines << HtmlBodyLines(viewText, style);
    lines << QStringLiteral("</DIV>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}

} // namespace versewell
