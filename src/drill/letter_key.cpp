// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/letter_key.h"

#include "engine/letters.h"
#include "engine/word_rule.h"

#include <QList>

namespace versewell {

namespace {
// Calls take(folded letter) for each letter or digit of word until it
// answers false.
template <typename Take>
void ForEachFoldedLetter(QStringView word, Take take)
{
    // Decomposed, an accented letter is its base letter and marks that follow.
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_D);
    for (const uint c : decomposed.toUcs4()) {
        if (IsCombiningMark(c) || !QChar::isLetterOrNumber(c))
            continue;
        if (!take(QChar::toCaseFolded(c)))
            return;
    }
}

void AppendCodePoint(QString& out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(static_cast<char16_t>(c)));
    }
}
} // namespace

QString FoldedLetters(QStringView word)
{
    QString out;
    bool ascii = true;
    for (const QChar c : word)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {  // most words: no decomposition needed
        out.reserve(word.size());
        for (const QChar c : word) {
            const char16_t u = c.unicode();
            if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
                out.append(c);
            else if (u >= u'A' && u <= u'Z')
                out.append(QChar(u + 32));
        }
        return out;
    }
    out.reserve(word.size());
    ForEachFoldedLetter(word, [&out](char32_t c) {
        AppendCodePoint(out, c);
        return true;
    });
    return out;
}

QString FirstLetterKey(QStringView word)
{
    QString out;
    ForEachFoldedLetter(word, [&out](char32_t c) {
        // A letter that only lengthens the one before it (the kana length
        // mark) starts no word: typed alone, it answers none.
        if (RoleOf(c) == CharRole::Joining)
            return true;
        AppendCodePoint(out, c);
        return false;
    });
    return out;
}

} // namespace versewell
