// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace versewell {

namespace {

QString RunTool(const QString& tool, QStringList arguments, const QByteArray& pdf)
{
    const QString program = QStandardPaths::findExecutable(tool);
    EXPECT_FALSE(program.isEmpty()) << tool.toStdString() << " is missing (Debian poppler-utils)";
    if (program.isEmpty())
        return {};
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        ADD_FAILURE() << "cannot write the PDF to a temporary file";
        return {};
    }
    // "FILE" stands for the PDF's place among the arguments.
    arguments.replaceInStrings(QStringLiteral("FILE"), file.fileName());
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QStringList PdfPageTexts(const QByteArray& pdf)
{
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

QStringList WordsOf(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts);
}

} // namespace versewell
