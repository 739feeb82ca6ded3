// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/string_manager.h"

namespace versewell {

namespace {

// The position of the first byte at or after p whose membership in `set` is
// not `inSet`; text.size() when there is none.
std::size_t SkipWhile(std::string_view text, std::size_t p, ByteSet set, bool inSet)
{
    while (p < text.size() && set.Contains(text[p]) == inSet) ++p;
    return p;
}

// The runs of bytes outside `separators`, each with the separators after it
// when `keepTrailing`.
std::vector<std::string> SplitRuns(std::string_view text, ByteSet separators, bool keepTrailing)
{
    std::vector<std::string> items;
    std::size_t p = 0;
    // Each pass takes one item: skip separators, take the word run and, when keepTrailing, the
    // separators after it. " It was " gives "It " then "was ". Every pass moves p forward, over a
    // word or to the end.
    while (p < text.size()) {
        const std::size_t start = SkipWhile(text, p, separators, true);
        p = SkipWhile(text, start, separators, false);
        if (keepTrailing) p = SkipWhile(text, p, separators, true);
        // start equals p only when nothing but separators remained, for example after the last
        // word without keepTrailing, or in a text of separators alone. So no empty item is added.
        if (p > start) items.emplace_back(text.substr(start, p - start));
    }
    return items;
}

} // namespace

std::vector<std::string> TStringManager::SplitWords(std::string_view text, ByteSet separators)
{
    // separators is a copy, so the caller's set keeps the apostrophe. Here it keeps "don't" one
    // word.
    separators.Remove('\'');
    return SplitRuns(text, separators, true);
}

std::vector<std::string> TStringManager::SplitBy(std::string_view text, ByteSet separators)
{
    return SplitRuns(text, separators, false);
}

std::string TStringManager::StripChars(std::string_view text, ByteSet set)
{
    std::string out;
    // The result is never longer than the text.
    out.reserve(text.size());
    for (char c : text)
        if (!set.Contains(c)) out.push_back(c);
    return out;
}

bool TStringManager::HasDigit(std::string_view text)
{
    // Every byte of a multibyte UTF-8 character is 0x80 or above, so only ASCII digits count.
    for (char c : text)
        if (c >= '0' && c <= '9') return true;
    return false;
}

std::size_t TStringManager::CountChars(std::string_view text, ByteSet set)
{
    std::size_t count = 0;
    for (char c : text) count += set.Contains(c) ? 1 : 0;
    return count;
}

std::size_t TStringManager::PosFrom(std::string_view pattern, std::string_view text, long long start)
{
    // Tested first: an empty pattern gives 0 instead of a match at start.
    if (pattern.empty()) return 0;
    if (start < 1) start = 1;
    // start is at least 1 here, so the cast keeps its value. When start equals text.size(), the
    // search still covers the last byte.
    if (static_cast<unsigned long long>(start) > text.size()) return 0;
    const std::size_t found = text.find(pattern, static_cast<std::size_t>(start - 1));
    // Back to 1-based: PosFrom("ab", "xabab", 3) searches from index 2, finds 3 and returns 4.
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string TStringManager::TextBefore(std::string_view pattern, std::string_view text, long long start)
{
    const std::size_t pos = PosFrom(pattern, text, start);
    if (pos == 0) return std::string(text);
    // pos - 1 is the length of the prefix: TextBefore("ab", "xabab", 3) gets 4 and returns "xab".
    return std::string(text.substr(0, pos - 1));
}

std::string TStringManager::ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement)
{
    // Without this, find would match the empty string at p on every pass and p would never
    // advance.
    if (find.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t p = 0;
    while (true) {
        const std::size_t found = text.find(find, p);
        if (found == std::string_view::npos) break;
        out.append(text.substr(p, found - p));
        out.append(replacement);
        // p moves past the match in text; the replacement exists only in out, so it is never
        // searched.
        p = found + find.size();
    }
    // The tail after the last match, or the whole text when there was none.
    out.append(text.substr(p));
    return out;
}

} // namespace versewell
