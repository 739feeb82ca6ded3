// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace versewell {

// Whether the word places (line.word) that drills recorded under the rule of
// words of earlier versions, which took every byte from 0x80 for a letter,
// name the same words of `body` as places counted now (engine/word_rule.h):
// every line holds the same words with a letter or digit, in the same order
// and with the same letters, under both rules. Every ASCII body does.
//   u"It was" -> true      u"\u201CHope\u201D now" -> true (Hope, now either way)
//   u"word\u2014word" -> false (one word then, two now)
//   u"\u5E8A\u524D" -> false (one word then, two now)
bool EarlierWordPlacesHold(std::u16string_view body);

} // namespace versewell
