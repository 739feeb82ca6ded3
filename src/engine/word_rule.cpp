// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/word_rule.h"

#include "engine/token_core.h"
#include "engine/utf.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <memory>

namespace versewell {

namespace {

bool IsKanaLengthMark(char32_t c, UScriptCode script)
{
    // The prolonged sound mark and its halfwidth form belong to no one
    // script but lengthen the kana before them.
    if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED) return false;
    return uscript_hasScript(static_cast<UChar32>(c), USCRIPT_HIRAGANA) ||
           uscript_hasScript(static_cast<UChar32>(c), USCRIPT_KATAKANA);
}

// The character at `pos` (moved past it) and its role.
CharRole RoleAt(std::string_view text, std::size_t& pos)
{
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
        ++pos;
        return WordSeparatorTable[b] ? CharRole::Separator : CharRole::Letter;
    }
    return word_rule_detail::RoleBeyondAscii(DecodeChar(text, pos));
}

// The run of NextWordRun and the role of its first character that is not
// Joining (Letter when there is none). Format characters in front of a word
// are left before it.
WordSpan NextRun(std::string_view text, std::size_t pos, CharRole& kind)
{
    const std::size_t n = text.size();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t begin = n;
    while (pos < n) {
        begin = pos;
        const CharRole role = RoleAt(text, pos);
        if (role != CharRole::Separator && role != CharRole::Format) {
            kind = role == CharRole::Joining ? CharRole::Letter : role;
            break;
        }
        begin = n;
    }
    if (begin == n) return {n, n};
    while (pos < n) {
        // The common case: ASCII letters in a word of letters.
        if (kind == CharRole::Letter)
            while (pos < n && p[pos] < 0x80 && !WordSeparatorTable[p[pos]]) ++pos;
        if (pos >= n) break;
        const std::size_t at = pos;
        const CharRole role = RoleAt(text, pos);
        if (role == CharRole::Joining || role == CharRole::Format) continue;
        if (role != kind || role == CharRole::Separator || role == CharRole::Ideograph) return {begin, at};
    }
    return {begin, n};
}

struct BreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// Cuts a run of Thai, Lao, Khmer or Myanmar where ICU's word break cuts it
// and appends the words.
void CutByDictionary(std::string_view line, WordSpan run, std::vector<WordSpan>& words)
{
    thread_local std::unique_ptr<UBreakIterator, BreakIteratorClose> iterator;
    thread_local std::u16string units;
    thread_local std::vector<std::size_t> byteOf;  // per code unit, the byte where its character starts
    UErrorCode status = U_ZERO_ERROR;
    if (!iterator) iterator.reset(ubrk_open(UBRK_WORD, "", nullptr, 0, &status));
    units.clear();
    byteOf.clear();
    for (std::size_t pos = run.Begin; pos < run.End;) {
        const std::size_t at = pos;
        char16_t unit[2];
        const int count = DecodeSequence(line, pos, unit);
        for (int k = 0; k < count; ++k) {
            units.push_back(unit[k]);
            byteOf.push_back(at);
        }
    }
    byteOf.push_back(run.End);
    if (!iterator || U_FAILURE(status)) {
        words.push_back(run);
        return;
    }
    ubrk_setText(iterator.get(), reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()),
                 &status);
    if (U_FAILURE(status)) {
        words.push_back(run);
        return;
    }
    std::size_t from = run.Begin;
    for (int32_t at = ubrk_following(iterator.get(), 0); at != UBRK_DONE; at = ubrk_next(iterator.get())) {
        const std::size_t to = byteOf[static_cast<std::size_t>(at)];
        if (to > from) words.push_back({from, to});
        from = to;
    }
    if (run.End > from) words.push_back({from, run.End});
}

} // namespace

CharRole word_rule_detail::RoleBeyondAscii(char32_t c)
{
    const auto code = static_cast<UChar32>(c);
    const std::uint32_t category = U_GET_GC_MASK(code);
    // The marks that act as the apostrophe does: the right single quotation
    // mark, the fullwidth apostrophe, and the Hebrew geresh and gershayim,
    // which stand inside a word (\u05D2\u05F3\u05D9\u05E8\u05E4\u05D4, an acronym with \u05F4).
    if ((category & (U_GC_Z_MASK | U_GC_P_MASK)) != 0)
        return c == 0x2019 || c == 0xFF07 || c == 0x05F3 || c == 0x05F4 ? CharRole::Letter : CharRole::Separator;
    // Format characters (joiners, direction marks, the soft hyphen) go with
    // the word they stand in; the zero width space is the blank of the
    // scripts that write none.
    if ((category & U_GC_CF_MASK) != 0) return c == 0x200B ? CharRole::Separator : CharRole::Format;
    // Below Thai no script takes a role of its own: Latin, Greek, Cyrillic,
    // Hebrew and Arabic go without a look at the script.
    if (c < 0xE00) return (category & U_GC_M_MASK) != 0 ? CharRole::Joining : CharRole::Letter;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(code, &status);
    switch (script) {
    case USCRIPT_THAI:
    case USCRIPT_LAO:
    case USCRIPT_KHMER:
    case USCRIPT_MYANMAR:
        return CharRole::Dictionary;
    default:
        break;
    }
    if ((category & U_GC_M_MASK) != 0) return CharRole::Joining;
    if (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA)
        return CharRole::Ideograph;
    if ((category & U_GC_LM_MASK) != 0 && IsKanaLengthMark(c, script)) return CharRole::Joining;
    return CharRole::Letter;
}

bool word_rule_detail::IsSpaceBeyondAscii(char32_t c)
{
    return u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

WordSpan NextWordRun(std::string_view text, std::size_t pos)
{
    CharRole kind = CharRole::Letter;
    return NextRun(text, pos, kind);
}

void FindWords(std::string_view line, std::vector<WordSpan>& words)
{
    words.clear();
    std::size_t pos = 0;
    while (true) {
        CharRole kind = CharRole::Letter;
        const WordSpan run = NextRun(line, pos, kind);
        if (run.Begin == run.End) return;
        if (kind == CharRole::Dictionary)
            CutByDictionary(line, run, words);
        else
            words.push_back(run);
        pos = run.End;
    }
}

std::string WithoutWordSeparators(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        if (RoleAt(text, pos) != CharRole::Separator) out.append(text.substr(at, pos - at));
    }
    return out;
}

TokenCore token_core_detail::FindCoreBeyondAscii(std::string_view token)
{
    const WordSpan word = NextWordRun(token, 0);
    TokenCore core;
    core.begin = word.Begin;
    core.end = word.End;
    core.single = word.Begin == word.End || NextWordRun(token, word.End).Begin == token.size();
    core.ascii = true;
    for (std::size_t i = word.Begin; i < word.End; ++i) {
        const auto b = static_cast<unsigned char>(token[i]);
        core.ascii = core.ascii && b < 0x80;
        core.digit = core.digit || (b >= '0' && b <= '9');
    }
    return core;
}

} // namespace versewell
