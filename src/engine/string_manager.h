// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/byte_set.h"

#include <string>
#include <string_view>
#include <vector>

namespace versewell {

// The string helpers shared by the whole program. All of them work on UTF-8
// byte strings, byte by byte, in one pass; sets are ByteSets. The class holds
// no state: the main window keeps one instance, and the helpers may also be
// called as TStringManager::SplitWords(...).
class TStringManager {
public:
    // Tokens: each is a maximal run of bytes not in `separators` followed by
    // the run of separator bytes after it. The apostrophe is taken out of the
    // set first. Separators in front of the first word belong to no token.
    //   SplitWords("·It·was·", WordSeparators) -> {"It·", "was·"}
    static std::vector<std::string> SplitWords(std::string_view text, ByteSet separators);

    // The maximal runs of bytes not in `separators`; no empty item.
    //   SplitBy("a\0\0bc\0", {NUL}) -> {"a", "bc"}
    static std::vector<std::string> SplitBy(std::string_view text, ByteSet separators);

    // `text` without the bytes in `set`.   StripChars("ago,", WordSeparators) -> "ago"
    static std::string StripChars(std::string_view text, ByteSet set);

    // True when `text` holds one of "0" to "9".   HasDigit("3rd") -> true
    static bool HasDigit(std::string_view text);

    // How many bytes of `text` are in `set`.
    static std::size_t CountChars(std::string_view text, ByteSet set);

    // 1-based position of the first occurrence of `pattern` at or after the
    // 1-based position `start` (0 or less counts as 1); 0 when there is none,
    // when `start` lies beyond the end of `text`, or when `pattern` is empty.
    //   PosFrom("ab", "xabab", 3) -> 4
    static std::size_t PosFrom(std::string_view pattern, std::string_view text, long long start);

    // The part of `text` in front of the occurrence PosFrom finds; all of
    // `text` when there is none.   TextBefore("It", "··It·", 1) -> "··"
    static std::string TextBefore(std::string_view pattern, std::string_view text, long long start);

    // Every occurrence of `find` replaced, left to right, case-sensitive; the
    // search resumes after each inserted replacement, so it is never searched
    // again. An empty `find` leaves the text as it is.
    //   ReplaceAll("aaa", "a", "aa") -> "aaaaaa"
    static std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
};

} // namespace versewell
