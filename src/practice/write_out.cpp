#include "practice/write_out.h"

#include "engine/split_text.h"
#include "engine/utf.h"
#include "practice/letter_key.h"

#include <QStringList>

#include <set>

namespace versewell {

namespace {
std::vector<QString> Folded(const std::vector<WrittenWord>& words)
{
    std::vector<QString> out;
    out.reserve(words.size());
    for (const WrittenWord& w : words)
        out.push_back(FoldedLetters(w.Shown));
    return out;
}
} // namespace

std::vector<WrittenWord> WordsOfLines(const std::vector<std::string>& lines)
{
    ViewState cut;
    cut.TextLines = lines;
    SplitText(cut);
    std::vector<WrittenWord> words;
    words.reserve(cut.Words.size());
    int line = 0;
    for (std::size_t k = 0; k < cut.Words.size(); ++k) {
        if (cut.LineMarkers[k] != 0) {
            ++line;
            continue;
        }
        const std::u16string wide = Utf8ToWide(cut.Words[k]);
        const QString token = QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size())).trimmed();
        if (!FirstLetterKey(token).isEmpty())
            words.push_back({token, line});
    }
    return words;
}

WriteOutCheck CheckWrittenAttempt(const std::vector<std::string>& textLines, QStringView attempt)
{
    WriteOutCheck check;
    check.TextWords = WordsOfLines(textLines);
    std::vector<std::string> typedLines;
    QString normalised = attempt.toString();
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : normalised.split(QLatin1Char('\n')))
        typedLines.push_back(WideToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(line.utf16()),
                                                            static_cast<std::size_t>(line.size()))));
    check.TypedWords = WordsOfLines(typedLines);
    check.Steps = AlignWords(Folded(check.TextWords), Folded(check.TypedWords));
    std::set<int> lines;
    for (const AlignStep& step : check.Steps) {
        if (step.Kind == AlignKind::Right)
            ++check.Right;
        else if (step.TextWord >= 0)
            lines.insert(check.TextWords[static_cast<std::size_t>(step.TextWord)].Line + 1);
    }
    for (const int line : lines) {
        if (!check.Lines.empty())
            check.Lines.push_back(',');
        check.Lines += std::to_string(line);
    }
    return check;
}

} // namespace versewell
