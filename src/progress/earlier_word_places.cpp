// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/earlier_word_places.h"

#include "drill/text_lines.h"
#include "drill/word_ids.h"
#include "engine/byte_set.h"
#include "engine/utf.h"
#include "engine/word_rule.h"

#include <cstdint>
#include <string>
#include <vector>

namespace versewell {

namespace {

void AddWord(std::vector<std::uint32_t>& words, WordIds& ids, std::string_view run)
{
    const std::uint32_t id = ids.Of(run);
    if (id != WordIds::kNoLetters)
        words.push_back(id);
}

// The words with a letter or digit of a line as the earlier rule cut them:
// runs of bytes outside WordSeparators, every byte from 0x80 inside a run.
std::vector<std::uint32_t> EarlierWords(std::string_view line, WordIds& ids)
{
    std::vector<std::uint32_t> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && WordSeparators.Contains(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !WordSeparators.Contains(line[i]))
            ++i;
        if (i > start)
            AddWord(words, ids, line.substr(start, i - start));
    }
    return words;
}

std::vector<std::uint32_t> WordsNow(std::string_view line, WordIds& ids)
{
    std::vector<WordSpan> spans;
    FindWords(line, spans);
    std::vector<std::uint32_t> words;
    for (const WordSpan& span : spans)
        AddWord(words, ids, line.substr(span.Begin, span.End - span.Begin));
    return words;
}

} // namespace

bool EarlierWordPlacesHold(std::u16string_view body)
{
    WordIds ids;
    for (const std::string& line : TextLinesOf(body)) {
        if (IsAscii(line))
            continue;
        if (EarlierWords(line, ids) != WordsNow(line, ids))
            return false;
    }
    return true;
}

} // namespace versewell
