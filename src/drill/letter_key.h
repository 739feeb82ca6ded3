// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringView>

namespace versewell {

// How a drill compares what the learner typed with the text: by letters and
// digits only, case-folded and without accents, whether an accent is stored
// precomposed or as a combining mark. Never bytewise.

// The letters and digits of `word`, case-folded, accents and every other
// character dropped.
//   u"«Été,»" -> u"ete"    u"'Tis" -> u"tis"    u"3rd" -> u"3rd"    u"—" -> u""
QString FoldedLetters(QStringView word);

// The first letter or digit of `word`, folded as above; empty when the word
// has none (a dash, a lone quote, the kana length mark alone).
//   u"'Tis" -> u"t"    u"«Brücke»" -> u"b"    u"E\u0301te" -> u"e"    u"Щука" -> u"щ"
QString FirstLetterKey(QStringView word);

} // namespace versewell
