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
