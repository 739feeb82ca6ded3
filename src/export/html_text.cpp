// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/html_text.h"

namespace versewell {

namespace {
const QString Nbsp = QStringLiteral("&nbsp;");

// Skips style switches, which write nothing, so a space, a switch and a space still give "&nbsp;"
// and then a space. A space at the end of the text stays plain.
bool NextIsSpace(QStringView text, qsizetype i)
{
    for (qsizetype j = i + 1; j < text.size(); ++j) {
        if (!IsStyleSwitch(text[j]))
            return text[j] == u' ';
    }
    return false;
}
} // namespace

bool IsStyleSwitch(QChar c)
{
    const char16_t u = c.unicode();
    return u == 1 || u == 2 || u == 3 || u == 4 || u == 21;
}

void AppendHtmlCharacter(QString& out, QStringView text, qsizetype i, int tabWidth)
{
    const QChar c = text[i];
    switch (c.unicode()) {
    case u'&':
        out += QStringLiteral("&amp;");
        break;
    case u'<':
        out += QStringLiteral("&lt;");
        break;
    case u'>':
        out += QStringLiteral("&gt;");
        break;
    case u' ':
        // Every space but the last of a run becomes "&nbsp;", so a browser keeps the run's width
        // instead of collapsing it.
        out += NextIsSpace(text, i) ? Nbsp : QStringLiteral(" ");
        break;
    case u'\t':
        for (int k = 0; k < tabWidth; ++k)
            out += Nbsp;
        break;
    default:
        if (!IsStyleSwitch(c))
            out += c;
        break;
    }
}

QString EscapeHtmlText(QStringView text, int tabWidth)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        AppendHtmlCharacter(out, text, i, tabWidth);
    return out;
}

QString HtmlColour(const QColor& colour)
{
    // Only the low 24 bits are kept, which drops alpha. Width 6 padded with '0' keeps leading
    // zeros: pure blue gives 0xFF, then "0000ff", then "#0000FF".
    return QStringLiteral("#%1").arg(colour.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace versewell
