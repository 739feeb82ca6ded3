// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a PDF back as a reader would, through poppler's command-line tools.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace versewell {

// The text of each page as `pdftotext` extracts it (pages split at its form
// feeds). Fails the running test when the tool is missing or fails.
QStringList PdfPageTexts(const QByteArray& pdf);

// The output of a poppler tool ("pdfinfo", "pdffonts") run on the PDF.
QString PdfToolOutput(const QString& tool, const QByteArray& pdf);

// A word of the PDF with its box in points, as `pdftotext -bbox` finds it.
struct PdfWord {
    QString Text;
    int Page = 0;  // from 0
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    double PageWidth = 0;
};
std::vector<PdfWord> PdfWords(const QByteArray& pdf);

// The words of a page's text, split at white space.
QStringList WordsOf(const QString& text);

} // namespace versewell
