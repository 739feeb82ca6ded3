#include "engine/string_manager.h"

namespace versewell {

std::vector<std::string> TStringManager::SplitWords(std::string_view text, ByteSet separators)
{
    separators.Remove('\'');
    std::vector<std::string> tokens;
    const std::size_t n = text.size();
    std::size_t p = 0;
    while (p < n) {
        while (p < n && separators.Contains(text[p])) ++p;
        const std::size_t start = p;
        while (p < n && !separators.Contains(text[p])) ++p;
        while (p < n && separators.Contains(text[p])) ++p;
        if (p > start) tokens.emplace_back(text.substr(start, p - start));
    }
    return tokens;
}

std::vector<std::string> TStringManager::SplitBy(std::string_view text, ByteSet separators)
{
    std::vector<std::string> items;
    const std::size_t n = text.size();
    std::size_t p = 0;
    while (p < n) {
        while (p < n && separators.Contains(text[p])) ++p;
        const std::size_t start = p;
        while (p < n && !separators.Contains(text[p])) ++p;
        if (p > start) items.emplace_back(text.substr(start, p - start));
    }
    return items;
}

std::string TStringManager::StripChars(std::string_view text, ByteSet set)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!set.Contains(c)) out.push_back(c);
    return out;
}

bool TStringManager::HasDigit(std::string_view text)
{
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
    if (pattern.empty()) return 0;
    if (start < 1) start = 1;
    if (static_cast<unsigned long long>(start) > text.size()) return 0;
    const std::size_t found = text.find(pattern, static_cast<std::size_t>(start - 1));
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string TStringManager::TextBefore(std::string_view pattern, std::string_view text, long long start)
{
    const std::size_t pos = PosFrom(pattern, text, start);
    if (pos == 0) return std::string(text);
    return std::string(text.substr(0, pos - 1));
}

std::string TStringManager::ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement)
{
    if (find.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t p = 0;
    while (true) {
        const std::size_t found = text.find(find, p);
        if (found == std::string_view::npos) break;
        out.append(text.substr(p, found - p));
        out.append(replacement);
        p = found + find.size();
    }
    out.append(text.substr(p));
    return out;
}

} // namespace versewell
