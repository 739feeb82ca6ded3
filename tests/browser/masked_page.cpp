// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page the program saves for two lines of equal length in
// "First letter & blanks" with every word hidden, for the browser check.
// Usage: masked_page OUT.htm
#include "engine/masking.h"
#include "export/html_page.h"
#include "export/page_file.h"

#include <QString>

#include <cstdio>
#include <string>

namespace {

// Every word of `line` hidden, as the view shows it ("Many wide" -> "M--- w---").
QString MaskedLine(const std::string& line)
{
    std::string out;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        end = end == std::string::npos ? line.size() : line.find_first_not_of(' ', end);
        if (end == std::string::npos)
            end = line.size();
        versewell::AppendLetterMask(out, std::string_view(line).substr(start, end - start), true, true, false);
        start = end;
    }
    return QString::fromUtf8(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: masked_page OUT.htm\n");
        return 2;
    }
    // Equal in length, unequal in letters: wide first letters and many dashes
    // above, narrow ones and many blanks below.
    const QString text = MaskedLine("Many wide meadows wander") + QStringLiteral("\r\n")
                         + MaskedLine("it is in the light of it");
    const QStringList page = versewell::BuildHtmlPage(text, versewell::HtmlPageStyle{});
    if (const auto error = versewell::WriteHtmlPage(QString::fromLocal8Bit(argv[1]), page)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 1;
    }
    return 0;
}
