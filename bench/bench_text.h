// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' text: deterministic, about `words` words on lines of 5 to
// 12 words, CR LF between lines, with a few non-ASCII words and digits.
#pragma once
#include <string>

namespace versewell::bench {

inline std::u16string MakeText(int words)
{
    static const char16_t* const vocabulary[] = {
        u"It", u"was", u"many", u"and", u"many", u"a", u"year", u"ago,", u"in", u"a",
        u"kingdom", u"by", u"the", u"sea;", u"Brücke", u"1849", u"maiden", u"whom", u"you", u"know",
    };
    std::u16string text;
    unsigned state = 12345;
    int onLine = 0, lineLength = 5;
    for (int i = 0; i < words; ++i) {
        state = state * 1103515245u + 12345u;
        if (onLine == lineLength) {
            text += u"\r\n";
            onLine = 0;
            lineLength = 5 + static_cast<int>((state >> 8) % 8);
        } else if (onLine > 0) {
            text += u' ';
        }
        text += vocabulary[(state >> 16) % 20];
        ++onLine;
    }
    return text;
}

} // namespace versewell::bench
