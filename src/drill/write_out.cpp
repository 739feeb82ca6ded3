// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/write_out.h"

#include "drill/text_lines.h"
#include "engine/utf.h"
#include "engine/word_rule.h"

namespace versewell {

namespace {

// The character at `pos`, moved past it; ASCII without a call.
char32_t NextChar(std::string_view line, std::size_t& pos)
{
    const auto b = static_cast<unsigned char>(line[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    return DecodeChar(line, pos);
}

// The first place at or after `from` (and before `to`) that is no blank.
std::size_t SkipBlanks(std::string_view line, std::size_t from, std::size_t to)
{
    while (from < to) {
        std::size_t next = from;
        if (!IsBlankChar(NextChar(line, next)))
            break;
        from = next;
    }
    return from;
}

// One past the line's last character that is no blank.
std::size_t EndWithoutBlanks(std::string_view line)
{
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < line.size();)
        if (!IsBlankChar(NextChar(line, pos)))
            end = pos;
    return end;
}

// Cuts the words of every line, numbering them with `ids`.
void CutWords(WrittenText& text, WordIds& ids)
{
    text.Words.clear();
    text.Ids.clear();
    text.WordLines.clear();
    // A word takes a byte and a separator at least: room for all at once,
    // touched only as far as it is used.
    std::size_t bytes = 0;
    for (const std::string& line : text.Lines)
        bytes += line.size() + 1;
    text.Words.reserve(bytes / 2 + 1);
    text.Ids.reserve(bytes / 2 + 1);
    text.WordLines.reserve(bytes / 2 + 1);
    std::vector<WordSpan> spans;
    for (std::size_t l = 0; l < text.Lines.size(); ++l) {
        const std::string& line = text.Lines[l];
        FindWords(line, spans);
        std::size_t free = 0;  // where the last shown word ends
        bool wordOnLine = false;
        for (std::size_t k = 0; k < spans.size(); ++k) {
            const std::size_t start = spans[k].Begin;
            const std::uint32_t id = ids.Of(std::string_view(line).substr(start, spans[k].End - start));
            // The punctuation up to the next blank goes with the word; what
            // follows a blank goes with the next word.
            const std::size_t next = k + 1 < spans.size() ? spans[k + 1].Begin : line.size();
            std::size_t end = spans[k].End;
            while (end < next) {
                std::size_t after = end;
                if (IsBlankChar(NextChar(line, after)))
                    break;
                end = after;
            }
            if (id == WordIds::kNoLetters)
                continue;  // shown with the next word
            const std::size_t shown = SkipBlanks(line, free, start);
            text.Words.push_back({static_cast<int>(l), static_cast<std::uint32_t>(shown), static_cast<std::uint32_t>(end - shown)});
            text.Ids.push_back(id);
            text.WordLines.push_back(static_cast<int>(l));
            free = end;
            wordOnLine = true;
        }
        if (wordOnLine) {
            // What follows the line's last word (a dash, a quote after a
            // blank) is shown with it.
            const std::size_t end = EndWithoutBlanks(line);
            WrittenWord& last = text.Words.back();
            if (end > last.Start + last.Length)
                last.Length = static_cast<std::uint32_t>(end - last.Start);
        }
    }
}

// Appends `bytes` (as WideToUtf8 makes them) and returns how many UTF-16
// code units they hold: one for each byte that does not continue a character.
int AppendCounted(std::string& out, std::string_view bytes)
{
    out.append(bytes);
    int units = 0;
    for (const char c : bytes)
        units += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return units;
}

} // namespace

QString WrittenText::Shown(int word) const
{
    const WrittenWord& w = Words[static_cast<std::size_t>(word)];
    const std::u16string wide = Utf8ToWide(std::string_view(Lines[static_cast<std::size_t>(w.Line)]).substr(w.Start, w.Length));
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

bool NothingWritten(QStringView attempt)
{
    for (const QChar c : attempt)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

WriteOutCheck CheckWrittenAttempt(const std::vector<std::string>& textLines, const std::vector<int>& lineNumbers,
                                  QStringView attempt)
{
    AttemptChecker checker;
    checker.SetText(textLines, lineNumbers);
    return checker.Check(attempt);
}

void AttemptChecker::SetText(std::vector<std::string> textLines, std::vector<int> lineNumbers)
{
    if (lineNumbers.size() != textLines.size()) {
        lineNumbers.resize(textLines.size());
        for (std::size_t l = 0; l < lineNumbers.size(); ++l)
            lineNumbers[l] = static_cast<int>(l) + 1;
    }
    check_.Text.Lines = std::move(textLines);
    check_.LineNumbers = std::move(lineNumbers);
    CutWords(check_.Text, ids_);
}

const WriteOutCheck& AttemptChecker::Check(QStringView attempt, AlignWay way)
{
    WriteOutCheck& check = check_;
    TextLinesOf(std::u16string_view(reinterpret_cast<const char16_t*>(attempt.utf16()), static_cast<std::size_t>(attempt.size())),
                check.Typed.Lines);
    CutWords(check.Typed, ids_);
    check.Exact = AlignWords({check.Text.Ids, check.Text.WordLines}, {check.Typed.Ids, check.Typed.WordLines}, check.Steps,
                             memory_, way);
    check.Right = 0;
    missed_.assign(check.Text.Words.size(), 0);
    for (const AlignStep& step : check.Steps) {
        if (step.Kind == AlignKind::Right)
            ++check.Right;
        else if (step.TextWord >= 0)
            missed_[static_cast<std::size_t>(step.TextWord)] = 1;
    }
    check.MissedWords.clear();
    int line = -1, place = 0;
    for (std::size_t w = 0; w < check.Text.Words.size(); ++w) {
        const int at = check.Text.WordLines[w];
        place = at == line ? place + 1 : 1;
        line = at;
        if (missed_[w])
            check.MissedWords.push_back({check.LineNumbers[static_cast<std::size_t>(at)], place});
    }
    check.Lines = LineListOf(check.MissedWords);
    return check;
}

ShownCheck ShowCheck(const WriteOutCheck& check)
{
    ShownCheck shown;
    std::string bytes;
    std::size_t total = 0;
    for (const std::string& line : check.Text.Lines)
        total += line.size() + 1;
    bytes.reserve(total + total / 8);
    int at = 0;      // UTF-16 units written
    int line = -1;   // the text line being written
    bool first = true;
    const auto word = [&](const WrittenText& text, int w) {
        const WrittenWord& place = text.Words[static_cast<std::size_t>(w)];
        return std::string_view(text.Lines[static_cast<std::size_t>(place.Line)]).substr(place.Start, place.Length);
    };
    const auto TextPlace = [&check](int w) -> const WrittenWord& { return check.Text.Words[static_cast<std::size_t>(w)]; };
    // Begins the lines up to `to`; a line without words shows as it stands.
    const auto lineTo = [&](int to) {
        while (line < to) {
            if (line >= 0) {
                bytes += '\n';
                ++at;
            }
            ++line;
            first = true;
            if (line < to) {
                const std::string& text = check.Text.Lines[static_cast<std::size_t>(line)];
                at += AppendCounted(bytes, text);
            }
        }
    };
    // The end of the last text word put, so that words the text joins
    // ("high-born") stay joined.
    const WrittenWord* previous = nullptr;
    const auto put = [&](std::string_view text, int mark, const WrittenWord* place = nullptr) {
        const bool joined = place && previous && previous->Line == place->Line &&
                            previous->Start + previous->Length == place->Start;
        previous = place;
        if (!first && !joined) {
            bytes += ' ';
            ++at;
        }
        first = false;
        const int start = at;
        at += AppendCounted(bytes, text);
        if (mark >= 0)
            shown.Marks.push_back({start, at - start, mark == 1});
    };
    for (const AlignStep& step : check.Steps) {
        lineTo(step.TextWord >= 0 ? check.Text.WordLines[static_cast<std::size_t>(step.TextWord)] : std::max(line, 0));
        switch (step.Kind) {
        case AlignKind::Right: put(word(check.Text, step.TextWord), -1, &TextPlace(step.TextWord)); break;
        case AlignKind::Missing: put(word(check.Text, step.TextWord), 0, &TextPlace(step.TextWord)); break;
        case AlignKind::Wrong:
            put(word(check.Text, step.TextWord), 0, &TextPlace(step.TextWord));
            put(word(check.Typed, step.TypedWord), 1);
            break;
        case AlignKind::Extra: put(word(check.Typed, step.TypedWord), 1); break;
        }
    }
    // Lines after the last word that hold something other than blanks.
    int last = static_cast<int>(check.Text.Lines.size()) - 1;
    while (last > line && check.Text.Lines[static_cast<std::size_t>(last)].find_first_not_of(" \t") == std::string::npos)
        --last;
    if (last > line) {
        lineTo(last);
        at += AppendCounted(bytes, check.Text.Lines[static_cast<std::size_t>(last)]);
    }
    shown.Text = QString::fromStdU16String(Utf8ToWide(bytes));
    return shown;
}

} // namespace versewell
