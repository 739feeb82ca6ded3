// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/pronunciations.h"

#include <QFile>
#include <QSaveFile>

#include <cctype>
#include <mutex>

extern "C" {
#include <flite/cst_lexicon.h>
#include <flite/cst_val.h>
// Declared by hand with C linkage because ByLetters calls it to build flite's CMU lexicon.
cst_lexicon* cmu_lex_init(void);
}

namespace versewell {

namespace {

bool EndsWith(const std::string& word, const std::string& ending)
{
    // The word must be strictly longer than the ending, so a stem is never empty; "st" alone does
    // not match "st".
    return word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

// The word of a dictionary line, without its "(2)" alternate mark.
std::string HeadWord(const std::string& line, std::size_t& phonesAt)
{
    // The head word runs to the first space or tab, and phonesAt skips the blanks after it. When
    // nothing follows the word, phonesAt equals line.size(), and callers drop the line.
    std::size_t end = 0;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        ++end;
    phonesAt = end;
    while (phonesAt < line.size() && (line[phonesAt] == ' ' || line[phonesAt] == '\t'))
        ++phonesAt;
    std::string word = line.substr(0, end);
    // "read(2)" becomes "read", so alternates gather under one word. A word that begins with "("
    // stays whole. Lowercasing makes the look-up independent of the dictionary's case.
    if (const std::size_t paren = word.find('('); paren != std::string::npos && paren > 0 && word.back() == ')')
        word.resize(paren);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

std::string Trimmed(std::string text)
{
    // Strips trailing whitespace, including the newline that readLine keeps.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

void AddOnce(std::vector<std::string>& list, const std::string& phones)
{
    for (const std::string& have : list)
        if (have == phones)
            return;
    list.push_back(phones);
}

} // namespace

bool ReadPronunciations(const QString& path, const std::set<std::string>& wanted, Pronunciations& found,
                        QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The pronunciation dictionary %1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    while (!file.atEnd()) {
        const std::string line = Trimmed(file.readLine().toStdString());
        if (line.empty() || line[0] == '#')
            continue;
        std::size_t phonesAt = 0;
        const std::string word = HeadWord(line, phonesAt);
        // Only wanted words that have phones are kept. Repeated pronunciations are stored once, in
        // the order they first appear.
        if (phonesAt < line.size() && wanted.count(word) != 0)
            AddOnce(found[word], line.substr(phonesAt));
    }
    return true;
}

std::vector<StemRule> StemRulesOf(const std::string& word)
{
    std::vector<StemRule> rules;
    // Each stem of at least 2 letters is tried as it stands and with "e" added. A stem of 3 or
    // more letters ending in a doubled letter is also tried with one letter removed. "sitteth"
    // gives sitt, sitte, sit in that order. ByStem uses the first of these the dictionary knows.
    auto stems = [&](const std::string& stem, const std::string& ending) {
        if (stem.size() < 2)
            return;
        rules.push_back({stem, ending});
        rules.push_back({stem + "e", ending});
        // "sitteth" -> "sit"
        const std::size_t n = stem.size();
        if (n >= 3 && stem[n - 1] == stem[n - 2])
            rules.push_back({stem.substr(0, n - 1), ending});
    };
    // The spelled-out "ed" form comes first with no ending, so "lov'd" tries the dictionary's own
    // "loved" before "lov" + D.
    if (EndsWith(word, "'d")) {
        const std::string stem = word.substr(0, word.size() - 2);
        rules.push_back({stem + "ed", ""});
        stems(stem, "D");
    } else if (EndsWith(word, "'st")) {
        stems(word.substr(0, word.size() - 3), "S T");
    } else if (EndsWith(word, "'s")) {
        stems(word.substr(0, word.size() - 2), "Z");
    } else if (EndsWith(word, "eth")) {
        stems(word.substr(0, word.size() - 3), "IH TH");
    } else if (EndsWith(word, "est")) {
        stems(word.substr(0, word.size() - 3), "IH S T");
    } else if (EndsWith(word, "st")) {
        stems(word.substr(0, word.size() - 2), "S T");  // "know'st" written "knowst"
    }
    return rules;
}

std::vector<std::string> ByStem(const std::string& word, const Pronunciations& known)
{
    // The first rule whose stem is known wins. Each of that stem's pronunciations gets the ending
    // appended, unless the ending is empty. If no stem is known, the result is empty.
    for (const StemRule& rule : StemRulesOf(word)) {
        const auto at = known.find(rule.Stem);
        if (at == known.end())
            continue;
        std::vector<std::string> made;
        for (const std::string& phones : at->second)
            AddOnce(made, rule.Ending.empty() ? phones : phones + " " + rule.Ending);
        return made;
    }
    return {};
}

std::string ByLetters(const std::string& word)
{
    // flite's lexicon is made once and kept; its look-up is not known to be
    // safe from two threads at a time.
    static std::mutex guard;
    // The lexicon is built on the first call, under the mutex, and reused by every later call.
    static cst_lexicon* lexicon = nullptr;
    std::lock_guard<std::mutex> lock(guard);
    if (lexicon == nullptr)
        lexicon = cmu_lex_init();
    std::string letters;
    // Only letters are kept, lowercased: "Know'st" becomes "knowst".
    for (const char c : word)
        if (std::isalpha(static_cast<unsigned char>(c)))
            letters.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (letters.empty() || lexicon == nullptr)
        return {};
    cst_val* phones = lex_lookup(lexicon, letters.c_str(), nullptr, nullptr);
    std::string out;
    // Each phone in flite's list is rewritten: "pau" is dropped, trailing stress digits are
    // stripped, "ax" becomes "ah", and the result is uppercased. The phones are then joined by
    // spaces, so "ah1" gives "AH".
    for (const cst_val* p = phones; p != nullptr; p = val_cdr(p)) {
        std::string phone = val_string(val_car(p));
        if (phone == "pau")
            continue;
        while (!phone.empty() && std::isdigit(static_cast<unsigned char>(phone.back())))
            phone.pop_back();
        if (phone == "ax")
            phone = "ah";
        for (char& c : phone)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!out.empty())
            out.push_back(' ');
        out += phone;
    }
    // The list is freed only after its strings have been copied into out.
    delete_val(phones);
    return out;
}

Pronunciations ReadMadePronunciations(const QString& path)
{
    Pronunciations made;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return made;  // none made yet, or unreadable: they are made again
    while (!file.atEnd()) {
        const std::string line = Trimmed(file.readLine().toStdString());
        std::size_t phonesAt = 0;
        // Unlike ReadPronunciations, this skips no "#" lines and keeps every word. Only lines with
        // no word or no phones are dropped.
        const std::string word = HeadWord(line, phonesAt);
        if (!word.empty() && phonesAt < line.size())
            AddOnce(made[word], line.substr(phonesAt));
    }
    return made;
}

bool WriteMadePronunciations(const QString& path, const Pronunciations& made, QString& error)
{
    // QSaveFile writes to a temporary file and replaces the file at path only on commit. If the
    // write fails, the earlier file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    std::string text;
    // Each pronunciation is written on its own "word phones" line, with no "(2)" marks.
    // ReadMadePronunciations gathers these lines back under one word.
    for (const auto& [word, list] : made)
        for (const std::string& phones : list)
            text += word + " " + phones + "\n";
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace versewell
