// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace versewell {

namespace {

// Writes the PDF to a temporary file, puts that file's name in place of each "FILE" argument, runs
// the tool found on the PATH and returns its standard output read as UTF-8. A missing tool or a
// failed write records a test failure and returns an empty string, so callers get no pages or
// words.
QString RunTool(const QString& tool, QStringList arguments, const QByteArray& pdf)
{
    const QString program = QStandardPaths::findExecutable(tool);
    EXPECT_FALSE(program.isEmpty()) << tool.toStdString() << " is missing (Debian poppler-utils)";
    if (program.isEmpty())
        return {};
    QTemporaryFile file;
    // The flush makes sure the tool sees every byte before it opens the file by name.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        ADD_FAILURE() << "cannot write the PDF to a temporary file";
        return {};
    }
    // "FILE" stands for the PDF's place among the arguments.
    arguments.replaceInStrings(QStringLiteral("FILE"), file.fileName());
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds. A nonzero exit code fails the test with the tool's error output
    // attached, but whatever it printed is still returned.
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QStringList PdfPageTexts(const QByteArray& pdf)
{
    // "-" sends the text to standard output. Splitting at form feeds leaves a piece after the last
    // one, so "a\fb\f" gives "a", "b", "", and the blank last piece is dropped below.
    QStringList pages = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("FILE"), QStringLiteral("-")}, pdf)
                            .split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString PdfToolOutput(const QString& tool, const QByteArray& pdf)
{
    return RunTool(tool, {QStringLiteral("FILE")}, pdf);
}

std::vector<PdfWord> PdfWords(const QByteArray& pdf)
{
    const QString html = RunTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                  QStringLiteral("FILE"), QStringLiteral("-")},
                                 pdf);
    // Group 1 matches the start of a page and groups 2 to 6 match one word's box and text. The
    // text is taken as the HTML holds it, with entities not decoded.
    static const QRegularExpression item(QStringLiteral(
        "<page width=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    // Starting at -1 makes the first page element count as page 0.
    int page = -1;
    double pageWidth = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!match.captured(1).isEmpty()) {
            ++page;
            pageWidth = match.captured(1).toDouble();
            continue;
        }
        // The values follow PdfWord's field order (XMin, XMax, YMin, YMax), which is why the
        // captures go 2, 4, 3, 5.
        words.push_back({match.captured(6), page, match.captured(2).toDouble(), match.captured(4).toDouble(),
                         match.captured(3).toDouble(), match.captured(5).toDouble(), pageWidth});
    }
    return words;
}

QStringList WordsOf(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Skipping empty parts means "  a b " gives "a" and "b", and empty text gives an empty list.
    return text.split(space, Qt::SkipEmptyParts);
}

} // namespace versewell
