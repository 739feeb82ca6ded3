// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/write_out.h"

#include "engine/byte_set.h"
#include "engine/utf.h"
#include "practice/word_ids.h"

namespace versewell {

namespace {

// Cuts the words of every line, numbering them with `ids`.
void CutWords(WrittenText& text, WordIds& ids)
{
    // Both lists are rebuilt; ids is shared by the text and the attempt, so the same word gets the
    // same number in both.
    text.Words.clear();
    text.Ids.clear();
    // A word takes a byte and a separator at least: room for all at once,
    // touched only as far as it is used.
    std::size_t bytes = 0;
    for (const std::string& line : text.Lines)
        bytes += line.size() + 1;
    // Each word needs at least one byte and one separator, so bytes / 2 + 1 bounds the count: "a
    // b" is 3 + 1 bytes, reserving 3 for its 2 words.
    text.Words.reserve(bytes / 2 + 1);
    text.Ids.reserve(bytes / 2 + 1);
    for (std::size_t l = 0; l < text.Lines.size(); ++l) {
        const std::string& line = text.Lines[l];
        const std::size_t n = line.size();
        std::size_t i = 0;
        while (i < n) {
            while (i < n && IsWordSeparator(line[i])) ++i;
            const std::size_t start = i;
            while (i < n && !IsWordSeparator(line[i])) ++i;
            // Only separators were left on the line.
            if (start == i)
                break;
            const std::uint32_t id = ids.Of(std::string_view(line).substr(start, i - start));
            // The shown word runs on over the separators after it (its punctuation), then gives
            // back trailing spaces and tabs: "so, " shows as "so,".
            std::size_t end = i;
            while (end < n && IsWordSeparator(line[end])) ++end;
            while (end > i && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
            // i has already moved past the run, so a run without letters or digits, such as a
            // dash, is skipped cleanly.
            if (id == WordIds::kNoLetters)
                continue;
            // Start and Length are byte offsets into the line, for Shown.
            text.Words.push_back({static_cast<int>(l), static_cast<std::uint32_t>(start),
                                  static_cast<std::uint32_t>(end - start)});
            text.Ids.push_back(id);
        }
    }
}

// The attempt's lines as UTF-8, at LF, CR LF or CR, into `lines`.
void SetLines(std::vector<std::string>& lines, QStringView attempt)
{
    // Splitting after conversion is sound because CR and LF are single bytes in UTF-8 and never
    // part of a longer sequence.
    const std::string bytes = WideToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(attempt.utf16()),
                                                             static_cast<std::size_t>(attempt.size())));
    std::size_t count = 0;
    std::size_t start = 0;
    // i runs up to size itself so the last line is emitted: an empty attempt gives one empty line,
    // and "a\n" gives "a" and "". Neither adds a word.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        // Lines from the last call are overwritten in place, keeping their memory; new ones are
        // added only when needed.
        if (count == lines.size())
            lines.emplace_back();
        lines[count++].assign(bytes, start, i - start);
        if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Drops lines left over from a longer earlier attempt.
    lines.resize(count);
}

} // namespace

QString WrittenText::Shown(int word) const
{
    // Maps the word back to its bytes in its line, then to UTF-16 for display.
    const WrittenWord& w = Words[static_cast<std::size_t>(word)];
    const std::u16string wide = Utf8ToWide(std::string_view(Lines[static_cast<std::size_t>(w.Line)]).substr(w.Start, w.Length));
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

WriteOutCheck CheckWrittenAttempt(const std::vector<std::string>& textLines, QStringView attempt)
{
    // A fresh checker each call, so nothing is kept from one check to the next.
    AttemptChecker checker;
    return checker.Check(textLines, attempt);
}

const WriteOutCheck& AttemptChecker::Check(const std::vector<std::string>& textLines, QStringView attempt)
{
    // The result lives in the checker; the returned reference holds only until the next Check.
    WriteOutCheck& check = check_;
    check.Text.Lines = textLines;
    CutWords(check.Text, ids_);
    SetLines(check.Typed.Lines, attempt);
    CutWords(check.Typed, ids_);
    // Steps and matches_ keep their capacity from earlier calls.
    AlignWords(check.Text.Ids, check.Typed.Ids, check.Steps, matches_);
    check.Right = 0;
    // One flag per text word: Wrong and Missing steps carry a text word and are not Right; Extra
    // steps carry -1 and mark nothing.
    missed_.assign(check.Text.Words.size(), 0);
    for (const AlignStep& step : check.Steps) {
        if (step.Kind == AlignKind::Right)
            ++check.Right;
        else if (step.TextWord >= 0)
            missed_[static_cast<std::size_t>(step.TextWord)] = 1;
    }
    wordLines_.clear();
    for (const WrittenWord& word : check.Text.Words)
        wordLines_.push_back(word.Line);
    // One place per text word, read in step with missed_ by word index.
    const std::vector<WordPlace> places = PlacesOfWords(wordLines_);
    check.MissedWords.clear();
    for (std::size_t w = 0; w < places.size(); ++w)
        if (missed_[w])
            check.MissedWords.push_back(places[w]);
    // The gutter line list is derived from the missed words, so the two always agree.
    check.Lines = LineListOf(check.MissedWords);
    return check;
}

} // namespace versewell
