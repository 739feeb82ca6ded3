// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "recite/pronunciations.h"
#include "recite/spoken_words.h"

#include <QString>

#include <vector>

namespace versewell {

// The message for a text the installed model cannot follow.
QString OtherLanguageMessage();

// The pronunciations of a text's spoken words.
struct ReciteLexicon {
    std::vector<std::vector<std::string>> Phones;  // per spoken word, one or more
    int InDictionary = 0;  // words found in the dictionary itself or by their stem
    int MadeByLetters = 0; // words given a pronunciation by letter-to-sound
    QString Error;         // not empty: the text cannot be followed, and why
};

// Looks every word of `words` up in the dictionary file `dictionaryPath`;
// a word missing there is said by its stem (StemRulesOf), else by
// letter-to-sound, and what is made that way is kept in `madePath` (empty:
// not kept) for the next start. A word in several parts ("ever more") is
// said as its parts one after the other.
//
// The text is taken as another language, with OtherLanguageMessage(), when
// under 80% of its words are found before letter-to-sound or when over a
// fifth of them hold a letter that is not Latin.
//   {"And", "the", "maketh"} -> Phones {"AH N D", ...}, {"DH AH", ...}, {"M EY K IH TH"}
//   {"Der", "Zauberlehrling", "hat"} -> Error OtherLanguageMessage()
ReciteLexicon LookUpWords(const std::vector<SpokenWord>& words, const QString& dictionaryPath,
                          const QString& madePath);

// Where made pronunciations are kept: recite-pronunciations.txt in the data
// folder, beside the progress files.
QString MadePronunciationsPath();

// True when `spelling` holds a letter of a script other than Latin.
bool HasNonLatinLetter(const std::string& spelling);

} // namespace versewell
