// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace versewell {

// Pronunciations by spelling, each a string of the model's phones as its
// dictionary writes them: {"dimmed", {"D IH M D"}}. A word may have several.
using Pronunciations = std::map<std::string, std::vector<std::string>>;

// Adds to `found` the entries of the dictionary file at `path` whose word is
// in `wanted` ("word PH ONES" lines, alternates as "word(2) PH ONES", case as
// written, looked up in lower case). False, with `error` in plain words, when
// the file cannot be read.
//   "maketh" absent, wanted {"make"} -> found {"make", {"M EY K"}}
bool ReadPronunciations(const QString& path, const std::set<std::string>& wanted, Pronunciations& found,
                        QString& error);

// A stem an archaic form may be said by, and the phones that follow it.
struct StemRule {
    std::string Stem;
    std::string Ending;  // phones after the stem's, "" when Stem is the whole word said
};

// The stems to look up for `word`, best first: "-eth" and "-est" endings,
// "'d" and "'st" contractions, "'s"; empty for other words.
//   "maketh" -> {"mak" + "IH TH"}, {"make" + "IH TH"}
//   "dimm'd" -> {"dimmed" + ""}, {"dimm" + "D"}, {"dimme" + "D"}, {"dim" + "D"}
std::vector<StemRule> StemRulesOf(const std::string& word);

// Pronunciations of `word` from the first of its StemRulesOf that `known`
// holds; empty when none does.
//   "maketh", known {"make": "M EY K"} -> {"M EY K IH TH"}
std::vector<std::string> ByStem(const std::string& word, const Pronunciations& known);

// The pronunciation of `word` by letter-to-sound rules (flite's English
// rules, phones as the CMU dictionary writes them); empty when it has no
// letters.
//   "ozymandias" -> "AA Z IY M AE N D IY AH S" (or close to it)
std::string ByLetters(const std::string& word);

// A plain text file of made pronunciations, one "word PH ONES" a line, kept
// beside the progress files so that a word is made once.
Pronunciations ReadMadePronunciations(const QString& path);
// Writes `made` whole (QSaveFile); false with `error` when it cannot.
bool WriteMadePronunciations(const QString& path, const Pronunciations& made, QString& error);

} // namespace versewell
