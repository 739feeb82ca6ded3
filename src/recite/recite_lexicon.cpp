// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/recite_lexicon.h"

#include "storage/data_folder.h"

#include <QDir>
#include <QStringList>

#include <sstream>

namespace versewell {

namespace {

// Parts are split on whitespace, e.g. "ever more" -> {"ever", "more"}; an empty or blank spelling
// gives no parts.
std::vector<std::string> PartsOf(const std::string& spelling)
{
    std::vector<std::string> parts;
    std::istringstream in(spelling);
    std::string part;
    while (in >> part)
        parts.push_back(part);
    return parts;
}

// Every way of saying the parts one after the other, at most `limit`.
std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& partPhones, std::size_t limit)
{
    // Each part multiplies the ways built so far by its own options, keeping the first `limit`.
    // For example, parts with 2 and 3 options make 6 ways, cut to 4 when the limit is 4.
    std::vector<std::string> joined{""};
    for (const std::vector<std::string>& options : partPhones) {
        std::vector<std::string> next;
        for (const std::string& head : joined)
            for (const std::string& phones : options)
                if (next.size() < limit)
                    next.push_back(head.empty() ? phones : head + " " + phones);
        joined = std::move(next);
    }
    return joined;
}

} // namespace

QString OtherLanguageMessage()
{
    return QStringLiteral("Say it aloud needs a speech model for this language; only English is installed");
}

QString MadePronunciationsPath()
{
    return QDir(DataFolder()).filePath(QStringLiteral("recite-pronunciations.txt"));
}

bool HasNonLatinLetter(const std::string& spelling)
{
    const QString text = QString::fromStdString(spelling);
    // A single letter of another script is enough; digits and punctuation never count.
    for (const QChar c : text)
        if (c.isLetter() && c.script() != QChar::Script_Latin)
            return true;
    return false;
}

ReciteLexicon LookUpWords(const std::vector<SpokenWord>& words, const QString& dictionaryPath, const QString& madePath)
{
    ReciteLexicon lexicon;
    std::set<std::string> wanted;
    int nonLatin = 0;
    // The parts of all the words are gathered first, so the dictionary file is read once for all
    // of them.
    for (const SpokenWord& word : words) {
        for (const std::string& part : PartsOf(word.Spelling))
            wanted.insert(part);
        nonLatin += HasNonLatinLetter(word.Spelling) ? 1 : 0;
    }
    if (words.empty()) {
        lexicon.Error = QStringLiteral("There are no words to say here.");
        return lexicon;
    }
    // For example, with 10 words, 3 non-Latin words give 15 > 10, which counts as another
    // language; 2 give 10 > 10, which is false.
    if (nonLatin * 5 > static_cast<int>(words.size())) {
        lexicon.Error = OtherLanguageMessage();
        return lexicon;
    }

    Pronunciations known;
    if (!ReadPronunciations(dictionaryPath, wanted, known, lexicon.Error))
        return lexicon;
    // Stems of the words the dictionary lacks, in a second pass.
    std::set<std::string> stems;
    // Stems are sought only for parts the dictionary lacked, and read into `known`, so that ByStem
    // below finds them there.
    for (const std::string& part : wanted)
        if (known.count(part) == 0)
            for (const StemRule& rule : StemRulesOf(part))
                stems.insert(rule.Stem);
    if (!stems.empty() && !ReadPronunciations(dictionaryPath, stems, known, lexicon.Error))
        return lexicon;

    Pronunciations made = madePath.isEmpty() ? Pronunciations{} : ReadMadePronunciations(madePath);
    bool madeAnew = false;
    lexicon.Phones.reserve(words.size());
    for (const SpokenWord& word : words) {
        std::vector<std::vector<std::string>> partPhones;
        bool found = true;
        bool byLetters = false;
        for (const std::string& part : PartsOf(word.Spelling)) {
            if (const auto at = known.find(part); at != known.end()) {
                partPhones.push_back(at->second);
                continue;
            }
            std::vector<std::string> byStem = ByStem(part, known);
            if (!byStem.empty()) {
                partPhones.push_back(std::move(byStem));
                continue;
            }
            // A word counts as not found once any part needs the made file or letter-to-sound,
            // even when the made file already holds it.
            found = false;
            // The made file is checked before letter-to-sound so that a word is made only once
            // across starts.
            if (const auto at = made.find(part); at != made.end()) {
                partPhones.push_back(at->second);
                byLetters = true;
                continue;
            }
            const std::string phones = ByLetters(part);
            // A part left out here can leave the word with no phones at all; such a word is then
            // unsayable in the grammar.
            if (phones.empty())
                continue;  // a word without a Latin letter: nothing to say it by
            made[part] = {phones};
            madeAnew = true;
            byLetters = true;
            partPhones.push_back({phones});
        }
        lexicon.InDictionary += found ? 1 : 0;
        lexicon.MadeByLetters += byLetters ? 1 : 0;
        lexicon.Phones.push_back(partPhones.empty() ? std::vector<std::string>{} : Joined(partPhones, 4));
    }
    // For example, with 10 words, 8 found gives 40 < 40, which is false, so the text passes; 7
    // found gives 35 < 40. When the text fails here, the newly made pronunciations are not
    // written.
    if (lexicon.InDictionary * 5 < static_cast<int>(words.size()) * 4) {
        lexicon.Error = OtherLanguageMessage();
        return lexicon;
    }
    if (madeAnew && !madePath.isEmpty()) {
        QString ignored;  // a pronunciation not kept is made again next time
        WriteMadePronunciations(madePath, made, ignored);
    }
    return lexicon;
}

} // namespace versewell
